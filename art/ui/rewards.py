"""The daily reward's pictures, one family: the day tiles (waiting, the big last day, claimed,
and the gold ring round the one to claim now), and gold that grows with the streak, from a few
coins to a stack, a heap and a full sack. The tiles are sliced like the fruit card, so any size
keeps its corners. Flat coins are seen from a little above, as ellipses with a thick rim;
upright coins are the coin icon's own face. Every coin picture shares the 160-unit frame of the
large icons, its gold standing on a soft shadow near the frame's foot."""

from svg_kit import Drawing, Picture, button, ellipse, rect, shine, sparkle, star
from svg_kit import Pen, gloss, ground_shadow, toy
from palette import GOLD, GOLD_DEEP, WHITE, Tone
from icons import EMBOSS, GLOW, LARGE, coin
from play_marks import CARD_BORDER, CARD_SIZE

# The day tiles: a pale lilac day, the warm gold of the last day, and the faded claimed one.
DAY = Tone(face="#E4D6FF", top="#F3EDFF", lip="#B59CEB")
LAST_DAY = Tone(face="#FFE08A", top="#FFF1C2", lip="#EFA93A")
CLAIMED = Tone(face="#D8CEDF", top="#E6DEEB", lip="#ABA0B6")
TILE_GLOSS = (36, 20, 152, 30)
# The ring round the tile to claim: a soft glow, then the gold line, in a frame this large.
RING_SIZE = 256
RING_BORDER = (88, 88, 88, 88)
RING_INSET = 30
RING_RADIUS = 62
RING_GLOWS = ((54, 0.2), (36, 0.38))
RING_WIDTH = 18

# A flat coin: how squashed its face looks from above, and how thick its rim is, as shares of
# its radius.
FLAT = 0.42
RIM = 0.32
# Each coin of a stack sits this much of its radius above the one below, and a little aside.
STACK_STEP = 0.36
STACK_SWAY = (0, 2.5, -1.5, 2, -2.5, 1, -1)
# The sack's cloth and the cord round its neck.
SACK = Tone(face="#B87A4A", top="#D89A62", lip="#8A5230")
CORD = Tone(face="#9A6BF2", top="#B896FF", lip="#7247CC")


def tile(name, note, tone):
    d = Drawing(CARD_SIZE, CARD_SIZE, note)
    button(d, 14, 10, 196, 186, 40, tone, rim=8, lip=14, drop=8, shine_opacity=0)
    # The gloss stays within the top slice, so a tall tile does not stretch it.
    gloss(d, *TILE_GLOSS)
    return Picture(name, d, CARD_BORDER)


def ring():
    d = Drawing(RING_SIZE, RING_SIZE, "The gold ring round the day to claim, glowing outward.")
    side = RING_SIZE - 2 * RING_INSET
    outline = rect(RING_INSET, RING_INSET, side, side, RING_RADIUS)
    for width, opacity in RING_GLOWS:
        d.add(outline.svg(stroke=GLOW, width=width, stroke_opacity=opacity))
    d.add(outline.svg(stroke=GOLD.face, width=RING_WIDTH))
    return Picture("day_ring", d, RING_BORDER)


def picture(name, note, draw):
    d = Drawing(LARGE, LARGE, note)
    draw(d)
    return Picture(name, d)


def flat_coin(d, cx, cy, r):
    """One coin lying flat: its rim below, its face with a ring and a glint on top."""
    rim = r * RIM
    ry = r * FLAT
    d.add(ellipse(cx, cy + rim, r, ry).svg(fill=GOLD.lip))
    d.add(rect(cx - r, cy, 2 * r, rim).svg(fill=GOLD.lip))
    d.add(ellipse(cx, cy, r, ry).svg(fill=d.vertical(GOLD.top, GOLD.face)))
    d.add(ellipse(cx, cy, r * 0.74, ry * 0.7).svg(stroke=GOLD_DEEP, width=r * 0.1))
    shine(d, cx - r * 0.42, cy - ry * 0.35, r * 0.2, ry * 0.16, -12)


def stack(d, cx, foot, r, count):
    """Coins piled straight up from `foot`, the lowest first, each a little off the last."""
    for index in range(count):
        sway = STACK_SWAY[index % len(STACK_SWAY)]
        flat_coin(d, cx + sway, foot - index * r * STACK_STEP, r)


def upright_coin(d, cx, cy, r):
    """A coin standing on its edge, facing us: the coin icon's face at another size."""
    coin(d, cx, cy, r)


def twinkles(d, places):
    for (cx, cy), size in places:
        d.add(sparkle(cx, cy, size).svg(fill=WHITE))


def few_coins(d):
    ground_shadow(d, 80, 138, 58, 9)
    stack(d, 62, 124, 30, 3)
    upright_coin(d, 108, 104, 30)
    twinkles(d, (((34, 58), 14), ((128, 52), 11)))


def coin_stacks(d):
    ground_shadow(d, 80, 140, 66, 9)
    stack(d, 52, 126, 28, 6)
    stack(d, 102, 128, 28, 4)
    upright_coin(d, 84, 116, 24)
    twinkles(d, (((26, 40), 14), ((134, 62), 12)))


def coin_heap(d):
    """A mound of flat coins, widest at the foot, with two standing up in it."""
    ground_shadow(d, 80, 142, 70, 10)
    rows = ((128, (28, 56, 84, 112, 132)), (114, (40, 68, 96, 122)), (100, (52, 80, 108)))
    for foot, places in rows:
        for cx in places:
            flat_coin(d, cx, foot, 20)
    upright_coin(d, 66, 76, 24)
    upright_coin(d, 100, 70, 26)
    flat_coin(d, 82, 92, 20)
    twinkles(d, (((28, 70), 14), ((136, 46), 13), ((84, 30), 10)))


def sack(d):
    """A full cloth sack tied with a purple cord, a coin on its front, gold spilling at its foot."""
    ground_shadow(d, 80, 144, 68, 9)
    body = (
        Pen(56, 52)
        .cubic(20, 70, 16, 136, 50, 140)
        .line(110, 140)
        .cubic(144, 136, 140, 70, 104, 52)
        .close()
        .shape()
    )
    toy(d, body, SACK, lip=6)
    neck = Pen(62, 56).quad(58, 40, 44, 26)
    for left in (44, 61, 78, 95):
        neck.quad(left + 8.5, 16, left + 17, 26)
    neck = neck.quad(102, 40, 98, 56).close().shape()
    toy(d, neck, SACK, lip=3)
    toy(d, rect(56, 48, 48, 12, 6), CORD, lip=3)
    shine(d, 44, 84, 6, 16, 16, opacity=0.35)
    d.add(ellipse(80, 98, 24, 24).svg(fill=GOLD.lip))
    d.add(ellipse(80, 96, 24, 24).svg(fill=d.vertical(GOLD.top, GOLD.face)))
    toy(d, star(80, 96, 13, 6.5), EMBOSS, lip=2)
    for cx, foot in ((32, 140), (128, 138), (114, 146)):
        flat_coin(d, cx, foot, 15)
    twinkles(d, (((26, 48), 13), ((138, 40), 12)))


def pictures():
    return [
        tile("day_tile", "A day of the daily reward: a pale lilac tile.", DAY),
        tile("day_tile_last", "The last, biggest day: a warm gold tile.", LAST_DAY),
        tile("day_tile_claimed", "A day already claimed: a faded tile.", CLAIMED),
        ring(),
        picture("reward_coins_few", "A few coins: a little stack and one standing.", few_coins),
        picture("reward_coins_stack", "Two stacks of coins and one standing.", coin_stacks),
        picture("reward_coins_heap", "A heap of coins with two standing in it.", coin_heap),
        picture("reward_coins_sack", "A full sack of coins tied with a cord.", sack),
    ]
