"""Checks the characters as the game will read them:

    check.py ASSETS_FOLDER

Each model has the named nodes the game uses, a face with every feeling, materials named by
surface kind and its head textures beside it; each animator graph has a clip in the model
for every state and declares every parameter its transitions test, and it holds every state,
trigger and bool the game asks of that character; every outfit has its card. Prints one line a
problem and exits 1 if there is any."""

import json
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from figure.feelings import FEELINGS  # noqa: E402
from figure.graphs import ASKED, COMMON_ASKED  # noqa: E402
from figure.gltf import read  # noqa: E402

SURFACES = {"Matte", "Skin", "Hair", "Glossy", "Glass", "Flat", "Ink"}
PLACES = ["HandLeft", "HandRight", "HoldLeft", "HoldRight", "Mouth", "HeadTop", "EarLeft",
          "EarRight", "Body", "Face", "Hands"]
OUTFITS = {"girl": list(range(12)), "boy": [201], "father": [0]}
BLINDFOLDED = ("girl", "boy")
# The whole cast: the models, their textures and the cards.
BUDGET = 8 * 1024 * 1024


def png_size(path):
    data = path.read_bytes()[:26]
    return struct.unpack(">II", data[16:24]), data[25:26]


def model_problems(folder, name):
    path = folder / "models" / "cast" / f"{name}.glb"
    if not path.exists():
        return [f"{path}: missing"]
    gltf, _ = read(path)
    problems = []
    nodes = {n.get("name") for n in gltf["nodes"]}
    wanted = PLACES + [f"Outfit_{i}" for i in OUTFITS[name]]
    wanted += ["Blindfold"] if name in BLINDFOLDED else []
    problems += [f"{path.name}: no node {n}" for n in wanted if n not in nodes]
    face = next((m for m in gltf["meshes"] if m["name"] == "Face"), None)
    names = face.get("extras", {}).get("targetNames", []) if face else []
    if names != list(FEELINGS):
        problems.append(f"{path.name}: the face's morphs are {names}")
    for m in gltf["materials"]:
        if m["name"] not in SURFACES:
            problems.append(f"{path.name}: material {m['name']} is not a surface kind")
    for image in gltf.get("images", []):
        if not (path.parent / image["uri"]).exists():
            problems.append(f"{path.name}: texture {image['uri']} is missing")
    return problems


def graph_problems(folder, name):
    path = folder / "data" / "animators" / f"{name}.json"
    if not path.exists():
        return [f"{path}: missing"]
    graph = json.loads(path.read_text())
    model = folder / graph["model"]
    gltf, _ = read(model)
    clips = {a["name"] for a in gltf.get("animations", [])}
    kinds = {p["name"]: p["type"] for p in graph["parameters"]}
    problems = []
    for layer in graph["layers"]:
        states = {s["name"] for s in layer["states"]}
        for s in layer["states"]:
            if s["clip"] not in clips:
                problems.append(f"{path.name}: state {s['name']} plays {s['clip']}, not in "
                                f"{model.name}")
        for t in layer["transitions"]:
            for end in (t["from"], t["to"]):
                if end != "*" and end not in states:
                    problems.append(f"{path.name}: a transition names no state {end}")
            for w in t.get("when", []):
                p = w if isinstance(w, str) else w["parameter"]
                if p not in kinds:
                    problems.append(f"{path.name}: a transition tests no parameter {p}")
    states = {s["name"] for layer in graph["layers"] for s in layer["states"]}
    asked = {k: COMMON_ASKED[k] + ASKED[name][k] for k in COMMON_ASKED}
    problems += [f"{path.name}: no state {s}" for s in asked["states"] if s not in states]
    problems += [f"{path.name}: no trigger {t}" for t in asked["triggers"]
                 if kinds.get(t) != "trigger"]
    problems += [f"{path.name}: no bool {b}" for b in asked["bools"] if kinds.get(b) != "bool"]
    return problems


def card_problems(folder):
    problems = []
    for name in ("girl", "boy"):
        for i in OUTFITS[name]:
            path = folder / "icons" / "skins" / f"skin_{i}.png"
            if not path.exists():
                problems.append(f"{path}: missing")
            elif png_size(path) != ((256, 256), b"\x06"):
                problems.append(f"{path}: not a 256 square picture with alpha")
    return problems


def size_problems(folder):
    files = list((folder / "models" / "cast").glob("*")) + list(
        (folder / "icons" / "skins").glob("*.png"))
    total = sum(f.stat().st_size for f in files)
    return [f"the cast takes {total} bytes, over {BUDGET}"] if total > BUDGET else []


def main(folder):
    folder = Path(folder)
    problems = []
    for name in OUTFITS:
        problems += model_problems(folder, name) + graph_problems(folder, name)
    problems += card_problems(folder) + size_problems(folder)
    for p in problems:
        print(p)
    print(f"cast check: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
