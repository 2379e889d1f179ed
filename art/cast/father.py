"""Her father: grey hair round a bald crown, a moustache and glasses, a stouter frame, a
cardigan over a shirt. His clothes are always shown (he has no outfits to change)."""

from figure.face import FaceStyle
from figure.head import HeadShape
from figure.outfit import Character
from figure.piece import Wearer
from figure.skeleton import Build

BUILD = Build(shoulder=0.38, hip=0.2, hand=1.22)
SKIN = "f2b48e"
HEAD = HeadShape(jaw_radii=(0.45, 0.39, 0.36), chin_centre=(0, -0.17, -0.39),
                 chin_radii=(0.3, 0.23, 0.17), nose_radii=(0.085, 0.08, 0.068), skin=SKIN,
                 skin_deep="d98a66", neck_radius=0.15)
FACE = FaceStyle(eye_width=0.1, eye_scale=0.85, iris_ring="2a2a3a", iris="6a8fb8",
                 iris_deep="2f4a6a", brow="a29a92", brow_radii=(0.03, 0.034, 0.02),
                 lash_radii=(0.005, 0.012, 0.013, 0.008), lashes=False, mouth_height=-0.3,
                 lips="c0705a", lip_below=0.004, lip_above=0.002, dimple="b06a45", skin=SKIN)
WEARER = Wearer(BUILD, SKIN, hair="a8a29a", hair_tip="dcd6ce", kind="father")
OUTFITS = ["father_00"]


def character(outfits):
    return Character(name="father", node="Father", kind="father", build=BUILD, head=HEAD,
                     face=FACE, wearer=WEARER, outfits=outfits, blindfold=False,
                     looks=("", "_hot"), blush=0.5)
