"""Cosy: a pink hoodie with the hood up and cat ears on it, soft joggers, slip-ons."""

from kit.shapes import rounded_box
from figure import clothes, hair, headwear, weights
from figure.outfit import Outfit, hair as hair_piece, on_head
from figure.piece import Piece

HOODIE, INNER = "ff9ac4", "ffd6e8"


def make(wearer, head):
    c = wearer.hair
    pocket = rounded_box((0, -0.27, 2.02), (0.44, 0.09, 0.24), INNER, bevel=0.045)
    return [
        *hair_piece(hair.swept_fringe(c) + [hair.hairline(c)], wearer, 1100),
        on_head(headwear.cat_hood(HOODIE, INNER)),
        clothes.top(wearer, HOODIE, loose=0.03),
        *clothes.sleeves(wearer, HOODIE, INNER),
        clothes.band(INNER, 0.37, 0.05, 1.78),
        Piece([pocket], weights.torso),
        *clothes.trousers(wearer, "f0e6ff", "d8c8f5", waist=False),
        *clothes.shoes(color="ffffff", sole="ff9ac4", laces=None, flat=True),
    ]


OUTFIT = Outfit(5, "Cat hoodie", make)
