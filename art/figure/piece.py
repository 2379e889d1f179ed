"""A piece of a character: parts that move together by one weighting rule, fused into one
soft skin first or kept as they are."""

from dataclasses import dataclass, field


@dataclass
class Fuse:
    voxel: float
    smoothing: int
    triangles: int


@dataclass
class Piece:
    parts: list
    rule: object  # (points, build) -> {bone: weights}
    fuse: Fuse | None = None
    # Shading from the roots' colour to the tips' (hair): (tip colour, to head-local, amount).
    shade: tuple | None = None
    # Paint laid on after fusing (stripes, dots), so its edges stay crisp: part -> None.
    paint: list = field(default_factory=list)


@dataclass(frozen=True)
class Wearer:
    """Who wears a piece: their frame and the colours of their own skin and hair."""

    build: object
    skin: str
    hair: str = "b5482a"
    hair_tip: str = "e8834a"
    kind: str = "girl"  # girl, boy or father: sizes of arms and bodies differ
