"""Checks the interface's pictures against what the game can read and what its data expects.

    check.py [ASSETS_FOLDER]

Fails, naming the file, when an SVG uses something the game's SVG reader ignores (text, `use`,
clips, masks, filters, embedded images, colours with an alpha digit pair), paints with a
gradient not yet defined, or when data/sprites.json and data/emoji.json disagree with the files:
a picture that is missing, unlisted, listed with another shape than it is drawn, or with
borders wider than itself. Also remakes every picture in a scratch folder and fails when the
scripts no longer make the files that are there."""

import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = Path(__file__).resolve().parent
SVG = "{http://www.w3.org/2000/svg}"
IGNORED_ELEMENTS = {"text", "tspan", "use", "clipPath", "mask", "filter", "image", "pattern"}
IGNORED_ATTRIBUTES = {"clip-path", "mask", "filter"}
COLOUR = re.compile(r"#[0-9A-Fa-f]+\b")
REFERENCE = re.compile(r"url\(#([^)]+)\)")
# The shape a picture is listed with may differ from its drawing's by this much (rounding).
ASPECT_TOLERANCE = 0.01
# Files in the picture folder that the canvas does not draw.
UNLISTED = {"app_icon.svg"}
METER_FACES = 7
FRAMES = range(3, 7)
BURST = 3


def svg_problems(file):
    problems = []
    defined = set()
    root = ElementTree.parse(file).getroot()
    for element in root.iter():
        tag = element.tag.removeprefix(SVG)
        if tag in IGNORED_ELEMENTS:
            problems.append(f"has a <{tag}>, which the game does not draw")
        for name, value in element.attrib.items():
            if name in IGNORED_ATTRIBUTES:
                problems.append(f"uses {name}, which the game ignores")
            for colour in COLOUR.findall(value):
                if len(colour) != 7:
                    problems.append(f"writes the colour {colour}; use #RRGGBB and an opacity")
            for reference in REFERENCE.findall(value):
                if reference not in defined:
                    problems.append(f"paints with #{reference} before it is defined")
        if tag in ("linearGradient", "radialGradient"):
            defined.add(element.get("id"))
    return problems


def view_size(file):
    root = ElementTree.parse(file).getroot()
    _, _, width, height = (float(part) for part in root.get("viewBox").split())
    return width, height


def catalogue_problems(assets):
    problems = []
    folder = assets / "ui"
    catalogue = json.loads((assets / "data/sprites.json").read_text())
    listed = {name for name in catalogue if name != "comment"}
    for file in sorted(folder.glob("*.svg")):
        name = f"ui/{file.name}"
        if name not in listed and file.name not in UNLISTED:
            problems.append(f"{name} is not listed in data/sprites.json")
    for name in sorted(listed):
        file = assets / name
        if not file.exists():
            problems.append(f"data/sprites.json lists {name}, which does not exist")
            continue
        if file.suffix != ".svg":
            continue
        width, height = catalogue[name]["size"]
        left, bottom, right, top = catalogue[name]["border"]
        drawn_width, drawn_height = view_size(file)
        if abs(width / height - drawn_width / drawn_height) > ASPECT_TOLERANCE:
            problems.append(
                f"{name} is listed {width} x {height} but drawn "
                f"{drawn_width:g} x {drawn_height:g}"
            )
        if left + right > width or top + bottom > height:
            problems.append(f"{name} has borders wider than itself")
    return problems


def emoji_problems(assets):
    problems = []
    lists = json.loads((assets / "data/emoji.json").read_text())
    named = [*lists["GoodEmoji"], *lists["BadEmoji"], lists["emojiVeryBad"], *lists["meter"]]
    for frames in lists["meterAnimated"].values():
        named += frames
        if len(frames) not in FRAMES:
            problems.append(f"an animated face has {len(frames)} frames")
    for key in ("GoodEmoji", "BadEmoji"):
        if len(lists[key]) < BURST:
            problems.append(f"{key} has fewer pictures than a burst shows")
    if len(lists["meter"]) != METER_FACES:
        problems.append(f"the meter has {len(lists['meter'])} faces, not {METER_FACES}")
    problems += [
        f"data/emoji.json names {name}, which does not exist"
        for name in named
        if not (assets / name).exists()
    ]
    return problems


def remake_problems(assets):
    """Remakes the pictures into a copy of the data and compares them with the files there."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch)
        (copy / "data").mkdir()
        for name in ("sprites.json", "emoji.json"):
            (copy / "data" / name).write_bytes((assets / "data" / name).read_bytes())
        subprocess.run([sys.executable, HERE / "make.py", copy], check=True, capture_output=True)
        made = sorted(path.relative_to(copy) for path in copy.rglob("*") if path.is_file())
        return [
            f"{name} differs from what the scripts make"
            for name in made
            if (copy / name).read_bytes() != (assets / name).read_bytes()
        ]


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent.parent / "assets"
    problems = []
    for file in sorted((assets / "ui").glob("*.svg")):
        problems += [f"ui/{file.name} {problem}" for problem in svg_problems(file)]
    problems += catalogue_problems(assets) + emoji_problems(assets) + remake_problems(assets)
    for problem in problems:
        print(problem)
    if problems:
        raise SystemExit(1)
    print("the interface's pictures are in order")


if __name__ == "__main__":
    main()
