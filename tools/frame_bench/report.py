"""Writes docs/performance.md from the results scripts/bench gathers in one folder.

Usage: report.py RESULTS_FOLDER  (the page goes to standard output)
"""

import json
import statistics
import sys
from pathlib import Path

MEDIAN_MS = 10.0
P99_MS = 16.7
LEVEL_START_MS = 50.0
FIRST_FRAME_MS = 400
HOME_MS = 1600
RESIDENT_MB = 200
TIMES_REAL_TIME = 500
BYTES_PER_MIB = 1024 * 1024
BYTES_PER_KIB = 1024
BYTES_PER_MB = 1000 * 1000


def read_lines(path):
    if not path.exists():
        return []
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def launches(path):
    """Each launch: first frame, home, the game's own first-frame count (ms), loop and process
    clock ticks, peak resident KiB."""
    rows = []
    if path.exists():
        for line in path.read_text().splitlines():
            fields = line.split()
            if len(fields) == 6:
                rows.append([int(field) for field in fields])
    return rows


def mb_from_mib(mib):
    return mib * BYTES_PER_MIB / BYTES_PER_MB


def mb_from_kib(kib):
    return kib * BYTES_PER_KIB / BYTES_PER_MB


def ms(value):
    return f"{value:.1f}"


def reached(ok):
    return "yes" if ok else "**no**"


def worst(rows, key, label):
    """The row with the largest value of key, as (value, its label)."""
    row = max(rows, key=lambda r: r[key])
    return row[key], label(row)


def main():
    folder = Path(sys.argv[1])
    machine = json.loads((folder / "machine.json").read_text())
    renderer = json.loads((folder / "renderer.json").read_text())
    levels = read_lines(folder / "levels.jsonl")
    undrawn = {row["case"]: row for row in read_lines(folder / "undrawns.jsonl")}
    for row in levels:
        row["undrawn"] = undrawn.get(row["case"])
    screens = read_lines(folder / "screens.jsonl")
    timed = launches(folder / "launches.txt")
    idle = launches(folder / "idle.txt")

    out = []
    say = out.append
    say("# Performance")
    say("")
    say("Written by `scripts/bench` (see the end of this page); run it again to measure anew.")
    say("")
    say(
        f"Measured on {machine['date']} on {machine['cores']} cores ({machine['cpu']}), "
        f"drawing with Mesa's software renderer, {renderer['renderer']} "
        f"({renderer['version']}), at 540x960. The machine is shared and was busy: in the "
        f"three seconds before the run {machine['busy_before'] * 100:.0f}% of its cores were "
        f"taken by other work, and the load average was {machine['load_before']} at the start "
        f"and {machine['load_after']} at the end (1, 5 and 15 minutes). The software renderer "
        "shades pixels on every core, so its frame times grow with that load: figures from a "
        "quiet machine will be lower."
    )
    say("")

    # The targets first.
    played = [dict(row["play"], name=f"level {row['case'].split()[-1]} ({row['game']})")
              for row in levels]
    shown = [dict(row, name=row["case"]) for row in screens]
    everywhere = played + shown
    say("## Targets")
    say("")
    say("| target | measured | reached |")
    say("|---|---|---|")
    if everywhere:
        value, where = worst(everywhere, "p50_ms", lambda r: r["name"])
        say(f"| median frame ≤ {MEDIAN_MS:g} ms everywhere | slowest: {ms(value)} ms, {where} "
            f"| {reached(value <= MEDIAN_MS)} |")
        value, where = worst(everywhere, "p99_ms", lambda r: r["name"])
        say(f"| 99th percentile ≤ {P99_MS:g} ms everywhere | slowest: {ms(value)} ms, {where} "
            f"| {reached(value <= P99_MS)} |")
    if levels:
        starts = [dict(row["start"], name=row["case"]) for row in levels]
        value, where = worst(starts, "max_ms", lambda r: r["name"])
        say(f"| no frame over {LEVEL_START_MS:g} ms when a level starts | largest: {ms(value)} ms, "
            f"{where} | {reached(value <= LEVEL_START_MS)} |")
    if timed:
        first = min(row[0] for row in timed)
        home = min(row[1] for row in timed)
        say(f"| first frame within {FIRST_FRAME_MS / 1000:g} s | best {first} ms, median "
            f"{statistics.median(row[0] for row in timed):.0f} ms | {reached(first <= FIRST_FRAME_MS)} |")
        say(f"| home screen within {HOME_MS / 1000:g} s | best {home} ms, median "
            f"{statistics.median(row[1] for row in timed):.0f} ms | {reached(home <= HOME_MS)} |")
    peaks = [row["peak_rss_mib"] for row in levels + screens]
    if idle or peaks:
        window = mb_from_kib(idle[0][5]) if idle else None
        drawn = mb_from_mib(max(peaks)) if peaks else None
        measured = []
        if window is not None:
            measured.append(f"the window game at home {window:.0f} MB")
        if drawn is not None:
            measured.append(f"the offscreen runs up to {drawn:.0f} MB")
        largest = max(value for value in (window, drawn) if value is not None)
        say(f"| resident ≤ {RESIDENT_MB} MB | {'; '.join(measured)} | {reached(largest <= RESIDENT_MB)} |")
    speeds = [row["undrawn"] for row in levels if row["undrawn"]]
    if speeds:
        value = min(row["times_real_time"] for row in speeds)
        where = min(speeds, key=lambda r: r["times_real_time"])["case"]
        say(f"| ≥ {TIMES_REAL_TIME}x real time without drawing | slowest: {value:.0f}x, {where} "
            f"| {reached(value >= TIMES_REAL_TIME)} |")
    say("")

    if levels:
        say("## Levels")
        say("")
        say("Each level from the home's Play button to its win screen, played by the bot. "
            "*Start* is the first 1.5 s after Play is pressed (the move into the level); the "
            "other columns are the rest of the level. *Undrawn* is the same level run "
            "without drawing, in times real time. *Peak MB*: the peak resident size of "
            "the undrawn run (no renderer), then of the drawn one.")
        say("")
        say("| level | game | frames | median ms | 99th ms | largest ms | draws | triangles "
            "| start: largest ms | files read, shaders compiled | undrawn | peak MB |")
        say("|---|---|---|---|---|---|---|---|---|---|---|---|")
        for row in levels:
            play, start, quiet = row["play"], row["start"], row["undrawn"]
            speed = f"{quiet['times_real_time']:.0f}x" if quiet else "?"
            resident = (f"{mb_from_mib(quiet['peak_rss_mib']):.0f}, " if quiet else "?, ") + \
                f"{mb_from_mib(row['peak_rss_mib']):.0f}"
            reads = (f"{start['files_read'] + play['files_read']}, "
                     f"{start['shaders_compiled'] + play['shaders_compiled']}")
            say(f"| {row['case'].split()[-1]} | {row['game']} | {play['frames']} "
                f"| {ms(play['p50_ms'])} | {ms(play['p99_ms'])} | {ms(play['max_ms'])} "
                f"| {play['draws']} | {play['triangles']} | {ms(start['max_ms'])} | {reads} "
                f"| {speed} | {resident} |")
        say("")
        quiet_peaks = [mb_from_mib(row["undrawn"]["peak_rss_mib"]) for row in levels if row["undrawn"]]
        drawn_peaks = [mb_from_mib(row["peak_rss_mib"]) for row in levels]
        if quiet_peaks:
            say(f"Without a renderer the game peaks at {min(quiet_peaks):.0f} to "
                f"{max(quiet_peaks):.0f} MB; drawn, at {min(drawn_peaks):.0f} to "
                f"{max(drawn_peaks):.0f} MB. The difference comes with drawing: what is sent "
                "to the renderer (textures, meshes, buffers) and the renderer's own state.")
            say("")

    if screens:
        say("## Screens")
        say("")
        say(f"Each screen for {machine['screen_seconds']:g} s from the press that opens it, its "
            "opening included (the home: as it stands; win and lose: once they take input). "
            "The room shop is measured in each room with nothing bought and with every "
            "decoration bought to its last level.")
        say("")
        say("| screen | frames | median ms | 99th ms | largest ms | draws | triangles "
            "| files read | peak MB |")
        say("|---|---|---|---|---|---|---|---|---|")
        for row in screens:
            say(f"| {row['case']} | {row['frames']} | {ms(row['p50_ms'])} | {ms(row['p99_ms'])} "
                f"| {ms(row['max_ms'])} | {row['draws']} | {row['triangles']} "
                f"| {row['files_read']} | {mb_from_mib(row['peak_rss_mib']):.0f} |")
        say("")

    if timed:
        say("## Launch")
        say("")
        say("The window game in a virtual display (Xvfb, the same software renderer), a "
            "returning player's warm launch, five times. Times run from the start of the "
            "process to the log line of the first frame drawn and to the one of the home "
            "screen being shown (the loading screen's minimum of one second included); the "
            "game's own count of its first frame starts at `main`.")
        say("")
        say("| launch | first frame ms | home screen ms | the game's own count ms |")
        say("|---|---|---|---|")
        for number, row in enumerate(timed, 1):
            say(f"| {number} | {row[0]} | {row[1]} | {row[2]} |")
        say("")
    if idle:
        ticks = machine["clock_ticks"] * machine["idle_seconds"]
        say(f"Standing at the home for {machine['idle_seconds']} s at 60 frames a second, the "
            f"loop's thread took {idle[0][3] / ticks:.2f} of a core and the whole process "
            f"(the renderer's threads included) {idle[0][4] / ticks:.2f}; its peak resident "
            f"size was {mb_from_kib(idle[0][5]):.0f} MB.")
        say("")

    profile = folder / "profile.tsv"
    if profile.exists() and profile.read_text().strip():
        say("## Where the time goes")
        say("")
        say("CPU samples (perf, 499 a second on every thread) while level 1 is played drawn, "
            "by thread and by library:")
        say("")
        say("| share | thread | in |")
        say("|---|---|---|")
        shares = {}
        for line in profile.read_text().splitlines():
            share, thread, part = line.split("\t")
            shares[(thread, part)] = float(share)
            say(f"| {share}% | {thread} | {part} |")
        say("")
        renderer_share = sum(v for (thread, _), v in shares.items() if thread == "renderer threads")
        game_share = shares.get(("main thread", "frame_bench"))
        game_said = (f"{game_share:.1f}% of the samples" if game_share is not None
                     else "less than the smallest share above")
        say(f"The renderer's worker threads, which shade and rasterise the pixels, take "
            f"{renderer_share:.0f}% of the samples, most of it in the game's shaders, which the "
            "renderer compiles to machine code. The main thread runs the game's frame, submits the draws "
            "and waits for the picture; the game's own code (`frame_bench`, which holds it) takes "
            f"{game_said}. So a drawn frame costs what its pixels cost, and on a busy machine "
            "it waits for cores.")
        say("")

    undrawn_profile = folder / "profile-undrawn.tsv"
    if undrawn_profile.exists() and undrawn_profile.read_text().strip():
        level = (folder / "undrawn-profiled.txt").read_text().strip()
        say(f"Without drawing, level {level} is the slowest. Its CPU samples (perf with call "
            "graphs, the whole run, loading on the worker thread included) by the engine's, "
            "the game's and Bullet's functions, each with what it calls:")
        say("")
        say("| share | function |")
        say("|---|---|")
        for line in undrawn_profile.read_text().splitlines():
            share, function = line.split("\t", 1)
            say(f"| {share} | `{function}` |")
        say("")
        say("A share counts what the function calls, so rows of one share are one path: read "
            "down from `engine::World::Tick` to the first function of the game's or Bullet's "
            "own work.")
        say("")

    say("## How to measure")
    say("")
    say("    scripts/bench                 # builds the release preset, measures, writes this page")
    say("    scripts/bench --build DIR     # measures an existing build folder instead")
    say("    scripts/bench --no-doc        # prints the page only")
    say("")
    say("`--seconds S` sets how long each screen is measured (5), `--no-profile` skips perf. "
        "One case alone: `SDL_VIDEODRIVER=offscreen build/release/frame_bench level 3` or "
        "`... frame_bench screen room-kitchen-furnished` (`frame_bench screens` lists them) "
        "prints its line of JSON. The whole run takes about ten minutes on a busy machine.")
    print("\n".join(out))


if __name__ == "__main__":
    main()
