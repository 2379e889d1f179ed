"""The tutorial hand: a white cartoon glove pointing up, in a released and a pressed frame,
and the ring that ripples out where it taps.

Both hand frames share one canvas and one fingertip, at FINGERTIP, so the game can place the
picture by the tip and swap frames without a jump. The glove is drawn as every part's outline
first and every part's fill after, so the parts fuse into one silhouette with a single dark
edge; creases and stitches are drawn on top."""

from svg_kit import Drawing, Pen, Picture, circle, polyline, rect
from palette import INK, SHADOW, WHITE

WIDTH, HEIGHT = 200, 240
FINGERTIP = (66, 10)
# The hand leans back a little, as a right hand pointing up does.
LEAN = -10
OUTLINE = 7
GLOVE = WHITE
GLOVE_SHADE = "#F2E6EE"
# The pressed frame: squashed toward the fingertip and tipped forward.
PRESS_SCALE = (0.95, 0.88)
PRESS_TURN = -8


def glove_parts(x, y):
    """The glove's pieces, back to front, for a fingertip at (x, y): folded fingers, thumb,
    index finger, palm, cuff."""
    fingers = [
        rect(x + 20, y + 88, 56, 30, 15),
        rect(x + 24, y + 114, 54, 30, 15),
        rect(x + 20, y + 140, 50, 28, 14),
    ]
    thumb = rect(x - 50, y + 104, 64, 30, 15).turned(-32, x - 18, y + 120)
    index_finger = rect(x - 17, y, 34, 112, 17)
    palm = rect(x - 22, y + 84, 100, 98, 36)
    cuff = rect(x - 18, y + 170, 96, 40, 16)
    return fingers + [thumb, index_finger, palm, cuff]


def glove(d, x, y):
    parts = glove_parts(x, y)
    d.add(rect(x - 20, y + 176, 100, 40, 18).moved(0, 8).svg(fill=SHADOW, opacity=0.2))
    for part in parts:
        d.add(part.svg(fill=INK, stroke=INK, width=2 * OUTLINE))
    for part in parts:
        d.add(part.svg(fill=GLOVE))
    # Shade on the side away from the light, then the creases of the folded fingers.
    d.add(rect(x + 5, y + 26, 12, 72, 6).svg(fill=GLOVE_SHADE))
    d.add(rect(x + 52, y + 96, 22, 70, 11).svg(fill=GLOVE_SHADE))
    d.add(rect(x - 10, y + 190, 80, 14, 7).svg(fill=GLOVE_SHADE))
    for crease_y in (y + 116, y + 142):
        d.add(
            Pen(x + 42, crease_y)
            .quad(x + 60, crease_y - 3, x + 76, crease_y + 1)
            .shape()
            .svg(stroke=INK, width=4)
        )
    d.add(Pen(x + 17, y + 82).quad(x + 20, y + 88, x + 26, y + 90).shape().svg(stroke=INK, width=4))
    d.add(polyline([(x - 18, y + 172), (x + 78, y + 172)]).svg(stroke=INK, width=5))


def hand(name, note, pressed):
    d = Drawing(WIDTH, HEIGHT, note)
    tx, ty = FINGERTIP
    turn = LEAN + (PRESS_TURN if pressed else 0)
    sx, sy = PRESS_SCALE if pressed else (1, 1)
    with d.group(f"translate({tx} {ty}) rotate({turn}) scale({sx} {sy}) translate({-tx} {-ty})"):
        glove(d, tx, ty)
    return Picture(name, d)


def ripple():
    size = 160
    middle = size / 2
    d = Drawing(
        size, size, "The ring that spreads where the hand taps; the game grows and fades it."
    )
    d.add(circle(middle, middle, 68).svg(stroke=SHADOW, width=18, stroke_opacity=0.16))
    d.add(circle(middle, middle, 68).svg(stroke=WHITE, width=11, stroke_opacity=0.95))
    d.add(circle(middle, middle, 46).svg(stroke=WHITE, width=6, stroke_opacity=0.55))
    return Picture("tap_ripple", d)


def pictures():
    return [
        hand("hand_pointer_released", "The tutorial hand, pointing, ready to tap.", False),
        hand("hand_pointer_pressed", "The tutorial hand pressing down on its fingertip.", True),
        ripple(),
    ]
