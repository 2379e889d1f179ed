"""The visit screen's room cards, one family: each of the three rooms drawn small and flat, as a
peek through its doorway (a wall, the floor, the room's big pieces), once open in the room's
colours and once locked, the same room faded to a dusky lilac as if the light were off. The
card's rim and the lock itself are the screen's own; these are the pictures inside.

Every card shares one frame, wider than tall, with the room's floor along its foot."""

from svg_kit import Drawing, Picture, Pen, circle, ellipse, rect, shine
from palette import WHITE

WIDTH, HEIGHT = 840, 360
RADIUS = 56
FLOOR_TOP = 250
# A locked room keeps this much of its own colour over the dusk it fades to.
LOCKED_KEEP = 0.35
DUSK = "#8E7A9E"


def hex_rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mixed(colour, other, keep):
    a, b = hex_rgb(colour), hex_rgb(other)
    return "#" + "".join(f"{round(x * keep + y * (1 - keep)):02X}" for x, y in zip(a, b))


class Paint:
    """The room's colours, as they are or faded for a locked card."""

    def __init__(self, locked):
        self.locked = locked

    def __call__(self, colour):
        return mixed(colour, DUSK, LOCKED_KEEP) if self.locked else colour


def floor_outline():
    """The floor band: straight along its top, rounded with the card at its foot."""
    r = RADIUS
    return (
        Pen(0, FLOOR_TOP)
        .line(WIDTH, FLOOR_TOP)
        .line(WIDTH, HEIGHT - r)
        .arc(r, WIDTH - r, HEIGHT)
        .line(r, HEIGHT)
        .arc(r, 0, HEIGHT - r)
        .close()
        .shape()
    )


def shell(d, paint, wall, stripe, boards):
    d.add(rect(0, 0, WIDTH, HEIGHT, RADIUS).svg(fill=paint(wall)))
    if stripe:
        for x in range(40, WIDTH - 20, 80):
            d.add(rect(x, 0, 34, FLOOR_TOP, 0).svg(fill=paint(stripe), opacity=0.7))
    d.add(floor_outline().svg(fill=paint(boards[0])))
    for x in range(70, WIDTH, 140):
        d.add(rect(x, FLOOR_TOP, 6, HEIGHT - FLOOR_TOP - 8, 3).svg(fill=paint(boards[1])))
    d.add(rect(0, FLOOR_TOP - 16, WIDTH, 20, 0).svg(fill=paint("#FFFAF0")))


def window(d, paint, x, y, w, h, curtain):
    d.add(rect(x - 10, y - 10, w + 20, h + 20, 14).svg(fill=paint("#FFFAF0")))
    d.add(rect(x, y, w, h, 8).svg(fill=d.vertical(paint("#9ED8FF"), paint("#D8F0FF"))))
    d.add(ellipse(x + w * 0.35, y + h * 0.35, w * 0.22, h * 0.1).svg(fill=paint(WHITE)))
    d.add(rect(x + w / 2 - 4, y, 8, h, 0).svg(fill=paint("#FFFAF0")))
    if curtain:
        for cx in (x - 18, x + w - 22):
            d.add(rect(cx, y - 24, 40, h + 54, 20).svg(fill=paint(curtain)))
        d.add(rect(x - 40, y - 30, w + 80, 14, 7).svg(fill=paint("#D88A48")))


def living_room(d, paint):
    shell(d, paint, "#A8E6D8", "#C2F2E4", ("#E6B47E", "#D09A64"))
    window(d, paint, 120, 52, 150, 130, "#FF9AA2")
    # Two pictures on the right of the wall.
    d.add(rect(560, 52, 86, 100, 10).svg(fill=paint("#D88A48")))
    d.add(rect(572, 64, 62, 76, 6).svg(fill=paint("#FFF1DC")))
    d.add(circle(603, 102, 18).svg(fill=paint("#FF6B72")))
    d.add(rect(666, 92, 60, 60, 10).svg(fill=paint("#D88A48")))
    d.add(rect(676, 102, 40, 40, 6).svg(fill=paint("#FFC93C")))
    # The sofa with its cushions, a round rug before it, a lamp and a plant.
    d.add(ellipse(430, 318, 230, 30).svg(fill=paint("#FF9AA2")))
    d.add(ellipse(430, 318, 150, 18).svg(fill=paint("#FFE6C2")))
    d.add(rect(290, 150, 290, 110, 40).svg(fill=paint("#7F5CD6")))
    d.add(rect(272, 196, 326, 92, 34).svg(fill=paint("#9A7BEA")))
    d.add(rect(318, 178, 70, 56, 18).svg(fill=paint("#FFC93C")))
    d.add(rect(480, 178, 70, 56, 18).svg(fill=paint("#FF7078")))
    d.add(rect(300, 284, 20, 22, 6).svg(fill=paint("#7A3E22")))
    d.add(rect(552, 284, 20, 22, 6).svg(fill=paint("#7A3E22")))
    d.add(rect(765, 150, 10, 150, 5).svg(fill=paint("#B9773F")))
    d.add(Pen(725, 150).line(815, 150).line(793, 96).line(747, 96).close().shape().svg(
        fill=paint("#FFE07A")))
    d.add(rect(66, 250, 70, 60, 14).svg(fill=paint("#FFFAF0")))
    for angle, length in ((-28, 96), (0, 110), (26, 92), (-10, 80), (14, 84)):
        tip = (101 + length * 0.5 * (angle / 30), 250 - length)
        d.add(ellipse(tip[0], 250 - length / 2, 16, length / 2).turned(angle, tip[0], 250 - length / 2)
              .svg(fill=paint("#4FB85A")))


def bedroom(d, paint):
    shell(d, paint, "#FFD6DC", "#FFE4E8", ("#E6B47E", "#D09A64"))
    window(d, paint, 96, 60, 130, 120, "#9A7BEA")
    # Stars on the wall over the bed.
    for cx, cy, r in ((470, 60, 14), (520, 90, 10), (420, 96, 9)):
        d.add(circle(cx, cy, r).svg(fill=paint("#FFC93C")))
    # The bed: headboard, mattress, pillows and a cover.
    d.add(rect(340, 118, 260, 150, 60).svg(fill=paint("#FF6B72")))
    d.add(rect(310, 210, 320, 84, 30).svg(fill=paint("#FFFAF0")))
    d.add(rect(360, 178, 90, 50, 22).svg(fill=paint(WHITE)))
    d.add(rect(490, 178, 90, 50, 22).svg(fill=paint(WHITE)))
    d.add(rect(300, 236, 340, 70, 30).svg(fill=paint("#9A7BEA")))
    d.add(rect(300, 236, 340, 18, 9).svg(fill=paint("#B89CF6")))
    # A nightstand with its lamp, and a wardrobe on the left.
    d.add(rect(680, 220, 100, 80, 14).svg(fill=paint("#F0B474")))
    d.add(rect(696, 246, 68, 10, 5).svg(fill=paint("#B9773F")))
    d.add(rect(724, 170, 12, 50, 6).svg(fill=paint("#B9773F")))
    d.add(Pen(696, 176).line(764, 176).line(748, 130).line(712, 130).close().shape().svg(
        fill=paint("#FFE07A")))
    d.add(rect(40, 120, 40, 180, 12).svg(fill=paint("#F0B474")))
    d.add(ellipse(470, 322, 200, 24).svg(fill=paint("#A8E6D8")))


def kitchen(d, paint):
    shell(d, paint, "#FFF1DC", None, ("#F0B474", "#D9955A"))
    # Tiles behind the counter.
    for row in range(3):
        for x in range(180, 660, 48):
            d.add(rect(x + (row % 2) * 24, 120 + row * 40, 40, 32, 6).svg(
                fill=paint("#A8E6D8"), opacity=0.85))
    window(d, paint, 330, 24, 170, 90, None)
    # The counter with its doors, the sink's tap, the fridge and a pot on the stove.
    d.add(rect(170, 226, 510, 84, 14).svg(fill=paint("#6FD0C0")))
    d.add(rect(160, 212, 530, 22, 8).svg(fill=paint("#FFFAF0")))
    for x in range(188, 660, 120):
        d.add(rect(x, 244, 100, 56, 10).svg(fill=paint("#8FE0D2")))
        d.add(rect(x + 40, 254, 20, 6, 3).svg(fill=paint("#FFFAF0")))
    d.add(Pen(420, 212).line(420, 176).quad(420, 160, 440, 160).line(452, 160).shape().svg(
        stroke=paint("#CFC8DC"), width=10))
    d.add(rect(548, 176, 84, 36, 12).svg(fill=paint("#FF6B72")))
    d.add(rect(540, 170, 100, 12, 6).svg(fill=paint("#D9434F")))
    d.add(rect(580, 160, 20, 12, 6).svg(fill=paint("#D9434F")))
    d.add(rect(40, 70, 110, 240, 26).svg(fill=paint("#FFFAF0")))
    d.add(rect(40, 160, 110, 8, 0).svg(fill=paint("#E6DCCF")))
    d.add(rect(128, 100, 10, 40, 5).svg(fill=paint("#CFC8DC")))
    d.add(rect(128, 190, 10, 50, 5).svg(fill=paint("#CFC8DC")))
    # A round table on the right.
    d.add(ellipse(750, 236, 70, 18).svg(fill=paint("#D88A48")))
    d.add(rect(742, 240, 16, 70, 6).svg(fill=paint("#B9773F")))


def card(name, note, draw, locked):
    d = Drawing(WIDTH, HEIGHT, note)
    paint = Paint(locked)
    draw(d, paint)
    # A soft gloss along the top edge, as on the other cards.
    shine(d, WIDTH / 2, 26, WIDTH * 0.36, 12, 0, opacity=0.25)
    return Picture(name, d)


def pictures():
    rooms = (
        ("card_living_room", "the living room", living_room),
        ("card_bedroom", "the bedroom", bedroom),
        ("card_kitchen", "the kitchen", kitchen),
    )
    made = []
    for name, room, draw in rooms:
        made.append(card(name, f"The visit screen's card of {room}.", draw, False))
        made.append(
            card(f"{name}_locked", f"The card of {room} while it is locked, faded.", draw, True)
        )
    return made
