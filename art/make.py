"""Makes the props' models, card pictures and catalogue, and a contact sheet of the pictures.

    make.py models [ID ...]   models/props/ID.glb for the ids (all without ids), then
                              data/props.json
    make.py icons [ID ...]    icons/ID.png from the models
    make.py catalogue         data/props.json alone
    make.py sheet [PNG]       every card picture on one sheet (default docs/props_sheet.png)

Blender runs headless, several at once, each on a share of the ids and of the processor. The
same scripts give the same files each time."""

import subprocess
import sys
from pathlib import Path

from catalogue import catalogue, prop_ids, write_catalogue
from kit import headless

ART = Path(__file__).resolve().parent
ROOT = ART.parent
ASSETS = ROOT / "assets"
SHEET = ROOT / "docs" / "props_sheet.png"


def run_blender(script, ids, threads):
    return headless.run(ART / script, [str(ASSETS), *ids], threads, ("model ", "icon "),
                        f"{script} failed on {' '.join(ids)}")


def in_parallel(script, ids):
    headless.shared(ids, lambda batch, threads: run_blender(script, batch, threads))


def chosen(ids):
    known = prop_ids()
    unknown = [i for i in ids if i not in known]
    if unknown:
        raise SystemExit(f"unknown props: {', '.join(unknown)}")
    return ids or known


def sheet(path):
    """A contact sheet of every card picture in catalogue order, on the cards' cream."""
    pictures = [str(ASSETS / entry["icon"]) for entry in catalogue()["props"]]
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        [
            "montage",
            *pictures,
            "-tile",
            "8x",
            "-geometry",
            "128x128+4+4",
            "-background",
            "#FFF1DC",
            "-label",
            "",
            # No dates in the file, so an unchanged sheet gives the same bytes.
            "-define",
            "png:exclude-chunks=date,time",
            str(path),
        ],
        check=True,
    )
    print(f"sheet {path}")


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    action, rest = arguments[0], arguments[1:]
    if action == "models":
        in_parallel("models.py", chosen(rest))
        print(f"catalogue {write_catalogue(ASSETS)}")
    elif action == "icons":
        in_parallel("icons.py", chosen(rest))
    elif action == "catalogue":
        print(f"catalogue {write_catalogue(ASSETS)}")
    elif action == "sheet":
        sheet(rest[0] if rest else SHEET)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
