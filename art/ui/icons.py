"""The interface's icons, one family: toy objects (coin, gift, shirt, shop, sofa, chest, key,
star, heart, trophy, lock, video), white marks that sit on coloured buttons (gear, arrows, play,
close, music, speaker, vibration, spin), small badges, the round yes and no buttons, the bonus
boxes with their marker, and the window's icon.

Objects are drawn in the toy material (a gradient face over a darker lip, a glint); marks are
white over a faint plum lip so they read as pressed into any button."""

import math

from svg_kit import (
    Drawing,
    Piece,
    Picture,
    Pen,
    arc_line,
    button,
    circle,
    circle_outline,
    ellipse,
    ground_shadow,
    heart,
    mark,
    path,
    polar,
    polyline,
    rect,
    rounded_polygon,
    rounded_polygon_outline,
    rounded_rect_outline,
    shine,
    sparkle,
    star,
    sticker,
    stroked_toy,
    toy,
    toy_group,
)
from palette import (
    BLUE,
    BLUSH,
    GLASS,
    GOLD,
    GOLD_DEEP,
    GOLD_PALE,
    GREEN,
    HEART_RED,
    INK,
    LILAC,
    PINK,
    PURPLE,
    RED,
    SILVER,
    SKIN,
    TEAL,
    Tone,
    WHITE,
    WOOD,
    WOOD_DARK,
    YELLOW,
)

SMALL = 128
LARGE = 160
BADGE = 96
ROUND_BUTTON = 200

# The raised star on a coin or a cup.
EMBOSS = Tone(face="#FFE14D", top=GOLD_PALE, lip="#E0860E")
# The bright red of a notification.
ALERT = HEART_RED
# The awning's white stripes.
AWNING_WHITE = Tone(face="#FFFFFF", top="#FFFFFF", lip="#E6D3D8")
BUILDING = Tone(face="#FFF1DC", top="#FFFFFF", lip="#E8C49A")
CHEST_INSIDE = "#5A2A18"
GLOW = "#FFF3B0"

# Widths of the white marks' strokes, so every mark has the same weight.
MARK_STROKE = 22
THIN_MARK_STROKE = 10


def icon(name, size, note, draw, height=None):
    d = Drawing(size, height or size, note)
    draw(d)
    return Picture(name, d)


# ---------------------------------------------------------------------------------------------
# Objects


def coin(d, cx=64, cy=60, r=54):
    toy(d, circle(cx, cy, r), GOLD, lip=r * 0.14)
    d.add(circle(cx, cy, r * 0.78).svg(stroke=GOLD_DEEP, width=r * 0.09, stroke_opacity=0.7))
    toy(d, star(cx, cy + 1, r * 0.52, r * 0.26), EMBOSS, lip=r * 0.07)
    shine(d, cx - r * 0.48, cy - r * 0.5, r * 0.2, r * 0.1, -40)


def gift(d):
    ground_shadow(d, 80, 146, 56, 8)
    loop = dict(rx=24, ry=15)
    for cx, turn in ((58, 28), (102, -28)):
        toy(d, ellipse(cx, 38, **loop).turned(turn, cx, 38), YELLOW, lip=5)
        d.add(ellipse(cx, 40, 11, 6).turned(turn, cx, 40).svg(fill=YELLOW.lip))
    toy(d, rect(32, 76, 96, 62, 12), RED, lip=8)
    toy(d, rect(68, 76, 24, 62, 4), YELLOW, lip=8)
    toy(d, rect(22, 54, 116, 30, 12), RED, lip=6)
    toy(d, rect(66, 54, 28, 30, 5), YELLOW, lip=6)
    toy(d, circle(80, 50, 11), YELLOW, lip=4)
    shine(d, 40, 62, 10, 4, 0)
    shine(d, 44, 92, 5, 12, 0, opacity=0.35)


def shirt(d):
    ground_shadow(d, 80, 148, 50, 7)
    hook = Pen(80, 38).line(80, 28).quad(80, 16, 90, 16).quad(98, 16, 98, 24)
    d.add(hook.shape().svg(stroke=SILVER.lip, width=7))
    collar = [polar(80, 30, 20, 240 - step * 20) for step in range(7)]
    outline = [
        (36, 40),
        (12, 76),
        (32, 94),
        (44, 84),
        (44, 140),
        (116, 140),
        (116, 84),
        (128, 94),
        (148, 76),
        (124, 40),
    ] + collar[::-1]
    body = rounded_polygon(outline, 8)
    toy(d, body, PURPLE, lip=8)
    d.add(arc_line(80, 30, 20, 240, 120).svg(stroke=PURPLE.lip, width=6))
    toy(d, star(80, 92, 22, 11), YELLOW, lip=4)
    shine(d, 34, 58, 12, 5, -45)


def shop(d):
    ground_shadow(d, 80, 148, 60, 7)
    toy(d, rect(26, 60, 108, 82, 10), BUILDING, lip=6)
    toy(d, rect(40, 88, 30, 52, 6), TEAL, lip=4)
    d.add(circle(62, 116, 3).svg(fill=TEAL.lip))
    d.add(rect(80, 86, 42, 32, 7).svg(fill=GLASS, stroke=WHITE, width=5))
    d.add(rect(86, 92, 8, 18, 4).turned(30, 90, 101).svg(fill=WHITE, opacity=0.7))
    stripes = 5
    left, right, top, bottom = 16, 144, 42, 66
    width = (right - left) / stripes
    for index in range(stripes):
        x = left + index * width
        scallop = (
            Pen(x, top)
            .line(x + width, top)
            .line(x + width, bottom)
            .arc(width / 2, x, bottom)
            .close()
            .shape()
        )
        toy(d, scallop, RED if index % 2 == 0 else AWNING_WHITE, lip=5)
    toy(d, rect(12, 30, 136, 20, 10), RED, lip=5)
    shine(d, 34, 36, 12, 3, 0)


def sofa(d):
    ground_shadow(d, 80, 146, 64, 7)
    for x in (34, 118):
        d.add(rect(x, 130, 10, 14, 4).svg(fill=WOOD_DARK))
    toy(d, rect(30, 46, 100, 62, 20), LILAC, lip=6)
    toy(d, rect(28, 94, 104, 36, 12), LILAC, lip=6)
    d.add(polyline([(80, 98), (80, 124)]).svg(stroke=LILAC.lip, width=4))
    for x in (12, 118):
        toy(d, rect(x, 76, 30, 58, 15), LILAC, lip=6)
    toy(d, rect(44, 60, 32, 30, 9).turned(-14, 60, 75), YELLOW, lip=4)
    toy(d, heart(104, 76, 32).turned(12, 104, 76), PINK, lip=4)
    shine(d, 50, 54, 14, 4, 0)
    shine(d, 24, 84, 4, 8, 0, opacity=0.4)


def trophy(d):
    ground_shadow(d, 80, 148, 44, 6)
    toy(d, rect(46, 124, 68, 20, 7), WOOD, lip=5)
    d.add(rect(62, 130, 36, 7, 3).svg(fill=GOLD.face))
    for side in (-1, 1):
        handle = Pen(80 + side * 34, 34).cubic(
            80 + side * 70, 32, 80 + side * 66, 84, 80 + side * 22, 86
        )
        stroked_toy(d, handle.shape(), GOLD, width=11, lip=4)
    cup = (
        Pen(38, 26)
        .line(122, 26)
        .line(120, 54)
        .cubic(116, 90, 98, 100, 80, 100)
        .cubic(62, 100, 44, 90, 40, 54)
        .close()
        .shape()
    )
    toy_group(d, [rect(70, 96, 20, 24, 4), rect(58, 112, 44, 14, 6), cup], GOLD, lip=6)
    toy(d, rect(34, 20, 92, 14, 7), GOLD, lip=4)
    toy(d, star(80, 60, 20, 10), EMBOSS, lip=3)
    shine(d, 52, 50, 5, 16, 10)


def chest_body(d):
    ground_shadow(d, 80, 148, 62, 7)
    toy(d, rect(20, 76, 120, 64, 10), WOOD, lip=6)
    for x in (34, 114):
        toy(d, rect(x, 76, 12, 64, 3), GOLD, lip=3)
    d.add(polyline([(26, 108), (134, 108)]).svg(stroke=WOOD.lip, width=3, stroke_opacity=0.6))


def lock_plate(d, cx, top):
    toy(d, rect(cx - 13, top, 26, 30, 7), GOLD, lip=4)
    d.add(circle(cx, top + 11, 4.5).svg(fill=INK))
    d.add(
        rounded_polygon(
            [(cx - 2.5, top + 12), (cx + 2.5, top + 12), (cx + 4, top + 23), (cx - 4, top + 23)],
            1.5,
        ).svg(fill=INK)
    )


def chest_closed(d):
    chest_body(d)
    toy(d, rect(18, 32, 124, 50, 22), WOOD, lip=5)
    for x in (34, 114):
        toy(d, rect(x, 32, 12, 50, 3), GOLD, lip=3)
    toy(d, rect(16, 74, 128, 10, 5), GOLD, lip=3)
    lock_plate(d, 80, 70)
    shine(d, 44, 42, 10, 4, 0)


def chest_open(d):
    """The lid stands open behind, its dark inside showing; gold heaps over the rim."""
    lid = rounded_polygon([(22, 66), (138, 66), (130, 14), (30, 14)], 14)
    toy(d, lid, WOOD, lip=0)
    d.add(
        rounded_polygon([(32, 62), (128, 62), (122, 24), (38, 24)], 10).svg(
            fill=d.vertical(CHEST_INSIDE, WOOD.lip)
        )
    )
    d.add(ellipse(80, 66, 52, 26).svg(fill=GLOW, opacity=0.75))
    chest_body(d)
    d.add(rect(24, 68, 112, 14, 7).svg(fill=CHEST_INSIDE))
    for cx, cy in ((46, 70), (66, 62), (90, 60), (112, 68), (78, 72), (56, 74), (100, 74)):
        toy(d, circle(cx, cy, 11), GOLD, lip=3)
        d.add(circle(cx, cy, 6).svg(stroke=GOLD_DEEP, width=2.5, stroke_opacity=0.7))
    toy(d, rect(16, 78, 128, 10, 5), GOLD, lip=3)
    lock_plate(d, 80, 82)
    for (cx, cy), size in zip(((26, 44), (136, 36), (80, 40)), (20, 16, 14)):
        d.add(sparkle(cx, cy, size).svg(fill=WHITE))


def key(d):
    turn = -40
    pivot = (64, 64)

    def turned(shape):
        return shape.turned(turn, *pivot)

    ring = turned(circle(34, 64, 22))
    shaft = [
        turned(rect(50, 56, 70, 16, 8)),
        turned(rect(94, 66, 12, 24, 5)),
        turned(rect(109, 66, 10, 17, 5)),
    ]
    toy_group(d, shaft, GOLD, lip=5)
    stroked_toy(d, ring, GOLD, width=18, lip=5)
    shine(d, 22, 62, 4, 9, -40)


def star_icon(d):
    toy(d, star(64, 64, 58, 28, roundness=12), GOLD, lip=7)
    shine(d, 50, 40, 9, 5, -30)


def heart_icon(d):
    toy(d, heart(64, 64, 112), HEART_RED, lip=7)
    shine(d, 38, 40, 12, 7, -40)


def lock(d):
    shackle = Pen(40, 60).line(40, 44).arc(24, 88, 44).line(88, 60).shape()
    stroked_toy(d, shackle, SILVER, width=13, lip=4)
    toy(d, rect(22, 54, 84, 62, 16), GOLD, lip=7)
    d.add(circle(64, 80, 8).svg(fill=INK))
    d.add(rounded_polygon([(60, 82), (68, 82), (71, 100), (57, 100)], 2).svg(fill=INK))
    shine(d, 36, 64, 8, 4, 0)


def video(d):
    toy(d, rounded_polygon([(84, 58), (118, 40), (118, 90), (84, 72)], 7), RED, lip=6)
    toy(d, rect(10, 32, 82, 64, 16), RED, lip=6)
    d.add(rounded_polygon([(40, 48), (66, 64), (40, 80)], 5).svg(fill=WHITE))
    shine(d, 26, 42, 8, 3, 0)


# ---------------------------------------------------------------------------------------------
# White marks


def gear(d, cx=64, cy=60, outer=54, root=39, hub=17, teeth=8):
    points = []
    for tooth in range(teeth):
        middle = tooth * 360 / teeth
        points += [
            polar(cx, cy, root, middle - 14),
            polar(cx, cy, outer, middle - 10),
            polar(cx, cy, outer, middle + 10),
            polar(cx, cy, root, middle + 14),
        ]
    outline = rounded_polygon_outline(points, 6) + " " + circle_outline(cx, cy, hub)
    mark(d, [Piece(path(outline, evenodd=True))])


def back_arrow(d):
    mark(d, [Piece(polyline([(78, 28), (42, 62), (78, 96)]), MARK_STROKE + 4)])


def play(d):
    mark(d, [Piece(rounded_polygon([(40, 24), (106, 62), (40, 100)], 12))])


def close(d):
    mark(
        d,
        [
            Piece(polyline([(34, 30), (94, 90)]), MARK_STROKE),
            Piece(polyline([(94, 30), (34, 90)]), MARK_STROKE),
        ],
    )


def check_mark(cx, cy, size):
    s = size / 100
    return polyline(
        [(cx - 36 * s, cy + 2 * s), (cx - 10 * s, cy + 26 * s), (cx + 38 * s, cy - 26 * s)]
    )


def cross_mark(cx, cy, size):
    s = size / 2
    return [
        polyline([(cx - s, cy - s), (cx + s, cy + s)]),
        polyline([(cx + s, cy - s), (cx - s, cy + s)]),
    ]


def music(d):
    heads = [
        ellipse(38, 94, 18, 13).turned(-20, 38, 94),
        ellipse(94, 84, 18, 13).turned(-20, 94, 84),
    ]
    stems = [rect(46, 30, 10, 64, 3), rect(102, 20, 10, 64, 3)]
    beam = rounded_polygon([(46, 30), (112, 16), (112, 36), (46, 50)], 4)
    mark(d, [Piece(shape) for shape in [*stems, beam, *heads]])


def speaker(d):
    body = rounded_polygon([(14, 46), (38, 46), (66, 20), (66, 104), (38, 78), (14, 78)], 7)
    waves = [arc_line(70, 62, 20, 50, 130), arc_line(70, 62, 40, 45, 135)]
    mark(d, [Piece(body)] + [Piece(wave, THIN_MARK_STROKE) for wave in waves])


def vibration(d):
    phone = rounded_rect_outline(42, 14, 44, 94, 12) + " " + rounded_rect_outline(50, 26, 28, 64, 4)
    buzz = [
        polyline([(28, 38), (18, 50), (28, 62), (18, 74), (28, 86)]),
        polyline([(100, 38), (110, 50), (100, 62), (110, 74), (100, 86)]),
    ]
    mark(
        d, [Piece(path(phone, evenodd=True))] + [Piece(line, THIN_MARK_STROKE - 2) for line in buzz]
    )


def spin(d, cx=64, cy=62, r=36):
    """A turning arrow: an open ring, its head at the end pointing on round the circle."""
    start, end = 70, 290
    end_x, end_y = polar(cx, cy, r, end)
    angle = math.radians(end)
    along = (math.cos(angle), math.sin(angle))
    outward = (math.sin(angle), -math.cos(angle))
    reach, wide, back = 30, 26, 4
    base = (end_x - along[0] * back, end_y - along[1] * back)
    head = rounded_polygon(
        [
            (end_x + along[0] * reach, end_y + along[1] * reach),
            (base[0] + outward[0] * wide, base[1] + outward[1] * wide),
            (base[0] - outward[0] * wide, base[1] - outward[1] * wide),
        ],
        5,
    )
    mark(d, [Piece(arc_line(cx, cy, r, start, end, steps=24), MARK_STROKE - 2), Piece(head)])


def arrow(d, facing):
    points = [(22, 62), (82, 62), (82, 28), (140, 80), (82, 132), (82, 98), (22, 98)]
    if facing < 0:
        points = [(160 - x, y) for x, y in points]
    mark(d, [Piece(rounded_polygon(points, 12))], lip=8)


# ---------------------------------------------------------------------------------------------
# Badges, round buttons, bonus


def badge(d, tone, marks=()):
    r = 32
    button(d, 48 - r, 44 - r, 2 * r, 2 * r, r, tone, rim=7, lip=6, drop=4)
    if marks:
        mark(d, [Piece(shape, 12) for shape in marks], lip=3)


def round_choice(d, tone, marks):
    button(d, 22, 14, 156, 156, 78, tone, rim=12, lip=12, drop=6)
    mark(d, [Piece(shape, 26) for shape in marks])


BONUS_TONES = (RED, YELLOW, GREEN, BLUE, PURPLE)
BONUS_SIZE = (192, 160)


def bonus_box(tone, index):
    width, height = BONUS_SIZE
    d = Drawing(width, height, "A bonus box; the game writes its multiplier on the face.")
    button(d, 14, 10, 164, 118, 30, tone, rim=8, lip=12, drop=6)
    return Picture(f"bonus_box_{index}", d, (40, 40, 40, 40))


def bonus_marker(d):
    pointer = rounded_polygon([(22, 18), (106, 18), (64, 128)], 16)
    sticker(d, pointer, RED, rim=9, lip=8, drop=8)
    shine(d, 48, 32, 14, 5, 0)


def app_icon(d):
    button(d, 20, 20, 216, 216, 50, RED, rim=12, lip=0, drop=0, shine_opacity=0)
    d.add(circle(128, 134, 78).svg(fill=SKIN))
    for cx in (84, 172):
        d.add(circle(cx, 154, 14).svg(fill=BLUSH, opacity=0.55))
    for cx in (100, 156):
        d.add(ellipse(cx, 120, 10, 14).svg(fill=INK))
    d.add(Pen(84, 94).quad(100, 84, 116, 96).shape().svg(stroke=INK, width=7))
    d.add(Pen(140, 90).quad(156, 74, 174, 84).shape().svg(stroke=INK, width=7))
    d.add(Pen(92, 158).quad(128, 196, 164, 158).close().shape().svg(fill=INK))
    d.add(
        Pen(104, 168)
        .quad(128, 186, 152, 168)
        .quad(128, 176, 104, 168)
        .close()
        .shape()
        .svg(fill=BLUSH)
    )


def pictures():
    made = [
        icon("icon_coin", SMALL, "A gold coin with a raised star.", coin),
        icon("icon_gift", LARGE, "The daily gift: a red box, yellow ribbon and bow.", gift),
        icon("icon_shirt", LARGE, "Outfits: a purple shirt with a star on a hanger.", shirt),
        icon("icon_shop", LARGE, "The shop: a striped awning over a door and a window.", shop),
        icon("icon_sofa", LARGE, "Decorate: a sofa with a cushion and a heart.", sofa),
        icon("icon_trophy", LARGE, "A gold cup with a star.", trophy),
        icon("icon_chest_closed", LARGE, "The chest, shut and locked.", chest_closed),
        icon("icon_chest_open", LARGE, "The chest, open, gold shining out.", chest_open),
        icon("icon_key", SMALL, "A gold key.", key),
        icon("icon_star", SMALL, "A gold star.", star_icon),
        icon("icon_heart", SMALL, "A red heart.", heart_icon),
        icon("icon_lock", SMALL, "A padlock: something not yet unlocked.", lock),
        icon("icon_video", SMALL, "Watch a video: a camera with a play mark.", video),
        icon("mark_settings", SMALL, "Settings: a white gear for a round button.", gear),
        icon("mark_back", SMALL, "Back: a white chevron for a round button.", back_arrow),
        icon("mark_play", SMALL, "Play: a white triangle for a button.", play),
        icon("mark_close", SMALL, "Close: a white cross for a round button.", close),
        icon("mark_music", SMALL, "Music: white notes for a round button.", music),
        icon("mark_speaker", SMALL, "Sound: a white speaker for a round button.", speaker),
        icon(
            "mark_vibration",
            SMALL,
            "Vibration: a white buzzing phone for a round button.",
            vibration,
        ),
        icon("mark_spin", SMALL, "Spin: a white turning arrow for a button.", spin),
        icon(
            "mark_arrow_left",
            LARGE,
            "A big white arrow for a choice button, pointing left.",
            lambda d: arrow(d, -1),
        ),
        icon(
            "mark_arrow_right",
            LARGE,
            "A big white arrow for a choice button, pointing right.",
            lambda d: arrow(d, 1),
        ),
        icon(
            "badge_notify",
            BADGE,
            "A red notification badge; the game writes the count.",
            lambda d: badge(d, ALERT),
        ),
        icon(
            "badge_plus",
            BADGE,
            "A green badge with a plus, to get more.",
            lambda d: badge(
                d, GREEN, [polyline([(48, 28), (48, 60)]), polyline([(32, 44), (64, 44)])]
            ),
        ),
        icon(
            "badge_check",
            BADGE,
            "A green badge with a tick: chosen or done.",
            lambda d: badge(d, GREEN, [check_mark(48, 44, 60)]),
        ),
        icon(
            "button_yes",
            ROUND_BUTTON,
            "The round yes button: a white tick on green.",
            lambda d: round_choice(d, GREEN, [check_mark(100, 92, 110)]),
        ),
        icon(
            "button_no",
            ROUND_BUTTON,
            "The round no button: a white cross on red.",
            lambda d: round_choice(d, RED, cross_mark(100, 92, 58)),
        ),
        icon(
            "bonus_marker",
            SMALL,
            "The marker that sweeps over the bonus boxes.",
            bonus_marker,
            height=LARGE,
        ),
    ]
    made += [bonus_box(tone, index + 1) for index, tone in enumerate(BONUS_TONES)]
    window_icon = Drawing(
        256, 256, "The game's icon: a grinning face with one raised brow on a " "warm rounded tile."
    )
    app_icon(window_icon)
    made.append(Picture("app_icon", window_icon, listed=False))
    return made
