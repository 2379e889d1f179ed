#!/usr/bin/python3
"""Reads the census lines of a long run (one at launch, then one every EVERY levels), prints
them as a table, and fails when anything grew: the highest value of the last half of the run
may pass the highest of the first half (the launch aside) only by noise. Highest against
highest, because caches fill and let go as levels come and go, so single points swing.

Usage: growth_check.py EVERY < census lines"""
import json
import sys

# What each figure may rise by beyond the first half's highest: a few objects or listeners of a
# screen still fading out, the text and picture textures of the levels just played, and the
# allocator's own swings.
NOISE = {"objects": (8, 0), "tweens": (4, 0), "listeners": (2, 0), "gpu_objects": (8, 0.03),
         "heap_kb": (0, 0.05), "rss_kb": (0, 0.05)}


def main():
    every = int(sys.argv[1])
    lines = [json.loads(line) for line in sys.stdin if line.strip()]
    lines = [line for line in lines if "gpu_objects" in line]  # the bench lines aside
    print("level " + " ".join(f"{field:>11}" for field in NOISE))
    for index, line in enumerate(lines):
        print(f"{index * every:5} " + " ".join(f"{line[field]:>11}" for field in NOISE))
    played = lines[1:]
    if len(played) < 2:
        print("growth: too few census points to judge", file=sys.stderr)
        return 1
    first, last = played[:len(played) // 2], played[len(played) // 2:]
    problems = []
    for field, (count, share) in NOISE.items():
        before = max(line[field] for line in first)
        after = max(line[field] for line in last)
        if after - before > max(count, share * before):
            problems.append(f"{field} rose from {before} to {after} over the last half")
    for problem in problems:
        print("growth: " + problem)
    print(f"growth: {len(played)} census points after launch, "
          f"{'nothing grew' if not problems else 'something grew'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
