"""Renders card pictures from the exported models inside headless Blender:

    blender -b --python-exit-code 1 -P art/icons.py -- ASSETS_FOLDER ID ...

For each id: reads ASSETS_FOLDER/models/props/ID.glb and writes ASSETS_FOLDER/icons/ID.png."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from catalogue import subject  # noqa: E402
from kit import blender, icon  # noqa: E402


def make(assets, prop_id):
    prop = subject(prop_id).PROP
    blender.reset()
    picture = Path(assets) / prop.icon_path
    picture.parent.mkdir(parents=True, exist_ok=True)
    icon.render(Path(assets) / prop.model_path, picture, prop.view)
    print(f"icon {prop_id}: {picture}")


def main(arguments):
    assets, *ids = arguments
    for prop_id in ids:
        make(assets, prop_id)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1 :])
