"""The round emoji faces: the good and bad reactions that burst from a character, the very bad
one, the reaction meter's seven faces from very sad to very happy, and two short animations
for the meter (a bouncing laugh and a falling cry).

Every face is a sticker 120 canvas units across: a white rim round a toy-material head, with
bold plum features that read at that size. Features are drawn in the head's own coordinates,
centred on (CX, CY) with radius R, so an animation frame can move and squash the whole head."""

from svg_kit import (
    Drawing,
    Pen,
    Picture,
    button,
    circle,
    drop,
    ellipse,
    heart,
    polyline,
    rect,
    shine,
    sparkle,
    spiral,
    star,
)
from palette import (
    BLUSH,
    GOLD_DEEP,
    GOLD,
    HEART_RED,
    INK,
    MOUTH,
    SICK_INK,
    SKIN_ANGRY,
    SKIN_QUEASY,
    SKIN_SICK,
    SKIN_SUN,
    TEAR,
    TONGUE,
    Tone,
    WHITE,
)

SIZE = 120
CX, CY, R = 60, 56, 50
RIM, LIP, DROP = 5, 6, 3
# Line weights of the features.
BOLD = 6.5
FINE = 4.5
EYE_Y = 48
EYE_GAP = 19
MOUTH_Y = 70
STAR_EYE = Tone(face="#FF8A1F", top="#FFC34A", lip="#D8561A")
VEIN = "#B0203A"
SICK_SPARKLE = "#3FBF3A"


def head(d, tone):
    button(d, CX - R, CY - R, 2 * R, 2 * R, R, tone, rim=RIM, lip=LIP, drop=DROP, shine_opacity=0)
    shine(d, CX - 24, CY - 31, 12, 6, -35, opacity=0.5)


def face(name, note, tone, *features):
    d = Drawing(SIZE, SIZE, note)
    head(d, tone)
    for feature in features:
        feature(d)
    return Picture(name, d)


def eye_xs():
    return CX - EYE_GAP, CX + EYE_GAP


# ---------------------------------------------------------------------------------------------
# Eyes


def eyes_open(d, y=EYE_Y, look=0.0, ink=INK, tall=9.5):
    for x in eye_xs():
        d.add(ellipse(x, y, 6.5, tall).svg(fill=ink))
        d.add(circle(x + 2 + look, y - 3.5, 2.6).svg(fill=WHITE))


def eyes_happy(d, y=EYE_Y + 3):
    """Closed in a smile: two upturned arcs."""
    for x in eye_xs():
        d.add(Pen(x - 9, y + 3).quad(x, y - 11, x + 9, y + 3).shape().svg(stroke=INK, width=BOLD))


def eyes_shut_sad(d, y=EYE_Y):
    """Closed in tears: two arcs bowing down."""
    for x in eye_xs():
        d.add(Pen(x - 9, y - 2).quad(x, y + 9, x + 9, y - 2).shape().svg(stroke=INK, width=BOLD))


def eyes_squeezed(d, y=EYE_Y, ink=INK):
    """Screwed tight: > <."""
    left, right = eye_xs()
    d.add(
        polyline([(left - 8, y - 8), (left + 6, y), (left - 8, y + 8)]).svg(stroke=ink, width=BOLD)
    )
    d.add(
        polyline([(right + 8, y - 8), (right - 6, y), (right + 8, y + 8)]).svg(
            stroke=ink, width=BOLD
        )
    )


def eyes_crossed(d, y=EYE_Y):
    for x in eye_xs():
        d.add(polyline([(x - 7, y - 7), (x + 7, y + 7)]).svg(stroke=INK, width=BOLD))
        d.add(polyline([(x + 7, y - 7), (x - 7, y + 7)]).svg(stroke=INK, width=BOLD))


def eyes_spiral(d, y=EYE_Y, ink=SICK_INK):
    for x in eye_xs():
        d.add(spiral(x, y, 11, turns=2.2).svg(stroke=ink, width=FINE))


def eyes_hearts(d, y=EYE_Y):
    for x in eye_xs():
        heart_shape = heart(x, y, 30)
        d.add(heart_shape.moved(0, 2.5).svg(fill=HEART_RED.lip))
        d.add(heart_shape.svg(fill=d.vertical(HEART_RED.top, HEART_RED.face)))
        shine(d, x - 6, y - 6, 3.5, 2.2, -40, opacity=0.8)


def eyes_stars(d, y=EYE_Y):
    for x in eye_xs():
        shape = star(x, y, 15, 7.5, roundness=3)
        d.add(shape.moved(0, 2.5).svg(fill=STAR_EYE.lip))
        d.add(shape.svg(fill=d.vertical(STAR_EYE.top, STAR_EYE.face)))


def eyes_wide(d, y=EYE_Y):
    """Round with alarm: white eyeballs, small pupils."""
    for x in eye_xs():
        d.add(circle(x, y, 11).svg(fill=WHITE, stroke=INK, width=FINE))
        d.add(circle(x, y + 1, 4.8).svg(fill=INK))


def eyes_cross(d, y=EYE_Y + 2):
    """Glaring from under low brows: half-ovals, flat on top."""
    for x in eye_xs():
        d.add(
            Pen(x - 7, y - 3)
            .line(x + 7, y - 3)
            .quad(x + 7, y + 9, x, y + 9)
            .quad(x - 7, y + 9, x - 7, y - 3)
            .close()
            .shape()
            .svg(fill=INK)
        )


# ---------------------------------------------------------------------------------------------
# Brows, cheeks and drops


def brows(d, inner_lift, y=EYE_Y - 17, width=BOLD):
    """Two brows; a positive lift raises their inner ends (worry), negative lowers them (anger)."""
    for side in (-1, 1):
        outer_x = CX + side * (EYE_GAP + 10)
        inner_x = CX + side * (EYE_GAP - 9)
        d.add(polyline([(outer_x, y), (inner_x, y - inner_lift)]).svg(stroke=INK, width=width))


def raised_brows(d, y=EYE_Y - 18):
    for x in eye_xs():
        d.add(Pen(x - 8, y + 2).quad(x, y - 6, x + 8, y + 2).shape().svg(stroke=INK, width=FINE))


def blush(d, opacity=0.45):
    for x in (CX - 33, CX + 33):
        d.add(ellipse(x, MOUTH_Y - 4, 9, 5.5).svg(fill=BLUSH, opacity=opacity))


def tear(d, x, y, size=16, turn=0.0):
    shape = drop(x, y, size).turned(turn, x, y)
    d.add(shape.moved(0, 1.5).svg(fill=TEAR.lip))
    d.add(shape.svg(fill=d.vertical(TEAR.top, TEAR.face)))
    shine(d, x - size * 0.12, y - size * 0.05, size * 0.09, size * 0.14, turn, opacity=0.8)


def streams(d, length=40):
    """Tears running from both eyes down the cheeks."""
    for x in eye_xs():
        top = EYE_Y + 5
        d.add(rect(x - 5.5, top, 11, length, 5.5).svg(fill=d.vertical(TEAR.top, TEAR.face)))
        d.add(rect(x - 2.5, top + 4, 3, length - 10, 1.5).svg(fill=WHITE, opacity=0.6))


def sweat(d, x=CX + 38, y=CY - 18):
    tear(d, x, y, size=17, turn=8)


def sparkles(d, colour, spots):
    for x, y, size in spots:
        d.add(sparkle(x, y, size).svg(fill=colour))


def vein(d, cx=CX + 30, cy=CY - 30):
    """The cartoon sign of a throbbing temper: four bent strokes round a point."""
    for turn in (0, 90, 180, 270):
        stroke = Pen(cx + 3, cy - 10).quad(cx + 3, cy - 3, cx + 10, cy - 3).shape()
        d.add(stroke.turned(turn, cx, cy).svg(stroke=VEIN, width=4))


def orbit_stars(d):
    d.add(ellipse(CX, 14, 38, 9).svg(stroke=WHITE, width=3, stroke_opacity=0.8))
    for x, y, size in ((CX - 34, 16, 10), (CX + 6, 22, 12), (CX + 34, 11, 9)):
        shape = star(x, y, size, size * 0.5, roundness=2)
        d.add(shape.moved(0, 1.5).svg(fill=GOLD.lip))
        d.add(shape.svg(fill=GOLD.face))


# ---------------------------------------------------------------------------------------------
# Mouths


def open_mouth(d, width=26, depth=26, y=MOUTH_Y - 6, teeth=True, tongue=True):
    """A laughing D: a near-flat top, a round bottom, teeth along the top and a tongue below.
    The lower edge is a quadratic whose depth at the middle is `depth`."""
    left, right = CX - width, CX + width
    d.add(
        Pen(left, y)
        .quad(CX, y + 5, right, y)
        .quad(CX, y + 2 * depth, left, y)
        .close()
        .shape()
        .svg(fill=MOUTH, stroke=MOUTH, width=3)
    )
    if teeth:
        inset = width * 0.12
        d.add(
            Pen(left + inset, y + 1)
            .quad(CX, y + 6, right - inset, y + 1)
            .quad(CX, y + depth * 0.5, left + inset, y + 1)
            .close()
            .shape()
            .svg(fill=WHITE)
        )
    if tongue:
        # The tongue's lower edge is the same curve as the mouth's, over its middle three fifths.
        edge_y = y + 0.64 * depth
        d.add(
            Pen(CX - 0.6 * width, edge_y)
            .quad(CX, edge_y - depth * 0.42, CX + 0.6 * width, edge_y)
            .quad(CX, y + 1.36 * depth, CX - 0.6 * width, edge_y)
            .close()
            .shape()
            .svg(fill=TONGUE)
        )


def wail(d, width=20, height=22, y=MOUTH_Y + 12):
    """A crying mouth: an arch, open wide, with a tongue at the bottom."""
    left, right = CX - width, CX + width
    d.add(
        Pen(left, y)
        .quad(CX, y - 2 * height, right, y)
        .quad(CX, y + 6, left, y)
        .close()
        .shape()
        .svg(fill=MOUTH, stroke=MOUTH, width=3)
    )
    d.add(ellipse(CX, y - 4, width * 0.5, 4.5).svg(fill=TONGUE))


def smile(d, width=20, depth=12, y=MOUTH_Y):
    d.add(
        Pen(CX - width, y)
        .quad(CX, y + 2 * depth, CX + width, y)
        .shape()
        .svg(stroke=INK, width=BOLD)
    )


def frown(d, width=17, depth=8, y=MOUTH_Y + 8):
    d.add(
        Pen(CX - width, y)
        .quad(CX, y - 2 * depth, CX + width, y)
        .shape()
        .svg(stroke=INK, width=BOLD)
    )


def flat_mouth(d, width=14, y=MOUTH_Y + 4):
    d.add(polyline([(CX - width, y), (CX + width, y)]).svg(stroke=INK, width=BOLD))


def wavy_mouth(d, width=22, y=MOUTH_Y + 4, ink=INK, waves=3):
    step = 2 * width / (waves * 2)
    pen = Pen(CX - width, y)
    for index in range(waves * 2):
        x = CX - width + step * (index + 1)
        pen.quad(x - step / 2, y + (-6 if index % 2 == 0 else 6), x, y)
    d.add(pen.shape().svg(stroke=ink, width=BOLD))


def small_o(d, y=MOUTH_Y + 4):
    d.add(ellipse(CX, y, 8, 10).svg(fill=MOUTH))


def grimace(d, width=28, height=20, y=MOUTH_Y - 6):
    left = CX - width
    d.add(rect(left, y, 2 * width, height, 9).svg(fill=WHITE, stroke=INK, width=FINE))
    d.add(
        polyline([(left + 2, y + height / 2), (CX + width - 2, y + height / 2)]).svg(
            stroke=INK, width=3
        )
    )
    for index in range(1, 4):
        x = left + index * width / 2
        d.add(polyline([(x, y + 1.5), (x, y + height - 1.5)]).svg(stroke=INK, width=3))


def clenched_frown(d, width=22, y=MOUTH_Y + 2):
    """Angry teeth: a white bar bent down at the corners."""
    left, right = CX - width, CX + width
    shape = (
        Pen(left, y + 12)
        .quad(CX, y - 6, right, y + 12)
        .line(right - 4, y + 20)
        .quad(CX, y + 4, left + 4, y + 20)
        .close()
        .shape()
    )
    d.add(shape.svg(fill=WHITE, stroke=INK, width=FINE))
    d.add(
        Pen(left + 3, y + 16).quad(CX, y - 1, right - 3, y + 16).shape().svg(stroke=INK, width=2.5)
    )


def tongue_out(d, x=CX + 10, y=MOUTH_Y + 10, turn=0.0):
    shape = (
        Pen(x - 9, y)
        .line(x + 9, y)
        .line(x + 9, y + 9)
        .arc(9, x - 9, y + 9)
        .close()
        .shape()
        .turned(turn, x, y)
    )
    d.add(shape.moved(0, 1.5).svg(fill="#D9434F"))
    d.add(shape.svg(fill=TONGUE))
    d.add(polyline([(x, y + 2), (x, y + 10)]).turned(turn, x, y).svg(stroke="#D9434F", width=2.5))


def puffed_cheeks(d, tone):
    for side in (-1, 1):
        d.add(circle(CX + side * 30, MOUTH_Y + 2, 11).svg(fill=tone.top, opacity=0.7))


# ---------------------------------------------------------------------------------------------
# The faces


def good_faces():
    return [
        face(
            "emoji_grin", "A big open grin.", SKIN_SUN, eyes_open, raised_brows, open_mouth, blush
        ),
        face(
            "emoji_joy",
            "Laughing with tears of joy.",
            SKIN_SUN,
            eyes_happy,
            lambda d: open_mouth(d, width=28, depth=28),
            blush,
            lambda d: tear(d, CX - 42, EYE_Y + 4, 22, -55),
            lambda d: tear(d, CX + 42, EYE_Y + 4, 22, 55),
        ),
        face(
            "emoji_heart_eyes",
            "In love: heart eyes and a grin.",
            SKIN_SUN,
            eyes_hearts,
            lambda d: open_mouth(d, width=22, depth=22, tongue=False),
            blush,
        ),
        face(
            "emoji_yum",
            "Yum: happy eyes and a tongue licking the lips.",
            SKIN_SUN,
            eyes_happy,
            smile,
            lambda d: tongue_out(d, CX + 9, MOUTH_Y + 8, -18),
            blush,
        ),
        face(
            "emoji_star_eyes",
            "Star-struck: star eyes and a grin.",
            SKIN_SUN,
            eyes_stars,
            lambda d: open_mouth(d, width=24, depth=24),
            blush,
        ),
    ]


def bad_faces():
    return [
        face(
            "emoji_disgusted",
            "Disgusted: green, squinting, tongue out.",
            SKIN_QUEASY,
            lambda d: brows(d, -5, width=FINE),
            lambda d: eyes_squeezed(d, ink=SICK_INK),
            lambda d: wavy_mouth(d, 18, MOUTH_Y + 2, ink=SICK_INK, waves=2),
            lambda d: tongue_out(d, CX + 2, MOUTH_Y + 6, 8),
        ),
        face(
            "emoji_crying",
            "Crying: tears streaming, mouth wide.",
            SKIN_SUN,
            lambda d: brows(d, 6),
            eyes_shut_sad,
            streams,
            wail,
        ),
        face(
            "emoji_angry",
            "Angry and red, with a throbbing vein.",
            SKIN_ANGRY,
            lambda d: brows(d, -9, y=EYE_Y - 13, width=BOLD + 1),
            eyes_cross,
            clenched_frown,
            vein,
        ),
        face(
            "emoji_dizzy",
            "Dizzy: crossed eyes and stars circling the head.",
            SKIN_SUN,
            eyes_crossed,
            small_o,
            orbit_stars,
        ),
        face(
            "emoji_grimace",
            "Grimacing: wide eyes, clenched teeth, a drop of sweat.",
            SKIN_SUN,
            lambda d: brows(d, 5, y=EYE_Y - 20, width=FINE),
            eyes_wide,
            grimace,
            sweat,
        ),
    ]


def very_bad_face():
    return face(
        "emoji_sick",
        "Sick: green, eyes spinning, cheeks full, sparkles of green.",
        SKIN_SICK,
        eyes_spiral,
        lambda d: puffed_cheeks(d, SKIN_SICK),
        lambda d: wavy_mouth(d, 16, MOUTH_Y + 6, ink=SICK_INK),
        lambda d: sparkles(
            d, SICK_SPARKLE, [(CX + 44, 16, 20), (CX - 46, 20, 16), (CX + 44, 98, 16)]
        ),
        sweat,
    )


def meter_faces():
    """From very sad (0) to very happy (6)."""
    moods = [
        ("Sobbing.", [lambda d: brows(d, 7), eyes_shut_sad, lambda d: streams(d, 44), wail]),
        (
            "Sad, a tear rolling.",
            [
                lambda d: brows(d, 6, width=FINE),
                lambda d: eyes_open(d, EYE_Y + 2, look=-1),
                frown,
                lambda d: tear(d, CX - EYE_GAP - 3, EYE_Y + 22, 15),
            ],
        ),
        (
            "Glum.",
            [
                lambda d: brows(d, 3, width=FINE),
                lambda d: eyes_open(d, EYE_Y + 2),
                lambda d: frown(d, 13, 5),
            ],
        ),
        ("Neutral.", [eyes_open, flat_mouth]),
        ("Pleased.", [eyes_open, lambda d: smile(d, 16, 7)]),
        ("Happy.", [eyes_open, raised_brows, lambda d: open_mouth(d, 22, 20, tongue=False), blush]),
        (
            "Overjoyed.",
            [
                eyes_happy,
                lambda d: open_mouth(d, 28, 28),
                blush,
                lambda d: sparkles(d, GOLD_DEEP, [(CX + 44, 14, 16), (CX - 46, 20, 12)]),
            ],
        ),
    ]
    return [
        face(
            f"face_meter_{index}",
            f"The reaction meter's face {index} of 6: {note}",
            SKIN_SUN,
            *features,
        )
        for index, (note, features) in enumerate(moods)
    ]


# ---------------------------------------------------------------------------------------------
# Animations

# The animated head is drawn smaller so it can hop and squash inside the same frame.
ANIMATED_SCALE = 0.84
FLOOR = SIZE - 2


def animated_frame(name, index, note, tone, pose, features, extras=()):
    """One frame: the head squashed by (sx, sy) about its bottom and lifted by `lift`."""
    sx, sy, lift = pose
    d = Drawing(SIZE, SIZE, note)
    scale_x, scale_y = ANIMATED_SCALE * sx, ANIMATED_SCALE * sy
    transform = (
        f"translate({CX} {FLOOR - lift}) scale({scale_x:.3f} {scale_y:.3f}) "
        f"translate({-CX} {-(CY + R + LIP + RIM)})"
    )
    with d.group(transform):
        head(d, tone)
        for feature in features:
            feature(d)
    for extra in extras:
        extra(d)
    return Picture(f"face_anim_{name}_{index}", d)


def laugh_frames():
    """A laugh that bounces: squash, spring up, hang, come down."""
    poses = [(1.1, 0.88, 0), (0.94, 1.07, 10), (1.0, 1.0, 17), (0.97, 1.03, 8)]
    depths = [22, 28, 30, 26]
    frames = []
    for index, (pose, depth) in enumerate(zip(poses, depths), start=1):
        spread = 36 + index * 3
        features = [
            eyes_happy,
            lambda d, depth=depth: open_mouth(d, 27, depth),
            blush,
            lambda d, spread=spread: tear(d, CX - spread, EYE_Y + 8, 17, -55),
            lambda d, spread=spread: tear(d, CX + spread, EYE_Y + 8, 17, 55),
        ]
        frames.append(
            animated_frame(
                "happy", index, f"A bouncing laugh, frame {index} of 4.", SKIN_SUN, pose, features
            )
        )
    return frames


def cry_frames():
    """A cry: the head sobs down and up while a tear from each eye arcs out and falls."""
    poses = [(1.0, 1.0, 0), (1.05, 0.95, 0), (1.0, 1.0, 3), (1.05, 0.95, 0)]
    # Where the falling tears are, out from the middle and down from the top of the frame,
    # and how big: a drop forms, leaps clear of the cheek and falls.
    tears = [(24, 62, 9), (38, 70, 13), (47, 86, 14), (52, 106, 14)]
    frames = []
    for index, (pose, (out, down, size)) in enumerate(zip(poses, tears), start=1):
        features = [
            lambda d: brows(d, 7),
            eyes_shut_sad,
            lambda d: streams(d, 30),
            lambda d, wide=index % 2: wail(d, 20, 18 + 6 * wide),
        ]
        extras = [
            lambda d, x=CX + side * out, y=down, size=size: tear(d, x, y, size) for side in (-1, 1)
        ]
        frames.append(
            animated_frame(
                "sad",
                index,
                f"A falling cry, frame {index} of 4.",
                SKIN_SUN,
                pose,
                features,
                extras,
            )
        )
    return frames


# ---------------------------------------------------------------------------------------------


def pictures():
    return [
        *good_faces(),
        *bad_faces(),
        very_bad_face(),
        *meter_faces(),
        *laugh_frames(),
        *cry_frames(),
    ]


def lists():
    """The names behind data/emoji.json."""
    return {
        "good": [picture.name for picture in good_faces()],
        "bad": [picture.name for picture in bad_faces()],
        "very_bad": very_bad_face().name,
        "meter": [picture.name for picture in meter_faces()],
        "animated": {
            "happy": [picture.name for picture in laugh_frames()],
            "sad": [picture.name for picture in cry_frames()],
        },
    }
