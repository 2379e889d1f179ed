"""A gift: a red cube wrapped with a yellow ribbon both ways under a big bow."""

from kit.node import Node
from kit.part import standing
from kit.prop import Prop, View
from kit.shapes import bow, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="gift_box",
    name="Red Gift",
    kind="gift",
    good=True,
    quality=90,
    juice="#ff5277",
    view=View(yaw=-25, pitch=18),
)

SIDE, HEIGHT, LID_HEIGHT = 0.4, 0.32, 0.1
PAPER, LID, RIBBON = "ff5277", "ff7592", "ffd23a"
RIBBON_WIDTH = 0.08


def build():
    box = rounded_box((0, 0, HEIGHT / 2), (SIDE, SIDE, HEIGHT), PAPER, bevel=0.03, step=0.08)
    # The lid overlaps the box's top a little, as a real lid sits over it.
    lid_z = HEIGHT + LID_HEIGHT / 2 - 0.02
    lid_size = (SIDE + 0.04, SIDE + 0.04, LID_HEIGHT)
    lid = rounded_box((0, 0, lid_z), lid_size, LID, bevel=0.03, step=0.08)
    bands = []
    # One band each way round the box, and round the wider lid.
    for along_x in (False, True):
        for z, side, tall in (
            (HEIGHT / 2, SIDE + 0.012, HEIGHT + 0.006),
            (lid_z, SIDE + 0.052, LID_HEIGHT + 0.008),
        ):
            size = (side, RIBBON_WIDTH, tall) if along_x else (RIBBON_WIDTH, side, tall)
            bands.append(
                rounded_box(
                    (0, 0, z), size, RIBBON, Surface.GLOSSY, bevel=0.012, step=0.08, occlusion=0.4
                )
            )
    top = HEIGHT + LID_HEIGHT - 0.02
    return Node("GiftBox", standing([box, lid] + bands + bow((0, 0, top + 0.02), 0.3, RIBBON)))
