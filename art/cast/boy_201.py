"""The boy's look: brown swept hair, a blue hoodie with a pocket and strings, dark jeans and
white trainers."""

from kit.shapes import rounded_box, tube
from figure import clothes, hair
from figure.outfit import Outfit, hair as hair_piece
from figure.piece import Piece
from figure import weights

HOODIE, RIB, POCKET = "3f8cf0", "a5d0ff", "66a6f7"


def make(wearer, head):
    pocket = rounded_box((0, -0.29, 2.02), (0.48, 0.1, 0.28), POCKET, bevel=0.05)
    strings = [tube([(s * 0.09, -0.27, 2.78), (s * 0.1, -0.35, 2.6), (s * 0.105, -0.36, 2.42)],
                    [0.018, 0.017, 0.024], "ffffff", segments=6, samples=5, up=(1, 0, 0),
                    occlusion=0) for s in (-1, 1)]
    return [
        *hair_piece(hair.boy_swept(wearer.hair), wearer, 1700),
        clothes.top(wearer, HOODIE),
        *clothes.sleeves(wearer, HOODIE, RIB),
        clothes.hood(RIB),
        clothes.band(RIB, 0.39, 0.06, 1.72),
        Piece([pocket] + strings, weights.torso),
        *clothes.trousers(wearer, "3d4a86", "6573b5"),
        *clothes.shoes(color="f5f3ee", sole="3d4a86", laces="3f8cf0"),
    ]


OUTFIT = Outfit(201, "Hoodie", make)
