"""The small table of the yes-or-no drink: a round-cornered mint top on a fat pink pedestal and
a round foot. The game raises it out of the floor in front of the big table and lowers it back,
so its origin is the middle of its top and the rest hangs below: at height zero it is wholly
under the floor, at the top's height its foot stands on it.

Nodes: SideTable (the root, the middle of the top surface)."""

from kit.node import Node
from kit.prop import Prop, View
from kit.shapes import cylinder, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="side_table",
    name="Side Table",
    kind="tray",
    good=True,
    quality=100,
    juice="#8fe2d2",
    view=View(pitch=18, zoom=1.1),
)

# Wide along the screen (the model's y, which the game turns to screen width), shallow in depth.
TOP_SIZE = (0.8, 1.1, 0.14)
HEIGHT = 1.9
TOP, TRIM, POST, FOOT = "8fe2d2", "6fd0c0", "ff9c9c", "ff7f8c"


def build():
    top = rounded_box((0, 0, -TOP_SIZE[2] / 2), TOP_SIZE, TOP, Surface.GLOSSY, bevel=0.05, step=0.3)
    trim_size = (TOP_SIZE[0] - 0.12, TOP_SIZE[1] - 0.12, 0.08)
    trim = rounded_box((0, 0, -TOP_SIZE[2] - 0.03), trim_size, TRIM, bevel=0.03, step=0.4)
    post = cylinder((0, 0, -HEIGHT + 0.1), 0.16, HEIGHT - 0.25, POST, Surface.GLOSSY, bevel=0.04)
    foot = cylinder((0, 0, -HEIGHT), 0.5, 0.12, FOOT, Surface.GLOSSY, bevel=0.05, segments=24)
    return Node("SideTable", [top, trim, post, foot])
