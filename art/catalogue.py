"""The props: one subject file each under art/props/, loaded by id, and the catalogue the game
reads (data/props.json) written from their declarations."""

import importlib
import json
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent
if str(ART) not in sys.path:
    sys.path.insert(0, str(ART))

from kit.prop import QUALITY_THRESHOLD  # noqa: E402

SUBJECTS = ART / "props"
CATALOGUE = Path("data/props.json")


def subject(prop_id):
    """The module of one prop: its PROP and its build()."""
    path = SUBJECTS / f"{prop_id}.py"
    if not path.exists():
        raise KeyError(f"no subject file for prop {prop_id!r}")
    module = importlib.import_module(f"props.{prop_id}")
    if module.PROP.id != prop_id:
        raise ValueError(f"{path.name} declares prop {module.PROP.id!r}")
    return module


def prop_ids():
    return sorted(path.stem for path in SUBJECTS.glob("*.py") if not path.stem.startswith("_"))


def catalogue():
    """The catalogue as the game reads it: the threshold and every prop, by kind then id."""
    props = [subject(prop_id).PROP for prop_id in prop_ids()]
    order = {
        kind: i
        for i, kind in enumerate(
            ("fruit", "drink", "gift", "cake", "blender", "cup", "tray", "topping")
        )
    }
    props.sort(key=lambda p: (order[p.kind], not p.good, p.id))
    return {"qualityThreshold": QUALITY_THRESHOLD, "props": [p.entry() for p in props]}


def write_catalogue(assets):
    path = Path(assets) / CATALOGUE
    path.write_text(json.dumps(catalogue(), indent=2) + "\n")
    return path


def placed_parts(prop_id):
    """Another subject's model as parts in its root's space, to garnish with (a strawberry
    on a milkshake)."""
    return [placed for _, placed in subject(prop_id).build().world_parts()]
