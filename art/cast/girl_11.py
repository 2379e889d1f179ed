"""Snow day: a long camel coat with buttons, a thick red scarf, a braid over the shoulder,
dark leggings and boots."""

from figure import clothes, hair, weights
from figure.outfit import Outfit, hair as hair_piece

COAT = "e0a060"


def make(wearer, head):
    c = wearer.hair
    plait = hair.braid(c, [(0.3, 0.2, -0.25), (0.38, -0.05, -0.6), (0.36, -0.15, -0.95)], 0.11)
    return [
        *hair_piece([hair.cap(c), hair.hairline(c)] + hair.swept_fringe(c) + plait, wearer, 1850),
        clothes.top(wearer, COAT, hem=1.15, loose=0.07, rule=weights.coat, triangles=900),
        *clothes.sleeves(wearer, COAT, "b87a3e"),
        clothes.scarf("ff5f6d", "ffd6d8"),
        clothes.buttons("8a5a34", [(0, -0.34, z) for z in (2.45, 2.2, 1.95, 1.7, 1.45)]),
        *clothes.trousers(wearer, "3a3440", None, radii=(0.2, 0.15, 0.13), waist=False),
        *clothes.shoes(color="6a4a3a", sole="3a2a24", boot=0.45),
    ]


OUTFIT = Outfit(11, "Winter coat", make)
