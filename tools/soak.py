#!/usr/bin/python3
"""Soaks the game: the playtest monkey plays many runs until their game time adds up, each from
its own seed, starting level, save (fresh, advanced or hostile), frame rate, ads switch, date and
kind of platform. A run passes when the tool held every step and logged no error (a sanitizer's
report ends it with a failure), no stored balance was ever negative, and afterwards the home
screen could be reached by taps and the next level played to its win.

Every run prints its seed and settings; `--replay SEED` runs that one again, with its save made
anew, and keeps its folder.

Usage: soak.py --playtest PATH [--hours H] [--jobs N] [--first-seed S] [--replay SEED]"""
import argparse
import concurrent.futures
import datetime
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile

APP_FOLDER = "tomfoolery"
FRAME_RATES = [10, 15, 24, 30, 50, 60, 75, 90, 120, 144, 165, 240]
# The levels a soak may start at: the campaign, and a little past it, where games repeat.
HIGHEST_START_LEVEL = 120
# A returning player has seen the first level and claimed today's reward.
RETURNING = {"IS_START_LV1": 1, "IS_FIRST_PLAYING": 0}
# Values a broken or tampered save may hold, stored through the game's own store (`set`).
HOSTILE_VALUES = {
    "wrong types": {"TOTAL_COIN": "lots", "CURRENT_LEVEL": "three", "CHEST_WIN": "x",
                    "CURRENT_SKIN_MAIN": "red", "IS_START_LV1": "yes"},
    "huge numbers": {"TOTAL_COIN": 2147483647, "CURRENT_LEVEL": 2147483647,
                     "CHEST_WIN": 2147483647, "CLAIMED_DAY": 2147483647,
                     "TOTAL_CLAIMED_DAYS": 2147483647},
    "negative numbers": {"TOTAL_COIN": -250, "CURRENT_LEVEL": -3, "CHEST_WIN": -40,
                         "CLAIMED_DAY": -1, "CURRENT_ROOM": -2},
    "unknown skins": {"CURRENT_SKIN_MAIN": 9999, "CURRENT_SKIN_ID_CHEST": -7, "Skin9999": 1},
    "broken rooms": {"DATALVROOM": "{not json", "DATABEDROOM": "[]",
                     "DATAKITCHEN": '{"items": 5}', "CURRENT_ROOM": 7},
    "broken dates": {"LAST_DAILY_REWARD_CLAIM": "tomorrow", "DATE_TIME_START": "9999-99-99T99"},
}
# Remote settings a server might send that are integers but out of any sensible range.
HOSTILE_REMOTE = {"FOPCLWTOA": "-5", "ITLCORD": "2147483647", "CLWSDS": "0",
                  "ON_OR_OFF_APP_OPEN_ADS": "1", "IS_SHOW_BANNER": "-1"}
# Error lines a developer build writes by design when its developer panel is given bad input,
# as the monkey gives it; anything else logged as an error fails the run.
DEVELOPER_PANEL_LINES = ["[E] GoLevel: "]
# How the save file itself may be broken before the game opens it.
BROKEN_FILES = ["truncated", "garbage", "empty", "wrong table", "odd values"]


class Run:
    """One run's settings, all drawn from its seed."""

    def __init__(self, seed):
        draw = random.Random(seed)
        self.seed = seed
        self.fps = draw.choice(FRAME_RATES)
        self.phone = draw.random() < 0.3
        self.ads = draw.random() < 0.5
        start = datetime.date(2026, 1, 1) + datetime.timedelta(days=draw.randrange(730))
        self.date = start.isoformat()
        self.save = draw.choices(["fresh", "advanced", "hostile", "broken file"],
                                 weights=[3, 4, 2, 2])[0]
        self.level = draw.randint(1, HIGHEST_START_LEVEL) if self.save != "fresh" else None
        self.hostile = draw.choice(sorted(HOSTILE_VALUES)) if self.save == "hostile" else None
        self.broken = draw.choice(BROKEN_FILES) if self.save == "broken file" else None
        self.remote = draw.random() < 0.2
        self.values = {}
        if self.save != "fresh":
            self.values.update(RETURNING)
            self.values.update({"CURRENT_LEVEL": self.level,
                                "TOTAL_COIN": draw.choice([0, 90, 500, 3000, 25000]),
                                "CHEST_WIN": 10 * draw.randrange(10)})
        if self.hostile:
            self.values.update(HOSTILE_VALUES[self.hostile])
        self.chunks = [draw.randint(30, 120) for _ in range(draw.randint(2, 8))]
        self.ads_flips = [draw.random() < 0.2 for _ in self.chunks]
        self.file_cut = draw.random()
        self.garbage = draw.randbytes(draw.randint(1, 8192))

    def planned_seconds(self):
        # The monkey's chunks, and about a level's length for the way home and the last win.
        return sum(self.chunks) + 40

    def describe(self):
        save = self.save + (f" ({self.hostile or self.broken})" if self.hostile or self.broken else "")
        return (f"seed {self.seed}: save {save}, level {self.level or 'first'}, fps {self.fps}, "
                f"ads {'on' if self.ads else 'off'}, {'phone' if self.phone else 'desktop'}, "
                f"date {self.date}{', hostile remote settings' if self.remote else ''}")

    def script(self):
        steps = [f"# soak run: {self.describe()}"]
        # A broken file is written before launch; values go through the store.
        if self.save != "broken file":
            steps += [f"set {key} {value}" for key, value in self.values.items()]
        if not self.ads:
            steps.append("ads off")
        ads = self.ads
        for seconds, flip in zip(self.chunks, self.ads_flips):
            steps += [f"monkey {seconds}", "state"]
            if flip:
                ads = not ads
                steps.append("ads " + ("on" if ads else "off"))
        # Whatever the monkey left, the home screen is a few taps away and the next level plays.
        steps += ["home 120", "state", "tap Play", "play win", "home 120", "state"]
        return "\n".join(steps) + "\n"

    def prepare(self, data):
        """Writes the run's save file and remote settings into the data folder."""
        folder = os.path.join(data, APP_FOLDER)
        os.makedirs(folder, exist_ok=True)
        if self.remote:
            with open(os.path.join(folder, "remote-config.json"), "w") as out:
                json.dump(HOSTILE_REMOTE, out)
        if self.save == "broken file":
            write_broken_save(os.path.join(folder, "prefs.db"), self)


def write_save(path, values, odd=False):
    """A save as the game writes it: SQLite in WAL mode, prefs(key TEXT PRIMARY KEY, value)."""
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    rows = list(values.items())
    if odd:
        # Values of kinds the game never writes: a real, a blob, a null.
        rows += [("TOTAL_COIN", 12.75), ("CURRENT_LEVEL", b"\x00\x01"), ("CHEST_WIN", None)]
    db.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", rows)
    db.commit()
    db.close()


def write_broken_save(path, run):
    if run.broken == "garbage":
        with open(path, "wb") as out:
            out.write(run.garbage)
    elif run.broken == "empty":
        open(path, "wb").close()
    elif run.broken == "wrong table":
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs(name, amount, extra)")
        db.execute("INSERT INTO prefs VALUES('TOTAL_COIN', 5, 6)")
        db.commit()
        db.close()
    elif run.broken == "odd values":
        write_save(path, run.values, odd=True)
    else:  # truncated: a whole save cut short, as a full disk or a dying device leaves it
        write_save(path, run.values)
        for extra in ("-wal", "-shm"):
            if os.path.exists(path + extra):
                os.remove(path + extra)
        size = os.path.getsize(path)
        with open(path, "r+b") as file:
            file.truncate(int(size * run.file_cut))


def negatives(state, run):
    """Balances below zero the game stored or shows: a stored one the run's save started with
    (tampered) reads as empty, so only a new one counts; a label may never show one."""
    found = []
    stored = state.get("stored", {}).get("TOTAL_COIN")
    if isinstance(stored, int) and stored < 0 and stored != run.values.get("TOTAL_COIN"):
        found.append(f"TOTAL_COIN was {stored}")
    for text in state.get("texts", []):
        if len(text) > 1 and text[0] == "-" and text[1].isdigit():
            found.append(f"a label showed {text}")
    return found


def execute(run, playtest, work, keep):
    folder = tempfile.mkdtemp(prefix=f"soak-{run.seed}-", dir=work)
    data = os.path.join(folder, "data")
    script = os.path.join(folder, "run.play")
    with open(script, "w") as out:
        out.write(run.script())
    run.prepare(data)
    command = [playtest, "--seed", str(run.seed), "--fps", str(run.fps), "--date", run.date,
               "--data", os.path.join(data, APP_FOLDER), script]
    if run.phone:
        command.insert(1, "--phone")
    with open(os.path.join(folder, "log"), "w") as log:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=log, text=True)
    with open(os.path.join(folder, "states"), "w") as out:
        out.write(done.stdout)
    problems = []
    with open(os.path.join(folder, "log")) as log:
        lines = log.read().splitlines()
    errors = [line for line in lines if line.startswith("[E]")]
    only_panel = errors and all(line.startswith(tuple(DEVELOPER_PANEL_LINES)) for line in errors)
    if done.returncode != 0 and not (only_panel and lines[-1].startswith("playtest: the engine logged")):
        problems.append(f"playtest exited {done.returncode}")
    game_time = 0.0
    for line in done.stdout.splitlines():
        try:
            state = json.loads(line)
        except ValueError:
            problems.append("a line that is no JSON: " + line[:80])
            continue
        game_time = max(game_time, state.get("time", 0))
        for negative in negatives(state, run):
            problems.append(f"{negative} at {state['time']:.2f} s")
    if problems:
        with open(os.path.join(folder, "log")) as log:
            tail = log.readlines()[-15:]
        return run, game_time, problems, folder, "".join(tail)
    if not keep:
        shutil.rmtree(folder, ignore_errors=True)
    return run, game_time, problems, folder, ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--hours", type=float, default=24)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--replay", type=int)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="soak-")
    if args.replay is not None:
        runs = [Run(args.replay)]
    else:
        runs, planned, seed = [], 0.0, args.first_seed
        while planned < args.hours * 3600:
            runs.append(Run(seed))
            planned += runs[-1].planned_seconds()
            seed += 1
    print(f"soak: {len(runs)} runs, {args.jobs} at a time, in {work}", flush=True)
    passed = failed = 0
    total = 0.0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(execute, run, args.playtest, work, args.replay is not None)
                   for run in runs]
        for future in concurrent.futures.as_completed(futures):
            run, game_time, problems, folder, tail = future.result()
            total += game_time
            if problems:
                failed += 1
                print(f"FAIL {run.describe()}: {'; '.join(problems)}\n  kept in {folder}\n"
                      f"  replay: scripts/soak --replay {run.seed}\n{tail}", flush=True)
            else:
                passed += 1
                print(f"ok   {run.describe()}: {game_time:.0f} s", flush=True)
    if failed == 0 and args.replay is None:
        shutil.rmtree(work, ignore_errors=True)
    print(f"soak: {total / 3600:.2f} hours of game time in {len(runs)} runs")
    print(f"soak: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
