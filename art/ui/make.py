"""Makes the interface's pictures.

    make.py [ASSETS_FOLDER]

writes every family's SVG files into ASSETS_FOLDER/ui (the repository's assets by default),
lists each with its natural size and slice borders in data/sprites.json, and writes the
emoji pools to data/emoji.json. The same scripts make the same files each time."""

import json
import sys
from pathlib import Path

import buttons
import chest
import emoji
import hand
import icons
import play_marks
import rewards
import room_cards

FAMILIES = (buttons, icons, chest, emoji, hand, play_marks, rewards, room_cards)
CATALOGUE = Path("data/sprites.json")
EMOJI_LIST = Path("data/emoji.json")
PICTURE_FOLDER = "ui"


def entry_text(name, entry):
    size = ", ".join(str(round(value)) for value in entry["size"])
    border = ", ".join(str(round(value)) for value in entry["border"])
    return f'  "{name}": {{ "size": [{size}], "border": [{border}] }}'


def save_catalogue(file, pictures):
    """Lists the pictures in the catalogue, keeping its other entries and their order."""
    catalogue = json.loads(file.read_text()) if file.exists() else {}
    comment = catalogue.pop(
        "comment",
        "Natural size and slice borders of each interface "
        "picture, in canvas units (1080 x 1920 screen).",
    )
    for picture in (picture for picture in pictures if picture.listed):
        catalogue[f"{PICTURE_FOLDER}/{picture.name}.svg"] = {
            "size": [picture.drawing.width, picture.drawing.height],
            "border": list(picture.border),
        }
    lines = [f'  "comment": {json.dumps(comment)}']
    lines += [entry_text(name, entry) for name, entry in catalogue.items()]
    file.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def save_emoji_list(file, lists):
    def asset(name):
        return f"{PICTURE_FOLDER}/{name}.svg"

    document = {
        "GoodEmoji": [asset(name) for name in lists["good"]],
        "BadEmoji": [asset(name) for name in lists["bad"]],
        "emojiVeryBad": asset(lists["very_bad"]),
        "meter": [asset(name) for name in lists["meter"]],
        "meterAnimated": {
            mood: [asset(name) for name in frames] for mood, frames in lists["animated"].items()
        },
    }
    file.write_text(json.dumps(document, indent=2) + "\n")


def main():
    here = Path(__file__).resolve().parent
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent.parent / "assets"
    folder = assets / PICTURE_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    pictures = [picture for family in FAMILIES for picture in family.pictures()]
    names = [picture.name for picture in pictures]
    duplicates = {name for name in names if names.count(name) > 1}
    if duplicates:
        raise SystemExit(f"two pictures share a name: {sorted(duplicates)}")
    for picture in pictures:
        picture.drawing.save(folder / f"{picture.name}.svg")
    save_catalogue(assets / CATALOGUE, pictures)
    save_emoji_list(assets / EMOJI_LIST, emoji.lists())
    print(f"{len(pictures)} pictures written to {folder}")


if __name__ == "__main__":
    main()
