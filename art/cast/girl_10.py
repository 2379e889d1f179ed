"""Game day: a red cap, a short ponytail out of the back, a white jersey with a star,
blue shorts, long socks and sneakers."""

from kit.curves import star
from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

RED, BLUE = "ff6b72", "3f8cf0"


def make(wearer, head):
    c = wearer.hair
    tail = hair.tail(c, (0, 0.42, 0.1), [(0, 0.62, 0.0), (0, 0.66, -0.3), (0, 0.6, -0.48)],
                     [0.1, 0.13, 0.11, 0.03])
    return [
        *hair_piece([hair.cap(c)] + hair.straight_fringe(c) + tail, wearer, 1600),
        on_head(headwear.cap(RED, RED)),
        clothes.top(wearer, "ffffff"),
        *clothes.sleeves(wearer, "ffffff", end=0.36),
        clothes.collar(RED, 0.15, 0.04, 2.86),
        clothes.badge(star(5, 0.3), BLUE, (0, -0.28, 2.45), 0.14),
        *clothes.trousers(wearer, BLUE, "ffffff", end=1.3, waist=False),
        clothes.bare_legs(wearer, top=1.5, bottom=0.3),
        *clothes.shoes(color="ffffff", sole=RED, laces=RED),
    ]


OUTFIT = Outfit(10, "Sporty", make)
