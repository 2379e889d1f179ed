"""Makes the props' models, card pictures and catalogue, and a contact sheet of the pictures.

    make.py models [ID ...]   models/props/ID.glb for the ids (all without ids), then
                              data/props.json
    make.py icons [ID ...]    icons/ID.png from the models
    make.py catalogue         data/props.json alone
    make.py sheet [PNG]       every card picture on one sheet (default docs/props_sheet.png)

Blender runs headless, several at once, each on a share of the ids and of the processor. The
same scripts give the same files each time."""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from catalogue import catalogue, prop_ids, write_catalogue

ART = Path(__file__).resolve().parent
ROOT = ART.parent
ASSETS = ROOT / "assets"
SHEET = ROOT / "docs" / "props_sheet.png"
# Blender takes the first python3.11 on PATH and needs the system one, which has numpy.
BLENDER_ENV = dict(os.environ, PATH="/usr/bin:" + os.environ.get("PATH", ""))


def run_blender(script, ids, threads):
    command = [
        "blender",
        "-b",
        "--factory-startup",
        "--python-exit-code",
        "1",
        "-t",
        str(threads),
        "-P",
        str(ART / script),
        "--",
        str(ASSETS),
        *ids,
    ]
    done = subprocess.run(command, env=BLENDER_ENV, capture_output=True, text=True)
    report = [line for line in done.stdout.splitlines() if line.startswith(("model ", "icon "))]
    if done.returncode != 0:
        sys.stderr.write(done.stdout[-4000:] + done.stderr[-4000:])
        raise RuntimeError(f"{script} failed on {' '.join(ids)}")
    return report


def in_parallel(script, ids):
    cores = os.cpu_count() or 4
    jobs = max(1, min(len(ids), cores // 2))
    batches = [ids[i::jobs] for i in range(jobs)]
    with ThreadPoolExecutor(jobs) as pool:
        for report in pool.map(
            lambda batch: run_blender(script, batch, max(1, cores // jobs)), batches
        ):
            print("\n".join(report))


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
