"""The small SVG drawing kit every interface picture is made with: a Drawing that writes one SVG
file, shapes (rounded rectangles, circles, ellipses, paths) that can be moved and painted, a pen
for paths, and the few looks the family shares: the toy material (a face over a darker lip with
a gloss), the white rim, the drop shadow and the fat button.

The game reads SVG with a small renderer that draws paths, rounded rectangles, strokes and
gradients, but ignores text, `use`, clips, masks and blur. So everything here is plain filled or
stroked geometry, gradients are defined before they are used, and translucency is an opacity."""

import math
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from palette import SHADOW, WHITE


def number(value):
    """A coordinate as short text: two decimals at most, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def point_text(x, y):
    return f"{number(x)} {number(y)}"


# ---------------------------------------------------------------------------------------------
# Shapes


@dataclass(frozen=True)
class Shape:
    """Geometry without paint. `moved` and `turned` give moved copies; `svg` paints it."""

    tag: str
    geometry: tuple
    transform: str = ""

    def moved(self, dx, dy):
        return self._with(f"translate({number(dx)} {number(dy)})")

    def turned(self, degrees, cx, cy):
        return self._with(f"rotate({number(degrees)} {number(cx)} {number(cy)})")

    def _with(self, step):
        joined = f"{step} {self.transform}".strip()
        return Shape(self.tag, self.geometry, joined)

    def svg(self, fill="none", opacity=1.0, stroke=None, width=0.0, stroke_opacity=1.0):
        attributes = [
            f'{key}="{number(value) if isinstance(value, float | int) else value}"'
            for key, value in self.geometry
        ]
        if self.transform:
            attributes.append(f'transform="{self.transform}"')
        attributes.append(f'fill="{fill}"')
        if fill != "none" and opacity < 1:
            attributes.append(f'fill-opacity="{number(opacity)}"')
        if stroke:
            attributes += [
                f'stroke="{stroke}"',
                f'stroke-width="{number(width)}"',
                'stroke-linecap="round"',
                'stroke-linejoin="round"',
            ]
            if stroke_opacity < 1:
                attributes.append(f'stroke-opacity="{number(stroke_opacity)}"')
        return f"<{self.tag} {' '.join(attributes)}/>"


def rect(x, y, w, h, r=0.0):
    r = min(r, w / 2, h / 2)
    return Shape("rect", (("x", x), ("y", y), ("width", w), ("height", h), ("rx", r), ("ry", r)))


def circle(cx, cy, r):
    return Shape("circle", (("cx", cx), ("cy", cy), ("r", r)))


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", (("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)))


def path(d, evenodd=False):
    """A path; `evenodd` makes inner outlines holes (a gear's hub, a phone's screen)."""
    return Shape("path", (("d", d), ("fill-rule", "evenodd")) if evenodd else (("d", d),))


# ---------------------------------------------------------------------------------------------
# Paths


class Pen:
    """Builds a path's `d` text: move, line, quadratic and cubic curves, arcs, close."""

    def __init__(self, x=None, y=None):
        self.pieces = []
        if x is not None:
            self.move(x, y)

    def move(self, x, y):
        self.pieces.append(f"M{point_text(x, y)}")
        return self

    def line(self, x, y):
        self.pieces.append(f"L{point_text(x, y)}")
        return self

    def quad(self, cx, cy, x, y):
        self.pieces.append(f"Q{point_text(cx, cy)} {point_text(x, y)}")
        return self

    def cubic(self, c1x, c1y, c2x, c2y, x, y):
        self.pieces.append(f"C{point_text(c1x, c1y)} {point_text(c2x, c2y)} {point_text(x, y)}")
        return self

    def arc(self, r, x, y, large=False, sweep=True):
        self.pieces.append(
            f"A{number(r)} {number(r)} 0 {int(large)} {int(sweep)} {point_text(x, y)}"
        )
        return self

    def close(self):
        self.pieces.append("Z")
        return self

    def text(self):
        return " ".join(self.pieces)

    def shape(self):
        return path(self.text())


def rounded_rect_outline(x, y, w, h, r):
    """A rounded rectangle as path text, to combine with other outlines in one path."""
    r = min(r, w / 2, h / 2)
    return (
        Pen(x + r, y)
        .line(x + w - r, y)
        .arc(r, x + w, y + r)
        .line(x + w, y + h - r)
        .arc(r, x + w - r, y + h)
        .line(x + r, y + h)
        .arc(r, x, y + h - r)
        .line(x, y + r)
        .arc(r, x + r, y)
        .close()
        .text()
    )


def circle_outline(cx, cy, r):
    """A circle as path text, to combine with other outlines in one path."""
    return Pen(cx - r, cy).arc(r, cx + r, cy).arc(r, cx - r, cy).close().text()


def polar(cx, cy, r, degrees):
    """The point at `degrees` clockwise from straight up, `r` from (cx, cy)."""
    angle = math.radians(degrees)
    return cx + r * math.sin(angle), cy - r * math.cos(angle)


def polyline(points):
    pen = Pen(*points[0])
    for point in points[1:]:
        pen.line(*point)
    return pen.shape()


def rounded_polygon(points, radius):
    """A closed polygon whose corners are rounded by quadratic curves `radius` long."""
    return path(rounded_polygon_outline(points, radius))


def rounded_polygon_outline(points, radius):
    pen = Pen()
    count = len(points)
    for index, (px, py) in enumerate(points):
        before = points[index - 1]
        after = points[(index + 1) % count]
        ax, ay = _toward((px, py), before, radius)
        bx, by = _toward((px, py), after, radius)
        if index == 0:
            pen.move(ax, ay)
        else:
            pen.line(ax, ay)
        pen.quad(px, py, bx, by)
    return pen.close().text()


def _toward(origin, target, distance):
    dx, dy = target[0] - origin[0], target[1] - origin[1]
    length = math.hypot(dx, dy)
    step = min(distance, length / 2) / length
    return origin[0] + dx * step, origin[1] + dy * step


def star_points(cx, cy, outer, inner, tips=5, turn=0.0):
    points = []
    for index in range(tips * 2):
        r = outer if index % 2 == 0 else inner
        points.append(polar(cx, cy, r, turn + index * 180 / tips))
    return points


def star(cx, cy, outer, inner=None, tips=5, roundness=None, turn=0.0):
    """A star with softened tips, the toy kind."""
    inner = inner if inner is not None else outer * 0.5
    roundness = roundness if roundness is not None else outer * 0.16
    return rounded_polygon(star_points(cx, cy, outer, inner, tips, turn), roundness)


def heart(cx, cy, size):
    """A plump heart `size` wide, its middle at (cx, cy)."""
    s = size / 2
    top = cy - s * 0.52
    return (
        Pen(cx, top)
        .cubic(
            cx - s * 0.18, cy - s * 1.02, cx - s * 1.08, cy - s * 0.98, cx - s * 1.0, cy - s * 0.28
        )
        .cubic(cx - s * 0.94, cy + s * 0.22, cx - s * 0.4, cy + s * 0.58, cx, cy + s * 0.92)
        .cubic(
            cx + s * 0.4, cy + s * 0.58, cx + s * 0.94, cy + s * 0.22, cx + s * 1.0, cy - s * 0.28
        )
        .cubic(cx + s * 1.08, cy - s * 0.98, cx + s * 0.18, cy - s * 1.02, cx, top)
        .close()
        .shape()
    )


def drop(cx, cy, size):
    """A tear drop `size` tall, point up, its round end's middle at (cx, cy)."""
    r = size * 0.36
    tip = cy - size + r
    return (
        Pen(cx, tip)
        .cubic(cx + r * 0.4, cy - r * 1.1, cx + r, cy - r * 0.5, cx + r, cy)
        .arc(r, cx - r, cy, large=True)
        .cubic(cx - r, cy - r * 0.5, cx - r * 0.4, cy - r * 1.1, cx, tip)
        .close()
        .shape()
    )


def sparkle(cx, cy, size):
    """A four-pointed twinkle, `size` from tip to tip."""
    r = size / 2
    waist = r * 0.22
    return (
        Pen(cx, cy - r)
        .quad(cx + waist, cy - waist, cx + r, cy)
        .quad(cx + waist, cy + waist, cx, cy + r)
        .quad(cx - waist, cy + waist, cx - r, cy)
        .quad(cx - waist, cy - waist, cx, cy - r)
        .close()
        .shape()
    )


def spiral(cx, cy, radius, turns=2.25, steps_per_turn=24):
    """An open spiral winding outwards from the middle, for stroking."""
    steps = int(turns * steps_per_turn)
    points = []
    for index in range(steps + 1):
        t = index / steps
        points.append(polar(cx, cy, radius * (0.12 + 0.88 * t), t * turns * 360))
    return polyline(points)


def arc_line(cx, cy, r, start, end, steps=16):
    """An open arc from `start` to `end` degrees (clockwise from up), for stroking."""
    return polyline([polar(cx, cy, r, start + (end - start) * i / steps) for i in range(steps + 1)])


# ---------------------------------------------------------------------------------------------
# The drawing


class Drawing:
    """One SVG picture. Coordinates are canvas units, `width` x `height`; `pixels` is the size
    the file states, which only matters where a picture is read at its own size."""

    def __init__(self, width, height, note, pixels=None):
        self.width, self.height = width, height
        self.pixels = pixels or (width, height)
        self.note = note
        self._defs = []
        self._body = []
        self._gradients = {}
        self._depth = 1

    def add(self, *elements):
        for element in elements:
            self._body.append("  " * self._depth + element)

    @contextmanager
    def group(self, transform):
        self.add(f'<g transform="{transform}">')
        self._depth += 1
        yield
        self._depth -= 1
        self.add("</g>")

    def vertical(self, top, bottom, middle=None):
        """A top-to-bottom gradient over each shape it paints; answers the fill to use."""
        stops = (
            [(0, top), (100, bottom)] if middle is None else [(0, top), (50, middle), (100, bottom)]
        )
        return self._linear(stops, ("0%", "0%", "0%", "100%"))

    def _linear(self, stops, direction):
        key = ("linear", tuple(stops), direction)
        if key not in self._gradients:
            name = f"g{len(self._gradients) + 1}"
            x1, y1, x2, y2 = direction
            lines = [f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">']
            lines += [
                f'  <stop offset="{offset}%" stop-color="{colour}"/>' for offset, colour in stops
            ]
            lines.append("</linearGradient>")
            self._defs.append(lines)
            self._gradients[key] = name
        return f"url(#{self._gradients[key]})"

    def text(self):
        width, height = self.pixels
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{number(width)}" '
            f'height="{number(height)}" viewBox="0 0 {number(self.width)} {number(self.height)}">',
            f"  <!-- {self.note} -->",
        ]
        if self._defs:
            lines.append("  <defs>")
            for gradient in self._defs:
                lines += ["    " + line for line in gradient]
            lines.append("  </defs>")
        lines += self._body
        lines.append("</svg>")
        return "\n".join(lines) + "\n"

    def save(self, file):
        Path(file).write_text(self.text())


# ---------------------------------------------------------------------------------------------
# The family's looks

# How dark and how far the drop shadow under a button or a sticker falls.
SHADOW_OPACITY = 0.22
# How bright the gloss on a face is.
GLOSS_OPACITY = 0.32


def toy(d, shape, tone, lip):
    """The toy material: a darker copy of the shape `lip` below it, then its face, lighter at
    the top."""
    d.add(shape.moved(0, lip).svg(fill=tone.lip))
    d.add(shape.svg(fill=d.vertical(tone.top, tone.face)))


def stroked_toy(d, shape, tone, width, lip):
    """The toy material for a line: a thick stroke with its lip below."""
    d.add(shape.moved(0, lip).svg(stroke=tone.lip, width=width))
    d.add(shape.svg(stroke=tone.face, width=width))


def gloss(d, x, y, w, h, opacity=GLOSS_OPACITY):
    """A soft white pill of light across the top of a face."""
    d.add(rect(x, y, w, h, h / 2).svg(fill=WHITE, opacity=opacity))


def shine(d, cx, cy, rx, ry, degrees=0.0, opacity=0.55):
    """A small oval glint on a round surface."""
    d.add(ellipse(cx, cy, rx, ry).turned(degrees, cx, cy).svg(fill=WHITE, opacity=opacity))


def button(d, x, y, w, h, radius, tone, rim=16, lip=20, drop=12, shine_opacity=GLOSS_OPACITY):
    """A fat button: its face (x, y, w, h) over a darker lip `lip` deep, a white rim `rim` wide
    round both, and a soft shadow `drop` below. Answers the rim's outline."""
    outline = rect(x - rim, y - rim, w + 2 * rim, h + lip + 2 * rim, radius + rim)
    if drop:
        d.add(outline.moved(0, drop).svg(fill=SHADOW, opacity=SHADOW_OPACITY))
    d.add(outline.svg(fill=WHITE))
    toy(d, rect(x, y, w, h, radius), tone, lip)
    if shine_opacity:
        inset = max(w * 0.08, radius * 0.5)
        gloss(d, x + inset, y + h * 0.07, w - 2 * inset, h * 0.3, shine_opacity)
    return outline


def toy_group(d, shapes, tone, lip):
    """Several pieces of one material: all lips first, so no lip falls across a face."""
    for shape in shapes:
        d.add(shape.moved(0, lip).svg(fill=tone.lip))
    for shape in shapes:
        d.add(shape.svg(fill=d.vertical(tone.top, tone.face)))


def sticker(d, shape, tone, rim, lip, drop):
    """A free shape made into a button: shadow, white rim round it and its lip, then the toy
    material. The shadow falls no further than the rim is wide, which hides where its fill and
    its widening stroke overlap."""
    drop = min(drop, rim)
    lowered = shape.moved(0, lip)
    d.add(
        lowered.moved(0, drop).svg(
            fill=SHADOW,
            opacity=SHADOW_OPACITY,
            stroke=SHADOW,
            width=2 * rim,
            stroke_opacity=SHADOW_OPACITY,
        )
    )
    for outline in (shape, lowered):
        d.add(outline.svg(fill=WHITE, stroke=WHITE, width=2 * rim))
    toy(d, shape, tone, lip)


def ground_shadow(d, cx, cy, rx, ry):
    """The soft spot under a standing object."""
    d.add(ellipse(cx, cy, rx, ry).svg(fill=SHADOW, opacity=0.16))


# White marks (a gear, an arrow) sit on coloured buttons over a plum lip this deep.
MARK_LIP = 6
MARK_LIP_OPACITY = 0.28


@dataclass(frozen=True)
class Piece:
    """One piece of a white mark: filled, or stroked `width` wide when width is given."""

    shape: Shape
    width: float = 0.0


def mark(d, pieces, lip=MARK_LIP):
    """A white mark embossed on whatever button it sits on: plum lips first, then the white."""
    for piece in pieces:
        lowered = piece.shape.moved(0, lip)
        if piece.width:
            d.add(lowered.svg(stroke=SHADOW, width=piece.width, stroke_opacity=MARK_LIP_OPACITY))
        else:
            d.add(lowered.svg(fill=SHADOW, opacity=MARK_LIP_OPACITY))
    for piece in pieces:
        if piece.width:
            d.add(piece.shape.svg(stroke=WHITE, width=piece.width))
        else:
            d.add(piece.shape.svg(fill=WHITE))


@dataclass(frozen=True)
class Picture:
    """A finished drawing, the file name it is saved under (without .svg) and its slice
    borders in canvas units: left, bottom, right, top."""

    name: str
    drawing: Drawing
    border: tuple = (0, 0, 0, 0)
    # Whether the canvas lists it; the window's icon is not drawn on the canvas.
    listed: bool = True
