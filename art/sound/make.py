"""Makes the game's sound clips.

    make.py ASSETS_FOLDER [TYPE ...]

writes the clip of each named sound type (all of them without names) to the path that the
assets folder's data/sounds.json gives it. The same scripts make the same files each time:
every random choice of a clip is seeded from its type name."""

import json
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import mix
from sound_types import SOUNDS

SOUND_LIST = Path("data/sounds.json")


def clip_paths(assets):
    """Type name to clip path, from the list the game reads."""
    entries = json.loads((assets / SOUND_LIST).read_text())
    return {entry["type"]: assets / entry["clip"] for entry in entries}


def make(name, path):
    kind, maker = SOUNDS[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    mix.save(path, maker(rng), kind)
    return path


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    assets = Path(arguments[0])
    paths = clip_paths(assets)
    unlisted = sorted(set(SOUNDS) - set(paths))
    unmade = sorted(set(paths) - set(SOUNDS))
    if unlisted or unmade:
        print(f"not in {SOUND_LIST}: {unlisted}; no maker for: {unmade}", file=sys.stderr)
        return 1
    names = arguments[1:] or list(paths)
    unknown = [name for name in names if name not in paths]
    if unknown:
        print(f"unknown sound types: {', '.join(unknown)}", file=sys.stderr)
        return 1
    with ProcessPoolExecutor() as pool:
        for path in pool.map(make, names, [paths[name] for name in names]):
            print(f"made {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
