"""A gift: a tall blue box with white polka dots, tied with a pink ribbon and bow."""

import numpy as np

from kit.node import Node
from kit.part import standing
from kit.prop import Prop, View
from kit.shapes import bow, disc, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="gift_dots",
    name="Blue Gift",
    kind="gift",
    good=True,
    quality=85,
    juice="#4fa8f7",
    view=View(yaw=20, pitch=16),
)

WIDTH, HEIGHT, LID_HEIGHT = 0.32, 0.42, 0.09
PAPER, LID, DOT, RIBBON = "4fa8f7", "6fbaff", "ffffff", "ff6b9a"
RIBBON_WIDTH = 0.07
# Dot places on each side, as shares of the side's width and height.
DOTS = [(0.22, 0.25), (0.78, 0.2), (0.22, 0.78), (0.78, 0.72), (0.5, 0.5)]


def dots():
    found = []
    half = WIDTH / 2 + 0.001
    for k in range(4):
        a = k * np.pi / 2
        normal = np.array([np.sin(a), -np.cos(a), 0])
        across = np.array([np.cos(a), np.sin(a), 0])
        for u, v in DOTS:
            if abs(u - 0.5) < 0.1:
                continue  # the ribbon runs down the middle
            centre = normal * half + across * (u - 0.5) * WIDTH + (0, 0, 0.03 + v * (HEIGHT - 0.1))
            found.append(disc(centre, normal, 0.022, DOT))
    return found


def build():
    box = rounded_box((0, 0, HEIGHT / 2), (WIDTH, WIDTH, HEIGHT), PAPER, bevel=0.025, step=0.08)
    lid_z = HEIGHT + LID_HEIGHT / 2 - 0.02
    lid = rounded_box(
        (0, 0, lid_z), (WIDTH + 0.04, WIDTH + 0.04, LID_HEIGHT), LID, bevel=0.025, step=0.08
    )
    bands = [
        rounded_box(
            (0, 0, HEIGHT / 2),
            (RIBBON_WIDTH, WIDTH + 0.012, HEIGHT + 0.006),
            RIBBON,
            Surface.GLOSSY,
            bevel=0.012,
            step=0.1,
            occlusion=0.4,
        ),
        rounded_box(
            (0, 0, lid_z),
            (RIBBON_WIDTH, WIDTH + 0.052, LID_HEIGHT + 0.008),
            RIBBON,
            Surface.GLOSSY,
            bevel=0.012,
            step=0.1,
            occlusion=0.4,
        ),
    ]
    top = HEIGHT + LID_HEIGHT - 0.02
    return Node(
        "GiftDots", standing([box, lid] + bands + dots() + bow((0, 0, top + 0.02), 0.26, RIBBON))
    )
