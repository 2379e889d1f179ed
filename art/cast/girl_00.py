"""The girl's everyday look: hair in a bun with a teal scrunchie, a yellow jumper with a heart,
a red belt, blue jeans and red trainers, gold hoops."""

from kit.curves import heart
from figure import clothes, hair, headwear
from figure.outfit import Outfit, hair as hair_piece, on_head

JUMPER, RIB = "ffc93c", "ffe28a"


def make(wearer, head):
    c = wearer.hair
    locks = ([hair.cap(c), hair.hairline(c)] + hair.swept_fringe(c) + hair.falls(c)
             + hair.bun(c))
    scrunchie = hair.tie("2cc4b4", (0, 0.17, 0.665), 0.185, (-8, 0, 0), 0.058)
    return [
        *hair_piece(locks, wearer, 1950, [scrunchie]),
        on_head(headwear.earrings()),
        clothes.top(wearer, JUMPER),
        *clothes.sleeves(wearer, JUMPER, RIB),
        clothes.collar(RIB),
        clothes.badge(heart(16), "ff5f6d", (0, -0.275, 2.47), 0.135),
        clothes.band("ff6b72", 0.365, 0.042, 2.08, (1, 0.8, 1.2)),
        *clothes.trousers(wearer, "4f8fe0", "a9d0fa"),
        *clothes.shoes(color="ff6b72"),
    ]


OUTFIT = Outfit(0, "Everyday", make)
