"""Summer: a wide straw sun hat with a pink ribbon over long hair, a sundress with cap
sleeves, bare legs and sandals."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

DRESS = "ffb3c1"


def make(wearer, head):
    c = wearer.hair
    return [
        *hair_piece([hair.cap(c), hair.hairline(c)] + hair.swept_fringe(c)
                    + hair.falls(c, 1.35, 1.1), wearer, 1950),
        on_head(headwear.sun_hat("f3d58a", "ff8a9a")),
        clothes.top(wearer, DRESS, hem=2.0),
        *clothes.sleeves(wearer, DRESS, end=0.16, puff=1.05),
        clothes.skirt(DRESS, waist=2.05, hem=1.3, flare=0.6, ruffle=0.05),
        clothes.band("ffffff", 0.36, 0.035, 2.02),
        clothes.bare_legs(wearer),
        *clothes.shoes(color="c98b50", sole="8a5a34", laces=None, flat=True, skin=wearer.skin),
    ]


OUTFIT = Outfit(2, "Sundress", make)
