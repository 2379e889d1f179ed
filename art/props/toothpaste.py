"""A tube of toothpaste lying on its side: a white tube with a mint band, crimped flat at its
back end, tapering to a shoulder and a red screw cap at its nozzle.

Nodes: Toothpaste (the root, the tube resting on it) > Body (the tube, its origin at its
middle, so the game can squash it about its centre when the boy squeezes) > Cap. The tube lies
along +y, its nozzle forward."""

from kit.node import Node
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import cylinder, lathe, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="toothpaste",
    name="Toothpaste",
    kind="tray",
    good=True,
    quality=100,
    juice="#f4fffd",
    view=View(yaw=60, pitch=20),
)

RADIUS = 0.13
LENGTH = 0.7
TUBE, BAND, CAP, CRIMP = "f4fbff", "5fd6c0", "ff5a5a", "e6f0f5"
# Along the tube, from its crimped back (0) to the shoulder (LENGTH): (radius, distance).
PROFILE = [
    (0.0, 0.0),
    (RADIUS * 0.55, 0.0),
    (RADIUS * 0.85, 0.12),
    (RADIUS, 0.3),
    (RADIUS, LENGTH - 0.08),
    (RADIUS * 0.6, LENGTH - 0.01),
    (0.05, LENGTH),
    (0.0, LENGTH),
]
BAND_FROM, BAND_TO = 0.36, 0.5
# The tube's own frame stands it up along z; lying down turns z to +y.
LIE_DOWN = (-90, 0, 0)


def tube():
    body = lathe(PROFILE, TUBE, Surface.GLOSSY, segments=18, smooth=24)
    band = lathe(
        [(0, BAND_FROM), (RADIUS + 0.006, BAND_FROM), (RADIUS + 0.006, BAND_TO), (0, BAND_TO)],
        BAND,
        Surface.MATTE,
        segments=18,
    )
    crimp = rounded_box((0, 0, 0.02), (RADIUS * 2.3, 0.03, 0.08), CRIMP, bevel=0.012)
    return [body, band, crimp]


def cap():
    return [cylinder((0, 0, LENGTH), 0.06, 0.1, CAP, Surface.GLOSSY, bevel=0.015, segments=14)]


def build():
    # Laid down, the tube runs along +y from its back; its middle goes to the Body's origin.
    middle = (0, -(LENGTH + 0.1) / 2, 0)
    body = Node("Body", move(tube(), middle, LIE_DOWN), location=(0, 0, RADIUS))
    body.add(Node("Cap", move(cap(), middle, LIE_DOWN)))
    root = Node("Toothpaste")
    root.add(body)
    return root
