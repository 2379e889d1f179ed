"""Bedtime: pyjamas with white piping and buttons, a messy bun, a sleep mask pushed up on
the forehead, fluffy slippers."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

PYJAMA, PIPING = "a8d8ff", "ffffff"


def make(wearer, head):
    c = wearer.hair
    top = clothes.top(wearer, PYJAMA, loose=0.02)
    pants = clothes.trousers(wearer, PYJAMA, PIPING, waist=False, radii=(0.22, 0.18, 0.16))
    return [
        *hair_piece([hair.cap(c)] + hair.swept_fringe(c) + hair.falls(c, 0.8)
                    + hair.bun(c, (0.05, 0.25, 0.74), 0.95), wearer, 1950),
        on_head(headwear.sleep_mask(head)),
        top,
        *clothes.sleeves(wearer, PYJAMA, PIPING),
        clothes.collar(PIPING, 0.16, 0.05, 2.85),
        clothes.buttons("ffffff", [(0, -0.3, z) for z in (2.6, 2.35, 2.1)]),
        *pants,
        *clothes.shoes(color="ffd6e8", sole="ffb3c1", laces=None),
    ]


OUTFIT = Outfit(9, "Pyjamas", make)
