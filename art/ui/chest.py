"""The win screen's chest in parts, one family: the pieces its two clips move. Every part is
drawn in the same 160-unit frame as the chest icons, so stacked on one rectangle they make the
chest, closed or open:

    glow (behind), open lid, inside, coins, closed lid, body (in front)

The closed lid hides the inside and the coins; opening hides it and shows the open lid, the
inside and the coins as they jump out, over a glow that swells behind."""

from svg_kit import Drawing, Picture, circle, polar, rect, rounded_polygon, shine, sparkle
from svg_kit import ground_shadow, toy
from palette import GOLD, GOLD_DEEP, WHITE, WOOD
from icons import CHEST_INSIDE, GLOW, LARGE, lock_plate

CENTRE = LARGE / 2
# The glow's rays: how many, how long, how wide at the rim (degrees).
RAYS = 12
RAY_LENGTH = 78
RAY_SPREAD = 9
# Rings of the glow, from the rim in, with their opacity.
GLOW_RINGS = ((76, 0.12), (60, 0.2), (44, 0.32), (28, 0.5))


def part(name, note, draw):
    d = Drawing(LARGE, LARGE, note)
    draw(d)
    return Picture(name, d)


def glow(d):
    for index in range(RAYS):
        middle = index * 360 / RAYS
        points = [
            (CENTRE, CENTRE),
            polar(CENTRE, CENTRE, RAY_LENGTH, middle - RAY_SPREAD),
            polar(CENTRE, CENTRE, RAY_LENGTH, middle + RAY_SPREAD),
        ]
        d.add(rounded_polygon(points, 3).svg(fill=GLOW, opacity=0.35))
    for radius, opacity in GLOW_RINGS:
        d.add(circle(CENTRE, CENTRE, radius).svg(fill=GLOW, opacity=opacity))
    for (cx, cy), size in zip(((30, 40), (132, 34), (124, 118), (36, 122)), (20, 16, 14, 12)):
        d.add(sparkle(cx, cy, size).svg(fill=WHITE))


def lid_open(d):
    """The lid thrown back, standing behind the body, its dark inside towards us."""
    toy(d, rounded_polygon([(22, 66), (138, 66), (130, 14), (30, 14)], 14), WOOD, lip=0)
    d.add(
        rounded_polygon([(32, 62), (128, 62), (122, 24), (38, 24)], 10).svg(
            fill=d.vertical(CHEST_INSIDE, WOOD.lip)
        )
    )


def inside(d):
    d.add(rect(24, 68, 112, 14, 7).svg(fill=CHEST_INSIDE))


def coins(d):
    for cx, cy in ((46, 70), (66, 62), (90, 60), (112, 68), (78, 72), (56, 74), (100, 74)):
        toy(d, circle(cx, cy, 11), GOLD, lip=3)
        d.add(circle(cx, cy, 6).svg(stroke=GOLD_DEEP, width=2.5, stroke_opacity=0.7))


def lid_closed(d):
    toy(d, rect(18, 32, 124, 50, 22), WOOD, lip=5)
    for x in (34, 114):
        toy(d, rect(x, 32, 12, 50, 3), GOLD, lip=3)
    shine(d, 44, 42, 10, 4, 0)


def body(d):
    ground_shadow(d, 80, 148, 62, 7)
    toy(d, rect(20, 78, 120, 62, 10), WOOD, lip=6)
    for x in (34, 114):
        toy(d, rect(x, 78, 12, 62, 3), GOLD, lip=3)
    toy(d, rect(16, 76, 128, 10, 5), GOLD, lip=3)
    lock_plate(d, 80, 76)


def pictures():
    return [
        part("chest_glow", "The opened chest's glow: soft rings, rays and twinkles.", glow),
        part("chest_lid_open", "The chest's lid thrown open, behind the body.", lid_open),
        part("chest_inside", "The dark inside of the open chest, along its rim.", inside),
        part("chest_coins", "The gold heaped in the open chest.", coins),
        part("chest_lid_closed", "The chest's shut lid, over the body's top.", lid_closed),
        part("chest_body", "The chest's body, its band and lock, in front.", body),
    ]
