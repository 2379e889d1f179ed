"""A covered tray: a pink serving tray under a cream dome with a knob. The dome is its own node,
so a game lifts it to show what waits underneath.

Nodes: Tray (the root, standing on the table) > Cover (its origin on the tray's floor), Slot
(an empty where the hidden prop stands)."""

from kit.drinkware import vessel
from kit.node import Node
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, lathe, torus
from kit.surface import Surface

PROP = Prop(
    id="tray",
    name="Covered Tray",
    kind="tray",
    good=True,
    quality=100,
    juice="#ffffff",
    view=View(pitch=16),
)

TRAY, DOME, TRIM = "ff9aa2", "fff6ea", "ff7f8c"
PLATE = [
    (0, 0),
    (0.36, 0),
    (0.4, 0.008),
    (0.44, 0.035),
    (0.455, 0.05),
    (0.445, 0.06),
    (0.4, 0.045),
    (0.38, 0.035),
    (0, 0.035),
]
FLOOR = 0.035
# The dome, drawn as a bowl and turned over: its rim is the bowl's lip.
DOME_BOWL = [(0.03, 0.0), (0.16, 0.016), (0.27, 0.075), (0.345, 0.19), (0.37, 0.3), (0.372, 0.34)]
DOME_HEIGHT = DOME_BOWL[-1][1]


def cover():
    shell = vessel(DOME_BOWL, 0.014, 0.014, DOME, Surface.GLOSSY, segments=32, occlusion=1.0)
    dome = move([shell], (0, 0, DOME_HEIGHT + 0.006), rotation=(180, 0, 0))
    rim = torus((0, 0, 0.012), 0.372, 0.012, TRIM, Surface.GLOSSY, segments=32, ring_segments=6)
    stem = lathe([(0, 0), (0.03, 0), (0.022, 0.04), (0, 0.04)], TRIM, Surface.GLOSSY, segments=12)
    knob = ellipsoid((0, 0, 0.07), (0.055, 0.055, 0.045), TRIM, Surface.GLOSSY, segments=12)
    top = move([stem, knob], (0, 0, DOME_HEIGHT))
    return Node("Cover", dome + [rim] + top, location=(0, 0, FLOOR))


def build():
    root = Node("Tray", [lathe(PLATE, TRAY, Surface.GLOSSY, segments=32)])
    root.add(cover())
    root.add(Node("Slot", location=(0, 0, FLOOR)))
    return root
