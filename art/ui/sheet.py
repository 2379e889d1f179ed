"""Draws every interface picture at its natural canvas size onto one contact sheet, through
SDL2_image (the reader the game uses), one row of tiles a family on the warm backdrop.

    sheet.py [ASSETS_FOLDER] [SHEET.png]

Needs a C compiler with SDL2_image's development files, and ImageMagick's montage."""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
RENDERER_SOURCE = HERE / "svg_to_png.c"
BACKDROP = "#FFE6C2"
# Rows of the sheet: a title and the pattern of the file names that belong to it.
FAMILIES = [
    ("Wide buttons", r"button_(green|blue|purple|yellow|red)"),
    ("Round and square buttons", r"button_(round|square)_.*|button_(yes|no)"),
    ("Panel, pill, bars, meter and the window icon", r"panel|pill_.*|bar_.*|meter_.*|app_icon"),
    ("Icons", r"icon_.*|badge_.*"),
    ("Marks, shown on a round blue button", r"mark_.*"),
    ("Bonus", r"bonus_.*"),
    ("Emoji", r"emoji_.*"),
    ("Meter faces, saddest first", r"face_meter_.*"),
    ("Animated meter faces: a bouncing laugh, a falling cry", r"face_anim_.*"),
    ("Tutorial hand", r"hand_.*|tap_.*"),
]
# How wide the sheet's rows may grow: each row fits as many tiles as this allows.
ROW_WIDTH = 2000
TILE_GAP = (16, 12)
ROW_GAP = "0x20"
SHEET_MARGIN = "20"
INK_TEXT = "#6B3550"
LABEL_POINTS = "13"
TITLE_POINTS = "30"
MARK_PREFIX = "mark_"
MARK_BUTTON = "button_round_blue"
MARK_OFFSET = "+0+18"
# A picture the catalogue does not list is drawn this wide.
UNLISTED_WIDTH = 256
# Pictures too big for a tile: drawn at this fraction of their size.
LARGE = 600
LARGE_SCALE = 0.25


def font():
    """The game's own typeface, from the system's fonts."""
    return subprocess.run(
        ["fc-match", "-f", "%{file}", "Quicksand:bold"], check=True, capture_output=True, text=True
    ).stdout


def run(*command):
    subprocess.run([str(part) for part in command], check=True)


def compile_renderer(folder):
    flags = subprocess.run(
        ["pkg-config", "--cflags", "--libs", "SDL2_image"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.split()
    program = folder / "svg_to_png"
    run("cc", "-O2", "-o", program, RENDERER_SOURCE, *flags)
    return program


def natural_widths(assets):
    catalogue = json.loads((assets / "data/sprites.json").read_text())
    widths = {}
    for name, entry in catalogue.items():
        if name == "comment":
            continue
        width = entry["size"][0]
        widths[Path(name).name] = round(width * LARGE_SCALE) if width > LARGE else width
    return widths


def tiles_per_row(tile_width):
    return max(1, ROW_WIDTH // (tile_width + 2 * TILE_GAP[0]))


def max_size(images):
    sizes = subprocess.run(
        ["identify", "-format", "%w %h\\n", *images], check=True, capture_output=True, text=True
    ).stdout.split()
    widths, heights = sizes[0::2], sizes[1::2]
    return max(map(int, widths)), max(map(int, heights))


def render_all(files, widths, scratch):
    """Every picture to PNG at its natural width, in one run of the SDL2_image renderer."""
    renderer = compile_renderer(scratch)
    jobs = []
    for file in files:
        jobs += [widths.get(file.name, UNLISTED_WIDTH), file, scratch / f"{file.stem}.png"]
    run(renderer, *jobs)


def put_marks_on_buttons(files, scratch):
    """A white mark is seen on the button it is made for."""
    button = scratch / f"{MARK_BUTTON}.png"
    for file in files:
        if file.stem.startswith(MARK_PREFIX):
            picture = scratch / f"{file.stem}.png"
            run(
                "convert",
                button,
                picture,
                "-gravity",
                "north",
                "-geometry",
                MARK_OFFSET,
                "-composite",
                "-set",
                "label",
                file.stem,
                picture,
            )


def family_row(members, title, row, typeface):
    """One family's tiles, each as big as its biggest picture and none scaled, under a title."""
    tile_width, tile_height = max_size(members)
    geometry = f"{tile_width}x{tile_height}+{TILE_GAP[0]}+{TILE_GAP[1]}>"
    labels = ["-font", typeface, "-pointsize", LABEL_POINTS, "-fill", INK_TEXT]
    tiles = row.with_suffix(".tiles.png")
    run(
        "montage",
        *labels,
        "-background",
        BACKDROP,
        "-label",
        "%t",
        *members,
        "-tile",
        f"{tiles_per_row(tile_width)}x",
        "-geometry",
        geometry,
        tiles,
    )
    heading = ["-font", typeface, "-pointsize", TITLE_POINTS, "-fill", INK_TEXT]
    run(
        "convert",
        tiles,
        "-background",
        BACKDROP,
        *heading,
        "label:" + title,
        "+swap",
        "-gravity",
        "west",
        "-append",
        row,
    )


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent.parent / "assets"
    sheet = Path(sys.argv[2]) if len(sys.argv) > 2 else HERE.parent.parent / "docs/ui_sheet.png"
    files = sorted((assets / "ui").glob("*.svg"))
    typeface = font()
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        render_all(files, natural_widths(assets), scratch)
        put_marks_on_buttons(files, scratch)
        rows = []
        for index, (title, pattern) in enumerate(FAMILIES):
            members = [
                scratch / f"{file.stem}.png" for file in files if re.fullmatch(pattern, file.stem)
            ]
            if members:
                rows.append(scratch / f"row{index}.png")
                family_row(members, title, rows[-1], typeface)
        run(
            "convert",
            "-background",
            BACKDROP,
            *rows,
            "-gravity",
            "north",
            "-splice",
            ROW_GAP,
            "-gravity",
            "west",
            "-append",
            "-bordercolor",
            BACKDROP,
            "-border",
            SHEET_MARGIN,
            "+repage",
            "-depth",
            "8",
            sheet,
        )
    print(f"sheet written to {sheet}")


if __name__ == "__main__":
    main()
