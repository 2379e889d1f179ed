#!/usr/bin/python3
"""Reads the census lines of a long run (one at launch, then one every EVERY levels), prints
them as a table, and fails when anything rose over the last half of the run beyond noise: the
counts of objects, tweens, listeners and GPU objects by more than a few, the heap and the
resident memory by more than a few per cent.

Usage: growth_check.py EVERY < census lines"""
import json
import sys

# What a count may differ by between two home screens: a label or an effect still fading out.
COUNT_NOISE = {"objects": 8, "tweens": 4, "listeners": 2, "gpu_objects": 4}
# Memory varies with the allocator's own bookkeeping and the texts on screen.
MEMORY_SHARE = {"heap_kb": 0.05, "rss_kb": 0.08}


def main():
    every = int(sys.argv[1])
    lines = [json.loads(line) for line in sys.stdin if line.strip()]
    fields = list(COUNT_NOISE) + list(MEMORY_SHARE)
    print("level " + " ".join(f"{field:>11}" for field in fields))
    for index, line in enumerate(lines):
        print(f"{index * every:5} " + " ".join(f"{line[field]:>11}" for field in fields))
    if len(lines) < 3:
        print("growth: too few census lines to judge", file=sys.stderr)
        return 1
    half = lines[len(lines) // 2:]
    problems = []
    for field, noise in COUNT_NOISE.items():
        rise = max(line[field] for line in half) - half[0][field]
        if rise > noise:
            problems.append(f"{field} rose by {rise} over the last half")
    for field, share in MEMORY_SHARE.items():
        rise = max(line[field] for line in half) - half[0][field]
        if rise > share * half[0][field]:
            problems.append(f"{field} rose by {rise} kB over the last half")
    for problem in problems:
        print("growth: " + problem)
    print(f"growth: {len(lines) - 1} census points, "
          f"{'nothing grew' if not problems else 'something grew'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
