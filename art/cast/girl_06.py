"""Paris: a red beret over a bob, a navy-striped top with a red neckerchief, black
cropped trousers and red flats."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

RED, NAVY = "e0424f", "2e3f7a"


def make(wearer, head):
    c = wearer.hair
    top = clothes.striped_top(wearer, "ffffff", NAVY, 0.12, 0.45, 1.9, 2.75)
    sleeves = clothes.sleeves(wearer, NAVY, "ffffff")
    return [
        *hair_piece([hair.cap(c)] + hair.straight_fringe(c) + hair.bob(c), wearer, 1700),
        on_head(headwear.beret(RED)),
        top,
        *sleeves,
        clothes.collar(RED, 0.16, 0.06, 2.84),
        *clothes.trousers(wearer, "3a3440", None, end=0.55),
        *clothes.shoes(color=RED, sole="3a3440", laces=None, flat=True, skin=wearer.skin),
    ]


OUTFIT = Outfit(6, "Beret", make)
