"""A covered tray: a pink serving tray under a cream dome with a knob. The dome is its own node,
so a game lifts it to show what waits underneath; it is sized to hide the biggest fruit (0.45
across) standing on the plate.

Nodes: Tray (the root, standing on the table) > Cover (its origin on the tray's floor, in the
middle), Slot (an empty on the floor, in the middle: where the hidden prop stands; a fruit,
centred on its own origin, goes half its height above it).

Clips: "Idle" (the dome settling on the plate with a small rock, as the tray is set down),
"Covered" (the dome at rest), "Open" (the dome lifts off the plate and swings back over the
tray's back lip, its opening to the front, in half a second) and "Opened" (it lies there)."""

import numpy as np

from kit.clips import Clip, Move, keyed, pivoted, still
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
# The plate: a flat floor out to the dome's rim, then a rolled lip.
PLATE = [
    (0, 0),
    (0.42, 0),
    (0.465, 0.01),
    (0.51, 0.04),
    (0.528, 0.058),
    (0.516, 0.07),
    (0.465, 0.052),
    (0.44, 0.04),
    (0, 0.04),
]
FLOOR = 0.04
LIP = (0.51, 0.07)  # the lip's top, (radius, height): where the open dome lies
LIP_FROM = 0.45  # the radius where the lip begins to rise from the floor
# The dome, drawn as a bowl and turned over: its rim is the bowl's lip. Inside it stands 0.5
# high and 0.83 across at the rim, room for a fruit of 0.45.
DOME_BOWL = [
    (0.035, 0.0),
    (0.19, 0.02),
    (0.31, 0.085),
    (0.39, 0.2),
    (0.425, 0.33),
    (0.43, 0.46),
    (0.43, 0.52),
]
DOME_WALL = 0.015
DOME_HEIGHT = DOME_BOWL[-1][1]
RIM, RIM_TUBE = DOME_BOWL[-1][0], 0.013
SEGMENTS = 32


def cover():
    # The cover neither takes nor casts baked shade: the plate it lifts off must not keep the
    # dark of having been covered, nor the dome's inside the dark of the closed space.
    shell = vessel(
        DOME_BOWL, DOME_WALL, DOME_WALL, DOME, Surface.GLOSSY, segments=SEGMENTS, occlusion=0
    )
    dome = move([shell], (0, 0, DOME_HEIGHT + 0.006), rotation=(180, 0, 0))
    rim = torus(
        (0, 0, RIM_TUBE),
        RIM,
        RIM_TUBE,
        TRIM,
        Surface.GLOSSY,
        segments=SEGMENTS,
        ring_segments=6,
        occlusion=0,
    )
    stem = lathe(
        [(0, 0), (0.034, 0), (0.025, 0.045), (0, 0.045)],
        TRIM,
        Surface.GLOSSY,
        segments=12,
        occlusion=0,
    )
    knob = ellipsoid(
        (0, 0, 0.08), (0.062, 0.062, 0.05), TRIM, Surface.GLOSSY, segments=12, occlusion=0
    )
    top = move([stem, knob], (0, 0, DOME_HEIGHT))
    return Node("Cover", dome + [rim] + top, location=(0, 0, FLOOR))


# Settling, in seconds: the dome rocks on its rim, back then forward, smaller each time
# (degrees; back is negative, the top going to +y, away from the front).
SETTLE_LENGTH = 0.6
ROCK = [(0, 0), (0.1, -2.2), (0.24, 1.3), (0.37, -0.6), (0.5, 0.2), (0.6, 0)]

# Opening, in seconds: the dome lifts straight off the plate, swings back about its back rim
# past lying open, and bounces to rest on the tray's back lip, its opening to the front. It
# first dips forward a little as it is taken up, the move's anticipation.
OPEN_LENGTH = 0.5
OPEN_TILT = -100
TILT_KEYS = [(0, 0), (0.08, 4), (0.16, -18), (0.36, -110), (0.43, OPEN_TILT + 3), (0.5, OPEN_TILT)]
# The back rim (the point the dome swings about) in the cover's space, and where it goes: up
# clear of the fruit, then onto the lip.
BACK_RIM = np.array([0, RIM, RIM_TUBE])
ON_LIP = np.array([0, LIP[0], LIP[1] + RIM_TUBE - FLOOR]) - BACK_RIM
RIM_KEYS = [
    (0, np.zeros(3)),
    (0.16, np.array([0, 0.02, 0.17])),
    (0.36, ON_LIP + np.array([0, 0, 0.012])),
    (0.43, ON_LIP),
    (0.5, ON_LIP),
]


def rocked(tilt):
    """The dome tipped by `tilt` degrees about x, rocking on the edge of its rim it leans to."""
    edge = (0, RIM if tilt < 0 else -RIM, 0)
    turn = (tilt, 0, 0)
    return Move(offset=tuple(pivoted(edge, turn)), turn=turn)


def swung(tilt, rim_offset):
    """The dome tipped by `tilt` degrees about its back rim, that rim moved by `rim_offset`."""
    turn = (tilt, 0, 0)
    return Move(offset=tuple(rim_offset + pivoted(BACK_RIM, turn)), turn=turn)


def settling(t):
    return {"Cover": rocked(keyed(t, ROCK))}


def opening(t):
    return {"Cover": swung(keyed(t, TILT_KEYS), keyed(t, RIM_KEYS))}


def clips():
    return [
        still("Covered", Cover=Move()),
        Clip("Idle", SETTLE_LENGTH, settling),
        Clip("Open", OPEN_LENGTH, opening),
        still("Opened", Cover=opening(OPEN_LENGTH)["Cover"]),
    ]


def plate():
    """The plate, its rolled lip in the trim's colour, so the rim reads against the floor."""
    part = lathe(PLATE, TRAY, Surface.GLOSSY, segments=SEGMENTS)
    radius = np.hypot(part.vertices[:, 0], part.vertices[:, 1])
    return part.tint(TRIM, radius > LIP_FROM)


def build():
    root = Node("Tray", [plate()])
    root.add(cover())
    root.add(Node("Slot", location=(0, 0, FLOOR)))
    root.clips = clips()
    return root
