"""Makes the characters: their models, animator graphs, outfit cards and contact sheet.

    make.py models [NAME ...]   models/cast/NAME.glb and the head textures (girl, boy, father)
    make.py animators           data/animators/NAME.json for the three
    make.py icons               icons/skins/skin_ID.png for every outfit
    make.py sheet [PNG]         the contact sheet (default docs/cast_sheet.png)

Each model builds in its own headless Blender, side by side. The same scripts give the same
files each time."""

import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FIGURE = Path(__file__).resolve().parent
ART = FIGURE.parent
ROOT = ART.parent
ASSETS = ROOT / "assets"
SHEET = ROOT / "docs" / "cast_sheet.png"
NAMES = ("girl", "boy", "father")
sys.path.insert(0, str(ART))

from kit import headless  # noqa: E402


def blender(script, *arguments, threads=4):
    return headless.run(FIGURE / script, [str(ASSETS), *arguments], threads,
                        ("model ", "icon ", "sheet "), f"{script} {' '.join(arguments)} failed")


def models(names):
    unknown = [n for n in names if n not in NAMES]
    if unknown:
        raise SystemExit(f"unknown characters: {', '.join(unknown)}")
    names = names or list(NAMES)
    # One thread each: Blender's decimation, run on several, collapses edges in an order that
    # changes from run to run, and so would the fused meshes. The characters build side by side.
    with ThreadPoolExecutor(len(names)) as pool:
        for report in pool.map(lambda n: blender("build.py", n, threads=1), names):
            print("\n".join(report))


def animators():
    from figure.graphs import write
    folder = ASSETS / "data" / "animators"
    folder.mkdir(parents=True, exist_ok=True)
    for name in NAMES:
        print(f"animator {write(folder, name)}")


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    action, rest = arguments[0], arguments[1:]
    if action == "models":
        models(rest)
    elif action == "animators":
        animators()
    elif action == "icons":
        print("\n".join(blender("pictures.py", "icons", threads=os.cpu_count() or 4)))
    elif action == "sheet":
        print("\n".join(blender("pictures.py", "sheet", str(rest[0] if rest else SHEET),
                                threads=os.cpu_count() or 4)))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
