"""The pieces of a game's own layer: the fruit card of the card bar (a white tile with a soft
lip, sliced so any size keeps its corners) and the turn dots (the turn being played is a gold
ring, a turn still to come a pale disc; a finished turn shows the green tick badge)."""

from svg_kit import Drawing, Picture, button, circle
from palette import CREAM, GOLD, SILVER, WHITE

CARD_SIZE = 224
CARD_BORDER = (56, 64, 56, 56)
DOT_SIZE = 96


def card():
    d = Drawing(CARD_SIZE, CARD_SIZE, "A fruit card: a white tile over a cream lip.")
    button(d, 14, 10, 196, 186, 40, CREAM, rim=0, lip=14, drop=8, shine_opacity=0)
    return Picture("card", d, CARD_BORDER)


def dot_playing():
    d = Drawing(DOT_SIZE, DOT_SIZE, "The turn being played: a gold ring with a white hole.")
    button(d, 14, 10, 68, 68, 34, GOLD, rim=6, lip=6, drop=4)
    d.add(circle(48, 44, 15).svg(fill=WHITE))
    return Picture("dot_playing", d)


def dot_waiting():
    d = Drawing(DOT_SIZE, DOT_SIZE, "A turn still to come: a pale silver disc.")
    button(d, 14, 10, 68, 68, 34, SILVER, rim=6, lip=6, drop=4, shine_opacity=0)
    return Picture("dot_waiting", d)


def pictures():
    return [card(), dot_playing(), dot_waiting()]
