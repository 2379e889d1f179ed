"""The blender: a glossy pink base with a dial, a glass jar with a handle, blades and a lid.
The juice inside is white, so the game tints it, and its height is its node's scale.

Nodes: Blender (the root, standing on the table) > Base > Dial (turns about its own z);
Base > Jar > Juice, Blades, Lid; and the empties Jar > Mouth (where fruit drops in, under the
lid) and Jar > Spout (where the juice pours out)."""

from kit.drinkware import liquid, vessel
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


def build():
    root = Node("Blender")
    root.add(base()).add(jar())
    return root
