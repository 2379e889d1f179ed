"""Pictures drawn from the characters' files inside headless Blender:

    blender -b --python-exit-code 1 -P art/figure/pictures.py -- ASSETS icons
    blender -b --python-exit-code 1 -P art/figure/pictures.py -- ASSETS sheet PNG

`icons` writes a shop card of every outfit (icons/skins/skin_ID.png: the head and the torso,
256 square, on a clear background); `sheet` a contact sheet of the cast, their feelings,
outfits and key poses, to check them by eye."""

import importlib
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))
sys.path.insert(0, str(ART / "cast"))

from kit import blender, png  # noqa: E402
from figure.feelings import SHOWN  # noqa: E402
from figure.picture import Scene  # noqa: E402
from figure.posed import Model  # noqa: E402

CAST = Path("models/cast")
CARD = 256
# The card shows the figure from the waist up; the box is padded by this share.
WAIST = 1.95
PADDING = 0.08
SHARED = ["Body", "Face", "Hands"]
BACKDROP = (0.8, 0.93, 0.89)


def outfits_of(name):
    return [importlib.import_module(o).OUTFIT for o in importlib.import_module(name).OUTFITS]


def card(model, scene, outfit_node, path):
    drawn = model.draw("idle", 0.6, SHARED + [outfit_node], {"Smile": 0.7})
    turn = 14.0
    scene.clear()
    scene.add(drawn, turn=turn)
    points = np.concatenate([d.vertices for d in drawn])
    a = np.radians(turn)
    points = points @ np.array([[np.cos(a), np.sin(a), 0], [-np.sin(a), np.cos(a), 0],
                                [0, 0, 1]])
    upper = points[points[:, 2] > WAIST]
    low, high = upper.min(axis=0), upper.max(axis=0)
    size = max(high[0] - low[0], high[2] - low[2]) * (1 + 2 * PADDING)
    centre = ((low[0] + high[0]) / 2, 0, max((low[2] + high[2]) / 2, WAIST + size / 2 - 0.05))
    scene.render(path, centre, size, (CARD, CARD), None, pitch=4, samples=32)


def icons(assets):
    folder = Path(assets) / "icons" / "skins"
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("girl", "boy"):
        model = Model(Path(assets) / CAST / f"{name}.glb")
        scene = Scene(model.path.parent)
        for outfit in outfits_of(name):
            path = folder / f"skin_{outfit.id}.png"
            card(model, scene, f"Outfit_{outfit.id}", path)
            print(f"icon {path}")


def cell(scene, model, path, outfit, clip=None, time=0.0, weights=None, swap=None,
         framing="full", turn=12.0):
    """One picture of the sheet; without a clip the figure stands at rest, blindfold off."""
    scene.clear()
    shown = SHARED + [outfit] + (["Blindfold"] if clip else [])
    scene.add(model.draw(clip, time, shown, weights), turn=turn, swap=swap)
    if framing == "face":
        scene.render(path, (0, 0, 3.45), 1.6, (220, 220), BACKDROP, pitch=4)
    elif framing == "low":
        scene.render(path, (-1.5, 0, 1.0), 4.6, (220, 300), BACKDROP, pitch=22)
    else:
        scene.render(path, (0, 0, 2.3), 4.9, (220, 300), BACKDROP, yaw=0, pitch=6)


def montage(files, path, columns, labels):
    args = []
    for f, label in zip(files, labels):
        args += ["-label", label, str(f)]
    subprocess.run(["montage", *args, "-tile", f"{columns}x", "-geometry", "+3+3",
                    "-pointsize", "13", "-background", "#FFF1DC", str(path)], check=True)


def sheet(assets, out):
    cast = {n: Model(Path(assets) / CAST / f"{n}.glb") for n in ("girl", "boy", "father")}
    scene = Scene(cast["girl"].path.parent)
    work = Path(tempfile.mkdtemp())
    rows = []

    def row(cells, columns, label):
        files, labels = [], []
        for k, (who, outfit, caption, kw) in enumerate(cells):
            f = work / f"{label}_{k}.png"
            cell(scene, cast[who], f, outfit, **kw)
            files.append(f)
            labels.append(caption)
        path = work / f"{label}.png"
        montage(files, path, columns, labels)
        rows.append(path)

    hot = {"girl_head.png": "girl_head_hot.png", "boy_head.png": "boy_head_hot.png"}
    row([("girl", "Outfit_0", "girl", dict(clip="idle", time=0.5)),
         ("boy", "Outfit_201", "boy", dict(clip="idle", time=1.5)),
         ("father", "Outfit_0", "father", dict(clip="father_watch", time=0.3, turn=0)),
         ("girl", "Outfit_0", "home wave", dict(clip="home_wave", time=0.4)),
         ("girl", "Outfit_0", "happy jump", dict(clip="happy", time=0.45)),
         ("girl", "Outfit_0", "drink", dict(clip="drink", time=1.8)),
         ("girl", "Outfit_0", "blind guess", dict(clip="blind_point_right", time=0.9)),
         ("boy", "Outfit_201", "hold two", dict(clip="hold_two", time=0.2)),
         ("girl", "Outfit_0", "sofa kiss", dict(clip="sofa_kiss", time=0.5)),
         ("boy", "Outfit_201", "squeeze", dict(clip="squeeze", time=0.75)),
         ("girl", "Outfit_0", "spicy", dict(clip="react_spicy", time=0.5, swap=hot)),
         ("boy", "Outfit_201", "caked", dict(clip="caked", time=0.8,
                                             swap={"boy_head.png": "boy_head_icecream.png"})),
         ("girl", "Outfit_0", "sick", dict(clip="react_very_bad", time=1.1)),
         ("father", "Outfit_0", "caught you", dict(clip="father_caught", time=0.5, turn=0)),
         ("girl", "Outfit_0", "asleep", dict(clip="lie_sleep", time=0.0, turn=60,
                                            framing="low")),
         ("girl", "Outfit_0", "what?!", dict(clip="wake_angry", time=1.2, turn=50,
                                             framing="low"))],
        8, "poses")
    for who, outfit in (("girl", "Outfit_0"), ("boy", "Outfit_201")):
        faces = [(who, outfit, "neutral", dict(framing="face"))]
        for name in SHOWN:
            swap = hot if name == "Spicy" else None
            faces.append((who, outfit, name, dict(framing="face", weights={name: 1.0},
                                                  swap=swap)))
        row(faces, 13, f"faces_{who}")
    row([("girl", f"Outfit_{o.id}", f"{o.id} {o.name}", dict(clip="idle", time=0.5))
         for o in outfits_of("girl")] + [("boy", "Outfit_201", "201 Hoodie",
                                           dict(clip="idle", time=0.5))], 13, "outfits")
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["convert", *map(str, rows), "-background", "#FFF1DC", "-gravity", "center",
                    "-append", str(out)], check=True)
    png.drop_notes(out)
    print(f"sheet {out}")


def main(arguments):
    assets, action, *rest = arguments
    blender.reset()
    if action == "icons":
        icons(assets)
    elif action == "sheet":
        sheet(assets, rest[0])
    else:
        raise SystemExit(f"unknown action {action}")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
