"""The interface's surfaces: the wide, round and square button faces in each interface colour,
the panel, the counter pill, the progress bar's groove and fill, the reaction meter's groove and
fill, and the warm backdrop. All are drawn with kit.button, so they share one rim, lip, shadow
and gloss; each lists the borders that stay unstretched when it is sliced."""

from svg_kit import Drawing, Picture, button, circle, gloss, rect, toy
from palette import (
    CREAM,
    GREEN,
    INK,
    INTERFACE,
    RED,
    SKY_BOTTOM,
    SKY_MIDDLE,
    SKY_TOP,
    TEAL,
    WHITE,
    YELLOW,
)

# Pictures that existed before they were drawn by script state half their canvas size in
# pixels; the game reads them by canvas size, so only their shape matters to it.
HALF = 0.5

# The wide button: a face 440 x 192 over a 20-deep lip in a 16-wide rim. Its borders hold the
# whole rounded ends, so a short button stays a pill.
WIDE_SIZE = (480, 264)
WIDE_BORDER = (120, 128, 120, 128)
# The round button: a face 156 across, lip 12, rim 12.
ROUND_SIZE = 200
ROUND_BORDER = (96, 96, 96, 92)
# The square tile: a face 168 x 156 with corners of 42.
SQUARE_SIZE = 200
SQUARE_BORDER = (64, 64, 64, 64)


def half_pixels(width, height):
    return width * HALF, height * HALF


def wide_button(name, tone):
    width, height = WIDE_SIZE
    d = Drawing(
        width,
        height,
        "A fat rounded button: soft shadow, white rim, darker lip, face, gloss.",
        pixels=half_pixels(width, height),
    )
    button(d, 20, 20, 440, 192, 96, tone, rim=16, lip=20, drop=12)
    return Picture(f"button_{name}", d, WIDE_BORDER)


def round_button_face(name, tone):
    d = Drawing(ROUND_SIZE, ROUND_SIZE, "A round button: white rim round a face over its lip.")
    button(d, 22, 14, 156, 156, 78, tone, rim=12, lip=12, drop=6)
    return Picture(f"button_round_{name}", d, ROUND_BORDER)


def square_button_face(name, tone):
    d = Drawing(
        SQUARE_SIZE, SQUARE_SIZE, "A square tile button: white rim round a face over its lip."
    )
    button(d, 16, 12, 168, 156, 42, tone, rim=10, lip=14, drop=6)
    return Picture(f"button_square_{name}", d, SQUARE_BORDER)


def panel():
    d = Drawing(
        400,
        400,
        "The one panel of the interface: cream face on a white rim with a warm lip.",
        pixels=half_pixels(400, 400),
    )
    button(d, 20, 20, 360, 336, 80, CREAM, rim=16, lip=8, drop=20, shine_opacity=0)
    return Picture("panel", d, (100, 100, 100, 100))


def counter_pill():
    d = Drawing(300, 104, "A cream pill for a counter, such as the coins, with a warm lip.")
    button(d, 8, 6, 284, 82, 41, CREAM, rim=6, lip=8, drop=4, shine_opacity=0)
    return Picture("pill_cream", d, (52, 52, 52, 52))


def bar_track():
    d = Drawing(
        320,
        128,
        "The groove a progress bar fills: white rim around a deep plum well.",
        pixels=half_pixels(320, 128),
    )
    d.add(rect(0, 0, 320, 128, 64).svg(fill=WHITE))
    d.add(rect(12, 12, 296, 104, 52).svg(fill=INK, opacity=0.85))
    # The well's top lies in shade under the rim.
    d.add(rect(36, 16, 248, 16, 8).svg(fill=INK, opacity=0.35))
    return Picture("bar_track", d, (64, 64, 64, 64))


def bar_fill():
    d = Drawing(
        296,
        104,
        "What fills the groove: green with a darker underside and a gloss.",
        pixels=half_pixels(296, 104),
    )
    toy(d, rect(0, 0, 296, 92, 46), GREEN, lip=12)
    gloss(d, 32, 14, 232, 24, 0.38)
    return Picture("bar_fill", d, (52, 52, 52, 52))


def meter_track():
    d = Drawing(80, 440, "The reaction meter's upright groove: white rim, plum well.")
    d.add(rect(0, 0, 80, 440, 40).svg(fill=WHITE))
    d.add(rect(10, 10, 60, 420, 30).svg(fill=INK, opacity=0.85))
    d.add(rect(14, 30, 12, 380, 6).svg(fill=INK, opacity=0.35))
    return Picture("meter_track", d, (40, 40, 40, 40))


def meter_fill():
    d = Drawing(
        52, 400, "What fills the meter: red at the bottom, through yellow, to green on top."
    )
    d.add(rect(0, 0, 52, 400, 26).svg(fill=d.vertical(GREEN.face, RED.face, middle=YELLOW.face)))
    gloss(d, 9, 20, 12, 360, 0.38)
    return Picture("meter_fill", d, (26, 26, 26, 26))


def background_warm():
    width, height = 1080, 1920
    d = Drawing(
        width,
        height,
        "The loading screen's backdrop: a warm sky with soft bubbles.",
        pixels=half_pixels(width, height),
    )
    d.add(rect(0, 0, width, height).svg(fill=d.vertical(SKY_TOP, SKY_BOTTOM, middle=SKY_MIDDLE)))
    bubbles = [
        (160, 280, 140, 0.18),
        (940, 520, 220, 0.14),
        (280, 1240, 260, 0.12),
        (860, 1640, 180, 0.16),
        (600, 840, 80, 0.12),
    ]
    for cx, cy, r, opacity in bubbles:
        d.add(circle(cx, cy, r).svg(fill=WHITE, opacity=opacity))
    return Picture("background_warm", d)


def pictures():
    made = [wide_button(name, tone) for name, tone in INTERFACE.items()]
    made += [round_button_face(name, tone) for name, tone in INTERFACE.items()]
    made += [square_button_face(name, tone) for name, tone in INTERFACE.items()]
    # The home screen's room tile wears the rooms' mint.
    made.append(square_button_face("teal", TEAL))
    made += [
        panel(),
        counter_pill(),
        bar_track(),
        bar_fill(),
        meter_track(),
        meter_fill(),
        background_warm(),
    ]
    return made
