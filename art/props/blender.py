"""The blender: a glossy pink base with a dial, a glass jar with a handle, blades and a lid.
The juice inside is white, so the game tints it, and its height is its node's scale.

Nodes: Blender (the root, standing on the table) > Base > Dial (turns about its own z);
Base > Jar > Juice, Blades, Lid; and the empties Jar > Mouth (where fruit drops in, under the
lid) and Jar > Spout (where the juice pours out).

Clips: "Idle" (an empty jar at rest), "Blending" (the dial turns on, the blades spin up, the jar
and lid shiver while the juice rises to full, then all settles), "Full" (a full jar at rest,
held until the pour) and "Pouring" (the whole blender tips its spout, on its -x side opposite
the handle, down past level while the juice runs out, then rights itself)."""

import numpy as np

from kit.clips import Clip, Move, keyed, pivoted, ramp, still
from kit.drinkware import EMPTY_LEVEL, filled, liquid, vessel
from kit.node import Node
from kit.prop import Prop, View
from kit.shapes import cylinder, ellipsoid, lathe, rounded_box, tube
from kit.surface import Surface

PROP = Prop(
    id="blender",
    name="Blender",
    kind="blender",
    good=True,
    quality=100,
    juice="#ff7fa0",
    view=View(yaw=-15, pitch=10, tints={"Juice": "#ff7fa0"}),
)

BODY, CREAM, POINTER, STEEL = "ff5f6d", "fffaf0", "22b5a8", "dfe4ee"
BASE = [
    (0, 0),
    (0.27, 0),
    (0.3, 0.012),
    (0.32, 0.05),
    (0.3, 0.2),
    (0.23, 0.33),
    (0.19, 0.36),
    (0, 0.36),
]
COLLAR_AT, COLLAR_HEIGHT = 0.35, 0.065
# The jar, in its own space from the collar up.
JAR_AT = COLLAR_AT + COLLAR_HEIGHT
JAR = [(0.16, 0.0), (0.2, 0.016), (0.24, 0.27), (0.284, 0.61)]
JAR_WALL, JAR_FLOOR, FULL = 0.012, 0.04, 0.52
LIP = JAR[-1][1]
DIAL_AT = (0, -0.285, 0.17)
# The dial leans back a little, facing the player and the light.
DIAL_TILT = 78


def base():
    body = lathe(BASE, BODY, Surface.GLOSSY, segments=28, smooth=18)
    collar = cylinder(
        (0, 0, COLLAR_AT), 0.21, COLLAR_HEIGHT, CREAM, Surface.GLOSSY, bevel=0.015, segments=28
    )
    node = Node("Base", [body, collar])
    face = cylinder((0, 0, 0), 0.09, 0.045, CREAM, Surface.GLOSSY, bevel=0.015, segments=18)
    mark = rounded_box(
        (0, 0.035, 0.047),
        (0.022, 0.07, 0.012),
        POINTER,
        Surface.GLOSSY,
        bevel=0.005,
        step=0.1,
        occlusion=0.2,
    )
    node.add(Node("Dial", [face, mark], location=DIAL_AT, rotation=(DIAL_TILT, 0, 0)))
    return node


def blades():
    hub = cylinder((0, 0, 0), 0.03, 0.04, STEEL, Surface.GLOSSY, bevel=0.01, segments=12)
    arms = [
        rounded_box(
            (0, 0, 0.03),
            (0.2, 0.04, 0.012),
            STEEL,
            Surface.GLOSSY,
            bevel=0.005,
            step=0.2,
            occlusion=0.5,
        )
    ]
    arms.append(
        rounded_box(
            (0, 0, 0.038),
            (0.04, 0.18, 0.012),
            STEEL,
            Surface.GLOSSY,
            bevel=0.005,
            step=0.2,
            occlusion=0.5,
        )
    )
    return Node("Blades", [hub] + arms, location=(0, 0, JAR_FLOOR))


def jar():
    glass = vessel(JAR, JAR_WALL, JAR_FLOOR, segments=28)
    handle = tube(
        [(0.25, 0, 0.56), (0.42, 0, 0.53), (0.42, 0, 0.3), (0.38, 0, 0.18), (0.21, 0, 0.12)],
        0.04,
        CREAM,
        Surface.GLOSSY,
        segments=10,
        samples=16,
    )
    node = Node("Jar", [glass, handle], location=(0, 0, JAR_AT))
    juice = liquid(JAR, JAR_WALL, JAR_FLOOR, FULL, "ffffff", Surface.GLOSSY, segments=28)
    node.add(Node("Juice", [juice], location=(0, 0, JAR_FLOOR)))
    node.add(blades())
    lid = cylinder((0, 0, -0.012), 0.3, 0.07, BODY, Surface.GLOSSY, bevel=0.02, segments=28)
    plug = lathe([(0, -0.05), (0.27, -0.05), (0.275, 0)], BODY, Surface.GLOSSY, segments=28)
    cap = cylinder((0, 0, 0.05), 0.09, 0.07, CREAM, Surface.GLOSSY, bevel=0.02, segments=18)
    knob = ellipsoid((0, 0, 0.125), (0.05, 0.05, 0.02), CREAM, Surface.GLOSSY, segments=10)
    node.add(Node("Lid", [lid, plug, cap, knob], location=(0, 0, LIP)))
    node.add(Node("Mouth", location=(0, 0, LIP - 0.05)))
    node.add(Node("Spout", location=(-JAR[-1][0], 0, LIP)))
    return node


# Blending, in seconds: the dial clicks on, the blades spin up, the juice rises from nothing
# to full within the first second (the fruit inside vanishes at 1.0), the motor winds down.
BLEND_LENGTH = 1.8
# The dial's turn (degrees about its own axis): a flick past "on", back to it, off at the end.
DIAL = [(0, 0), (0.1, -125), (0.2, -110), (1.5, -110), (1.72, 0)]
SPIN_UP, SPIN_DOWN, SPIN_SPEED = (0.04, 0.3), (1.3, 1.72), 1500  # degrees a second
BLADE_SYMMETRY = 90  # the blades are a cross
SHIVER_ON, SHIVER_OFF = (0.06, 0.24), (1.3, 1.65)
JUICE_RISE = (0.08, 0.92)
# The shiver (degrees, units): the jar shaking ten or so times a second, the lid rattling on
# it, the base buzzing; no faster than a quarter of the keys' rate, so the keys can show it.
JAR_SHAKE, JAR_JOLT, LID_SHAKE, LID_HOP, BASE_BUZZ = 1.8, 0.005, 2.8, 0.008, 0.003
SLOSH = 0.025

# Pouring, in seconds (the game lifts the whole blender toward the cup meanwhile): the
# blender leans back a little, tips its spout down over the cup (past full tilt, then back to
# it by 1.3 s), holds while the stream runs (1.3 to 2.9 s), gives two shakes for the last
# drops, and rights itself with a small rock. Tilt in degrees, spout side down.
POUR_LENGTH = 3.5
TILT = 105
TILT_KEYS = [
    (0, 0),
    (0.3, -8),
    (1.05, 111),
    (1.3, TILT),
    (2.45, TILT),
    (2.55, 110),
    (2.65, 101),
    (2.75, 109),
    (2.9, TILT),
    (3.35, -6),
    (3.5, 0),
]
# It tips about a point on its spout's side, halfway up, and reaches a little toward the cup,
# so the spout swings out over it.
TILT_PIVOT, REACH = (-0.3, 0, 0.6), (-0.1, 0, 0)
POUR_OUT = (1.25, 2.85)


def juice_at(level):
    return filled(JAR, JAR_WALL, JAR_FLOOR, FULL, level)


def shake(t, hertz, phase=0.0):
    """A wobble of two close frequencies, so the shiver does not read as a plain beat."""
    return 0.6 * np.sin(2 * np.pi * hertz * t + phase) + 0.4 * np.sin(
        2 * np.pi * hertz * 1.37 * t + 2.1 * phase + 1.0
    )


def spin_speed(t):
    return SPIN_SPEED * (ramp(t, *SPIN_UP) - ramp(t, *SPIN_DOWN))


def turned(t, steps=240):
    """Degrees the blades have turned by t at their speed, summed from the start."""
    at = np.linspace(0, t, steps)
    speeds = spin_speed(at)
    return float(np.sum((speeds[1:] + speeds[:-1]) / 2 * np.diff(at)))


def spun(t):
    """The blades' turn, brought to stop square (a whole number of quarter turns: they look
    the same as at rest), so the still clips after it hold them where they stopped."""
    whole = turned(BLEND_LENGTH)
    return turned(t) * round(whole / BLADE_SYMMETRY) * BLADE_SYMMETRY / whole


def blending(t):
    shiver = ramp(t, *SHIVER_ON) - ramp(t, *SHIVER_OFF)
    dial = keyed(t, DIAL)
    level = ramp(t, *JUICE_RISE) * (1 + SLOSH * shiver * shake(t, 3.1))
    jar_turn = (JAR_SHAKE * shiver * shake(t, 8), JAR_SHAKE * shiver * shake(t, 9.5, 1.7), 0)
    jar_jolt = (JAR_JOLT * shiver * shake(t, 10, 0.6), JAR_JOLT * shiver * shake(t, 9, 2.4), 0)
    lid_turn = (LID_SHAKE * shiver * shake(t, 10, 0.9), LID_SHAKE * shiver * shake(t, 8, 2.9), 0)
    lid_hop = LID_HOP * shiver * abs(shake(t, 9, 0.3))
    buzz = BASE_BUZZ * shiver * shake(t, 10.5, 1.1)
    return {
        "Base": Move(offset=(buzz, -buzz, 0)),
        "Dial": Move(turn=(0, 0, dial)),
        "Jar": Move(offset=jar_jolt, turn=jar_turn),
        "Lid": Move(offset=(0, 0, lid_hop), turn=lid_turn),
        "Blades": Move(turn=(0, 0, spun(t))),
        "Juice": juice_at(level),
    }


def pouring(t):
    tilt = keyed(t, TILT_KEYS)
    turn = (0, -tilt, 0)
    reach = np.asarray(REACH) * np.clip(tilt / TILT, 0, 1)
    level = 1 - ramp(t, *POUR_OUT)
    juice = juice_at(level)
    if level >= EMPTY_LEVEL:
        # The juice runs toward the spout as it drains: its surface stays where the full one
        # was, its width the full one's.
        juice = Move(offset=(0, 0, (1 - level) * (FULL - JAR_FLOOR)), scale=(1, 1, level))
    return {
        "Base": Move(offset=reach + pivoted(TILT_PIVOT, turn), turn=turn),
        "Juice": juice,
    }


def clips():
    return [
        still("Full", Juice=juice_at(1)),
        still("Idle", Juice=juice_at(0)),
        Clip("Blending", BLEND_LENGTH, blending),
        Clip("Pouring", POUR_LENGTH, pouring),
    ]


def build():
    root = Node("Blender")
    root.add(base()).add(jar())
    root.clips = clips()
    return root
