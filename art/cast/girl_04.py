"""Training: a high ponytail, a purple tracksuit with a zip and white stripes, running
shoes."""

from figure import clothes, hair
from figure.outfit import Outfit, hair as hair_piece

SUIT, TRIM = "9a6bf2", "ffffff"


def make(wearer, head):
    c = wearer.hair
    tail = hair.tail(c, (0, 0.3, 0.5), [(0, 0.55, 0.62), (0, 0.72, 0.3), (0, 0.7, -0.2),
                                        (0, 0.62, -0.55)], [0.14, 0.15, 0.14, 0.1, 0.03])
    tie = hair.tie("2cc4b4", (0, 0.42, 0.56), 0.1, (-60, 0, 0), 0.045)
    pants = clothes.trousers(wearer, SUIT, TRIM, waist=False)
    clothes.side_stripes(pants[0], TRIM)
    return [
        *hair_piece([hair.cap(c), hair.hairline(c)] + hair.swept_fringe(c) + tail, wearer, 1800,
                    [tie]),
        clothes.top(wearer, SUIT, loose=0.02),
        *clothes.sleeves(wearer, SUIT, TRIM),
        clothes.collar(SUIT, 0.15, 0.06, 2.86),
        clothes.zip_line(TRIM),
        *pants,
        *clothes.shoes(color="ffd23c", sole="ffffff", laces="9a6bf2"),
    ]


OUTFIT = Outfit(4, "Tracksuit", make)
