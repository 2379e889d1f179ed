"""The father's clothes: a rust cardigan with buttons over a white shirt collar, khaki
trousers, brown slippers; grey hair, moustache and glasses."""

from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

CARDIGAN = "c8743a"


def make(wearer, head):
    return [
        *hair_piece(hair.receding(wearer.hair) + headwear.moustache(wearer.hair), wearer, 1350),
        on_head(headwear.glasses()),
        clothes.top(wearer, CARDIGAN),
        *clothes.sleeves(wearer, CARDIGAN, "a85c2a"),
        clothes.collar("fffaf0", 0.17, 0.06, 2.86),
        clothes.buttons("f3e2c0", [(0, -0.41, z) for z in (2.55, 2.3, 2.05, 1.85)]),
        *clothes.trousers(wearer, "b09a74", None, end=0.34),
        *clothes.shoes(color="7a4a32", sole="5a3424", laces=None, flat=True),
    ]


OUTFIT = Outfit(0, "Cardigan", make)
