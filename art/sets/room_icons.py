"""Shop cards of the home rooms' furnishings: for every level node `Item{i}_L{j}` of a baked
room, a 256 x 256 transparent picture of that level alone, drawn like the prop cards (the game's
light over the baked colours, seen a little from above):

    room_icons.py ASSETS_FOLDER [ROOM ...]

reads ASSETS_FOLDER/models/sets/ROOM.glb (bake the sets first) and writes
ASSETS_FOLDER/icons/rooms/ROOM/Item{i}_L{j}.png, for the rooms named or every home room whose
file exists. The cards are shared among several headless Blenders, each running this file on
its share:

    blender -b --python-exit-code 1 -P room_icons.py -- ASSETS_FOLDER ROOM:NODE ...

A room may set `ICON_VIEWS`, {item: View}, to show an item otherwise than `DEFAULT_VIEW`; a
view's yaw turns the room about the vertical from facing the card (its stage front toward the
camera). The same models give the same bytes each time."""

import importlib
import importlib.util
import sys
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import headless  # noqa: E402
from kit.prop import View  # noqa: E402
from sets.home_rooms import ITEM_COUNT, LEVELS, level_name  # noqa: E402
from sets.stage import STAGE_TURN  # noqa: E402

ROOMS = ("home_living_room", "home_bedroom", "home_kitchen")
# A card sees its piece a little from above and a little from the left, as the prop cards do.
DEFAULT_VIEW = View(yaw=-12, pitch=18)


def existing_rooms():
    """The home rooms whose files exist (the others are still being made)."""
    return [room for room in ROOMS if importlib.util.find_spec(f"sets.{room}") is not None]


def level_nodes():
    return [level_name(item, level) for item in range(ITEM_COUNT) for level in LEVELS]


def card_path(assets, room, node_name):
    return Path(assets) / "icons" / "rooms" / room / f"{node_name}.png"


def card_view(module, node_name, shown_nodes):
    """The card's view of one level: the room's view of its item, turned to face the card,
    with every other mesh node hidden."""
    item = int(node_name[len("Item") : node_name.index("_")])
    view = getattr(module, "ICON_VIEWS", {}).get(item, DEFAULT_VIEW)
    hidden = tuple(name for name in shown_nodes if name != node_name)
    # The room's root turns its stage by STAGE_TURN; the card turns it back.
    return replace(view, yaw=view.yaw - STAGE_TURN, hidden=hidden)


def mesh_nodes(module):
    return [node.name for node, _ in module.build().walk() if node.parts]


def render_cards(assets, tasks):
    """Inside Blender: draws each (room, node) card."""
    from kit import blender, icon

    modules, meshes = {}, {}
    for room, node_name in tasks:
        if room not in modules:
            modules[room] = importlib.import_module(f"sets.{room}")
            meshes[room] = mesh_nodes(modules[room])
        if node_name not in meshes[room]:
            raise SystemExit(f"{room} has no level node {node_name}")
        blender.reset()
        picture = card_path(assets, room, node_name)
        picture.parent.mkdir(parents=True, exist_ok=True)
        model = Path(assets) / "models" / "sets" / f"{room}.glb"
        icon.render(model, picture, card_view(modules[room], node_name, meshes[room]))
        print(f"icon {room} {node_name}: {picture}")


def run_blender(assets, tasks, threads):
    names = [f"{room}:{node}" for room, node in tasks]
    return headless.run(Path(__file__).resolve(), [str(assets), *names], threads, "icon ",
                        f"room cards failed: {' '.join(names)}")


def make(assets, rooms):
    """Shares the rooms' cards among several Blenders, each on a share of the processor."""
    unknown = [room for room in rooms if room not in ROOMS]
    if unknown:
        raise SystemExit(f"unknown rooms {', '.join(unknown)}; rooms: {', '.join(ROOMS)}")
    rooms = rooms or existing_rooms()
    for room in rooms:
        model = Path(assets) / "models" / "sets" / f"{room}.glb"
        if not model.exists():
            raise SystemExit(f"{model} is missing: bake the set first (scripts/bake sets {room})")
    tasks = [(room, node) for room in rooms for node in level_nodes()]
    headless.shared(tasks, lambda batch, threads: run_blender(assets, batch, threads))


def main(arguments):
    if "--" in arguments:
        assets, *tasks = arguments[arguments.index("--") + 1 :]
        render_cards(assets, [tuple(task.split(":", 1)) for task in tasks])
        return 0
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    make(Path(arguments[0]).resolve(), arguments[1:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
