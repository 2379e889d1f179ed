"""Playtime: two pigtails with red ties, a striped t-shirt, denim dungarees and sneakers."""

from figure import clothes, hair
from figure.outfit import Outfit, hair as hair_piece

SHIRT, STRIPE, DENIM = "ffffff", "ff6b72", "5b8fd6"


def make(wearer, head):
    c = wearer.hair
    tails = []
    ties = []
    for s in (-1, 1):
        path = [(s * 0.62, 0.16, 0.0), (s * 0.68, 0.12, -0.35), (s * 0.6, 0.08, -0.62)]
        tails += hair.tail(c, (s * 0.42, 0.12, 0.22), path, [0.11, 0.14, 0.12, 0.04])
        ties.append(hair.tie(STRIPE, (s * 0.5, 0.14, 0.14), 0.08, (0, s * 60, 0), 0.04))
    shirt = clothes.striped_top(wearer, SHIRT, STRIPE, 0.11, 0.45, 2.5, 2.8)
    return [
        *hair_piece([hair.cap(c)] + hair.straight_fringe(c) + tails, wearer, 1850, ties),
        shirt,
        *clothes.sleeves(wearer, SHIRT, end=0.38),
        clothes.collar(STRIPE, 0.14, 0.035, 2.87),
        clothes.bib(DENIM, DENIM),
        *clothes.trousers(wearer, DENIM, "8fb8ea"),
        *clothes.shoes(color="ffffff", sole="ff6b72", laces="ff6b72"),
    ]


OUTFIT = Outfit(3, "Dungarees", make)
