"""The boy: brown swept hair, warm brown eyes, a broader frame; he has one outfit, 201."""

from figure.face import FaceStyle
from figure.head import HeadShape
from figure.outfit import Character
from figure.piece import Wearer
from figure.skeleton import Build

BUILD = Build(shoulder=0.39, hip=0.2, hand=1.2)
SKIN = "efb080"
HEAD = HeadShape(jaw_radii=(0.44, 0.38, 0.35), chin_centre=(0, -0.17, -0.385),
                 chin_radii=(0.28, 0.22, 0.16), nose_radii=(0.07, 0.07, 0.058), skin=SKIN,
                 skin_deep="cf8055", neck_radius=0.14)
FACE = FaceStyle(eye_width=0.108, eye_scale=0.92, iris_ring="3a1e12", iris="c47a2c",
                 iris_deep="4d2610", brow="38201a", brow_radii=(0.023, 0.027, 0.015),
                 lash_radii=(0.005, 0.012, 0.014, 0.008), lashes=False, mouth_height=-0.28,
                 lips="c46e52", lip_below=0.006, lip_above=0.004, dimple="b06a45", skin=SKIN)
WEARER = Wearer(BUILD, SKIN, hair="46291f", hair_tip="7a4a32", kind="boy")
OUTFITS = ["boy_201"]


def character(outfits):
    return Character(name="boy", node="Boy", kind="boy", build=BUILD, head=HEAD, face=FACE,
                     wearer=WEARER, outfits=outfits, blindfold=True,
                     looks=("", "_hot", "_icecream"), blush=0.45)
