"""The girl: ginger hair, green eyes, long lashes; she wears one of twelve outfits."""

from figure.face import FaceStyle
from figure.head import HeadShape
from figure.outfit import Character
from figure.piece import Wearer
from figure.skeleton import Build

BUILD = Build(shoulder=0.31, hip=0.18, hand=1.1)
SKIN = "ffcba6"
HEAD = HeadShape(skin=SKIN)
FACE = FaceStyle(skin=SKIN)
WEARER = Wearer(BUILD, SKIN, hair="b5482a", hair_tip="e8834a", kind="girl")


def character(outfits):
    return Character(name="girl", node="Girl", kind="girl", build=BUILD, head=HEAD, face=FACE,
                     wearer=WEARER, outfits=outfits, blindfold=True, looks=("", "_hot"),
                     blush=0.68)
OUTFITS = [f"girl_{i:02d}" for i in range(12)]
