"""Builds prop models inside headless Blender:

    blender -b --python-exit-code 1 -P art/models.py -- ASSETS_FOLDER ID ...

For each id: builds the subject's node tree, bakes occlusion into its vertex colours and writes
ASSETS_FOLDER/models/props/ID.glb."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from catalogue import subject  # noqa: E402
from kit import blender  # noqa: E402


def make(assets, prop_id):
    module = subject(prop_id)
    blender.reset()
    root = module.build()
    blender.bake_occlusion(root, module.PROP.occlusion_distance)
    path = Path(assets) / module.PROP.model_path
    path.parent.mkdir(parents=True, exist_ok=True)
    blender.export(root, path)
    print(f"model {prop_id}: {root.triangle_count()} triangles, {path.stat().st_size} bytes")


def main(arguments):
    assets, *ids = arguments
    for prop_id in ids:
        make(assets, prop_id)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1 :])
