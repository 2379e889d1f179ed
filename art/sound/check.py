"""Checks sound clips as the game will play them (decoded from their files).

    check.py [--loop FILE ...] FILE ...

reports, for each clip, its duration, peak, loudness, the silence at its ends, any clicks
and, where it has one, the median pitch of its voice; then a summary. The clip named after
--loop is one the game loops: its seam is checked for a click, and its ends need not be
silent. Exits with 1 when a clip breaks a limit below."""

import sys
from pathlib import Path

import numpy as np

import measure
import tools

# Peaks stay under this, so that several clips at once do not clip. The clips are made to
# peak at -6 dB; decoding may overshoot that a little.
PEAK_LIMIT_DB = -4.0
# At most this much silence at either end of a one-shot clip.
SILENCE_LIMIT = 0.05
# The first and last samples of a one-shot clip must be this close to zero, or it starts
# or stops on a jump.
EDGE_LIMIT = 0.01
# A loop's seam may step at most this many times as far as the larger steps around it.
SEAM_LIMIT = 2.0
# Clips with fewer voiced frames than this have no pitch worth reporting.
FEWEST_VOICED_FRAMES = 10


def inspect(path, looped):
    sound = tools.read_sound(path)
    lead, tail = measure.silent_ends(sound)
    _, voice = measure.pitch_track(sound)
    report = {
        "name": Path(path).stem,
        "bytes": Path(path).stat().st_size,
        "duration": len(sound) / tools.RATE,
        "peak": measure.peak_db(sound),
        "loudness": measure.loudness_db(sound),
        "lead": lead,
        "tail": tail,
        "clicks": measure.clicks(sound, looped),
        "pitch": np.median(voice) if len(voice) >= FEWEST_VOICED_FRAMES else None,
        "looped": looped,
        "seam": measure.seam_jump(sound) if looped else None,
    }
    report["problems"] = problems(report, sound)
    return report


def problems(report, sound):
    found = []
    if report["peak"] > PEAK_LIMIT_DB:
        found.append(f"peak {report['peak']:.1f} dB")
    if report["clicks"]:
        at = ", ".join(f"{time:.3f}" for time in report["clicks"][:4])
        found.append(f"{len(report['clicks'])} clicks at {at} s")
    if report["looped"] and report["seam"] > SEAM_LIMIT:
        found.append(f"seam steps {report['seam']:.1f} times the usual")
    if not report["looped"]:
        if max(report["lead"], report["tail"]) > SILENCE_LIMIT:
            found.append("silence at an end")
        if max(abs(sound[0]), abs(sound[-1])) > EDGE_LIMIT:
            found.append("starts or ends on a jump")
    return found


def row(report):
    pitch = f"{report['pitch']:5.0f}" if report["pitch"] is not None else "    -"
    return (
        f"{report['name']:<20} {report['duration']:6.2f} {report['peak']:6.1f} "
        f"{report['loudness']:6.1f} {report['lead'] * 1000:5.0f} {report['tail'] * 1000:5.0f} "
        f"{pitch} {'; '.join(report['problems']) or 'ok'}"
    )


def summary(reports):
    shots = [report for report in reports if not report["looped"]]
    lines = [f"{len(reports)} clips, {sum(r['bytes'] for r in reports) / 1e6:.2f} MB"]
    if shots:
        loudness = np.array([report["loudness"] for report in shots])
        durations = [report["duration"] for report in shots]
        lines.append(
            f"one-shots: {min(durations):.2f} to {max(durations):.2f} s; highest peak "
            f"{max(report['peak'] for report in shots):.1f} dB; loudness {loudness.min():.1f} to "
            f"{loudness.max():.1f} dB (spread {np.ptp(loudness):.1f} dB, sd {loudness.std():.1f})"
        )
    for report in reports:
        if report["looped"]:
            lines.append(
                f"loop {report['name']}: {report['duration']:.2f} s, peak {report['peak']:.1f} dB, "
                f"loudness {report['loudness']:.1f} dB, seam {report['seam']:.2f} of a usual step"
            )
    failing = [report["name"] for report in reports if report["problems"]]
    lines.append(f"problems: {', '.join(failing)}" if failing else "no problems")
    return lines


def main(arguments):
    looped = set()
    files = []
    loop_next = False
    for argument in arguments:
        if argument == "--loop":
            loop_next = True
            continue
        files.append(argument)
        if loop_next:
            looped.add(argument)
            loop_next = False
    if not files:
        print(__doc__, file=sys.stderr)
        return 2
    print(f"{'clip':<20} {'sec':>6} {'peak':>6} {'loud':>6} {'lead':>5} {'tail':>5} {'f0':>5}")
    reports = []
    for path in files:
        reports.append(inspect(path, path in looped))
        print(row(reports[-1]))
    print("\n".join(summary(reports)))
    return 1 if any(report["problems"] for report in reports) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
