"""In the kitchen: a tall chef's hat, hair in a low bun, a white jacket, a pink apron."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

APRON, TIE = "ff8fa3", "ffffff"


def make(wearer, head):
    c = wearer.hair
    return [
        *hair_piece([hair.cap(c)] + hair.swept_fringe(c) + hair.bun(c, (0, 0.5, -0.12), 0.8),
                    wearer, 1700),
        on_head(headwear.chef_hat()),
        clothes.top(wearer, "fbf7f0"),
        *clothes.sleeves(wearer, "fbf7f0", "e8e0d4"),
        clothes.collar("fbf7f0", 0.15, 0.06, 2.86),
        clothes.apron(APRON, TIE),
        *clothes.trousers(wearer, "4a4a5a", None),
        *clothes.shoes(color="ffffff", sole="4a4a5a", laces=None, flat=True),
    ]


OUTFIT = Outfit(7, "Chef", make)
