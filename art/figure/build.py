"""Builds characters inside headless Blender:

    blender -b --python-exit-code 1 -P art/figure/build.py -- ASSETS_FOLDER NAME ...

For each name (girl, boy, father): the model with its outfits, rig and clips as
ASSETS_FOLDER/models/cast/NAME.glb and its head textures beside it."""

import importlib
import sys
import time
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))
sys.path.insert(0, str(ART / "cast"))

from kit import blender  # noqa: E402
from figure import gltf, textures  # noqa: E402
from figure.assemble import assemble  # noqa: E402
from figure.clips import clips_for  # noqa: E402

FOLDER = Path("models/cast")


def character(name):
    module = importlib.import_module(name)
    outfits = [importlib.import_module(o).OUTFIT for o in module.OUTFITS]
    return module.character(outfits)


def make(assets, name):
    started = time.time()
    blender.reset(bake_samples=64)
    who = character(name)
    folder = Path(assets) / FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    skeleton, nodes, counts = assemble(who)
    made = time.time()
    clips = clips_for(who, skeleton)
    path = folder / f"{name}.glb"
    gltf.write(path, who.node, nodes, clips)
    textures.paint(who.head, who.wearer.skin, who.blush, who.looks, folder, f"{name}_head")
    shared = sum(v for k, v in counts.items() if not k.startswith("Outfit"))
    worn = {k: v + shared for k, v in counts.items() if k.startswith("Outfit")}
    print(f"model {name}: {path.stat().st_size} bytes, {len(clips)} clips, triangles "
          f"{worn} (model {made - started:.0f} s, clips {time.time() - made:.0f} s)")


def main(arguments):
    assets, *names = arguments
    for name in names:
        make(assets, name)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
