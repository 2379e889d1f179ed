"""What a character file and an outfit file declare, and the functions they dress with. An
outfit is everything one skin shows: hair, hats, clothes, shoes and anything bare that its
clothes leave out (arms under short sleeves, legs under a skirt). The head, the face and the
hands belong to the character and are shared by all its outfits."""

from dataclasses import dataclass, field

from kit.curves import smoothstep
from figure import head as heads
from figure import weights
from figure.hair import SMOOTHING, VOXEL
from figure.piece import Fuse, Piece


@dataclass
class Outfit:
    id: int
    name: str
    make: object  # (wearer, head shape) -> [Piece]
    # The shop card's framing: how much of the figure it shows above the hips.
    card_zoom: float = 1.0


@dataclass
class Character:
    name: str  # the file's name: models/cast/<name>.glb
    node: str  # the model's root node
    kind: str  # girl, boy or father
    build: object
    head: object  # HeadShape
    face: object  # FaceStyle
    wearer: object  # Wearer
    outfits: list = field(default_factory=list)
    blindfold: bool = True
    looks: tuple = ("", "_hot")  # head textures: normal, hot, and perhaps cream
    blush: float = 0.45


def hair(shapes, wearer, triangles=2600, extras=()):
    """Head-local hair shapes fused into one mass, shaded lighter toward the top, placed on
    the figure; `extras` (ties, clips) are kept as they are."""
    piece = Piece(heads.place(shapes), weights.hair, Fuse(VOXEL * heads.HEAD_SCALE, SMOOTHING,
                                                          triangles),
                  shade=(wearer.hair_tip, heads.to_head_local, 0.45))
    out = [piece]
    if extras:
        out.append(Piece(heads.place(list(extras)), weights.hair))
    return out


def on_head(shapes, fuse=None):
    """Head-local shapes (a hat, earrings) riding on the head."""
    return Piece(heads.place(list(shapes)), weights.head, fuse)


def shade_hair(part, tip, to_local, amount):
    z = to_local(part.vertices)[:, 2]
    part.tint(tip, smoothstep(-0.3, 0.8, z) * amount)
