"""Winter in town: a knitted beanie with a pompom over loose hair, a teal parka with a
fur-trimmed hood, dark leggings and brown boots."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

PARKA, FUR = "3fa38f", "f4ead8"


def make(wearer, head):
    c = wearer.hair
    return [
        *hair_piece([hair.cap(c)] + hair.straight_fringe(c) + hair.falls(c, 1.15), wearer, 1700),
        on_head(headwear.beanie("e8505b", "f7f0e6", "fff4ec")),
        clothes.top(wearer, PARKA, hem=1.5, loose=0.07),
        *clothes.sleeves(wearer, PARKA, FUR),
        clothes.hood(FUR, 2.86),
        clothes.zip_line("f4ead8", 1.55, 2.8, 0.33),
        *clothes.trousers(wearer, "4a3a5a", None, radii=(0.2, 0.15, 0.13), waist=False),
        *clothes.shoes(color="a0643c", sole="5a3424", boot=0.42),
    ]


OUTFIT = Outfit(1, "Parka", make)
