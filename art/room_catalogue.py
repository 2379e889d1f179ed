"""The catalogue of the home's three rooms, as the game reads it (data/room_decor.json): every
room's seven items in three levels each, with their shop icons and prices, the bounds the room
camera may be panned within, and the pictures of the room cards.

    room_catalogue.py [ASSETS_FOLDER]

The price curve. A won level pays 100 coins (more with the bonus after it, up to about 400),
the bedroom opens at level 20 and the kitchen at level 50. So each room is priced to be finished
about when the next one opens, and its first purchase is within reach of a level's pay:

- a level's price is the room's base, times 1 + 5 % for each item before it in the list, times
  1, 1.25 or 1.55 for levels 1, 2 and 3, rounded to ten coins;
- the bases are 100 (living room), 200 (bedroom) and 320 (kitchen), so the living room's first
  item costs 100, one won level, and its cheapest level 2 is 130;
- a room costs the base times 8.05 (the items) times 3.8 (the levels): about 3 000 coins for the
  living room over the 19 levels before the bedroom, 6 000 for the bedroom over the 30 levels to
  the kitchen, and 9 800 for the kitchen over the 50 levels after it: some 160, 200 and 200
  coins a level, a little above the base pay, which the bonus, the chest, the daily reward and
  the one item a room offers for a rewarded ad make up.

The same script writes the same bytes each time."""

import json
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent
if str(ART) not in sys.path:
    sys.path.insert(0, str(ART))

from sets.home_rooms import ITEM_COUNT, LEVELS, level_name  # noqa: E402

CATALOGUE = Path("data/room_decor.json")

# The room's field in the catalogue, its set's name (icons/rooms/<set>/) and its price base.
ROOMS = (
    ("livingRoom", "home_living_room", 100),
    ("bedRoom", "home_bedroom", 200),
    ("kitChen", "home_kitchen", 320),
)
ITEM_STEP = 0.05
LEVEL_FACTORS = (1.0, 1.25, 1.55)

# The room camera pans over the decorating view, which stands at x 2.5, z 80 looking along -x:
# x is how far into the room it goes, z how far to either side, both kept where every wall of
# the room still fills the picture.
BOUNDS = {"boundXRoomMax": 3.5, "boundXRoomMin": -0.5, "boundZRoomMax": 82.0, "boundZRoomMin": 78.0}

# Each room card's picture while the room is open and while it is locked.
CARDS = (
    ("LivingRoomUnlock", "ui/card_living_room.svg"),
    ("LivingRoomLock", "ui/card_living_room_locked.svg"),
    ("BedRoomUnlock", "ui/card_bedroom.svg"),
    ("BedRoomLock", "ui/card_bedroom_locked.svg"),
    ("KitChenUnlock", "ui/card_kitchen.svg"),
    ("KitChenLock", "ui/card_kitchen_locked.svg"),
)


def price(base, item, level_index):
    exact = base * (1 + ITEM_STEP * item) * LEVEL_FACTORS[level_index]
    return int(exact / 10 + 0.5) * 10


def room(set_name, base):
    items = []
    for item in range(ITEM_COUNT):
        levels = [
            {
                "level": level,
                "image": f"icons/rooms/{set_name}/{level_name(item, level)}.png",
                "coin": price(base, item, index),
                "status": False,
                "bought": False,
            }
            for index, level in enumerate(LEVELS)
        ]
        items.append({"idItem": item, "listLevelItem": levels})
    return {"listItemRooms": items}


def catalogue():
    document = dict(BOUNDS)
    document["isBuyBackgroundLv0LivingRoom"] = False
    document["isBuyBackgroundLv0BedRoom"] = False
    for field, set_name, base in ROOMS:
        document[field] = room(set_name, base)
    document["ListImgBgVisitRoom"] = [
        {"imageBGVisitRoomType": kind, "imageBackGroundVisitRoom": picture} for kind, picture in CARDS
    ]
    return document


def level_line(level):
    return "      " + json.dumps(level, separators=(", ", ": "))


def write_catalogue(assets):
    """One level a line, so that a changed price shows as one changed line."""
    document = catalogue()
    lines = ["{"]
    for key in BOUNDS:
        lines.append(f"  {json.dumps(key)}: {json.dumps(document[key])},")
    for key in ("isBuyBackgroundLv0LivingRoom", "isBuyBackgroundLv0BedRoom"):
        lines.append(f"  {json.dumps(key)}: false,")
    for field, _, _ in ROOMS:
        lines.append(f'  "{field}": {{"listItemRooms": [')
        items = document[field]["listItemRooms"]
        for index, item in enumerate(items):
            lines.append(f'    {{"idItem": {item["idItem"]}, "listLevelItem": [')
            lines.append(",\n".join(level_line(level) for level in item["listLevelItem"]))
            lines.append("    ]}" + ("," if index + 1 < len(items) else ""))
        lines.append("  ]},")
    cards = document["ListImgBgVisitRoom"]
    lines.append('  "ListImgBgVisitRoom": [')
    lines.append(",\n".join("    " + json.dumps(card, separators=(", ", ": ")) for card in cards))
    lines.append("  ]")
    lines.append("}")
    path = Path(assets) / CATALOGUE
    text = "\n".join(lines) + "\n"
    if json.loads(text) != document:
        raise SystemExit("the catalogue's text does not read back as written")
    path.write_text(text)
    return path


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else ART.parent / "assets"
    path = write_catalogue(assets)
    for field, _, base in ROOMS:
        total = sum(price(base, item, index) for item in range(ITEM_COUNT) for index in range(3))
        print(f"{field}: {total} coins")
    print(f"written {path}")


if __name__ == "__main__":
    main()
