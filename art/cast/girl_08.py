"""Party time: long flowing hair with a bow on a band, a pink dress with puffed sleeves and
a tulle skirt, golden shoes and hoops."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

DRESS, SKIRT = "ff7eb6", "ffa8d2"


def make(wearer, head):
    c = wearer.hair
    return [
        *hair_piece([hair.cap(c), hair.hairline(c)] + hair.swept_fringe(c)
                    + hair.falls(c, 1.4, 1.25), wearer, 1950),
        on_head(headwear.bow_band("ffd23c", "ff5f9e") + headwear.earrings()),
        clothes.top(wearer, DRESS, hem=2.0),
        *clothes.sleeves(wearer, DRESS, end=0.3, puff=1.35),
        clothes.skirt(SKIRT, waist=2.05, hem=1.42, flare=0.72, ruffle=0.09),
        clothes.band("ffd23c", 0.36, 0.035, 2.03),
        clothes.bare_legs(wearer),
        *clothes.shoes(color="ffd23c", sole="e0a020", laces=None, flat=True, skin=wearer.skin),
    ]


OUTFIT = Outfit(8, "Party dress", make)
