"""The interface's named colours. A Tone is one material: the face colour, a lighter top for
its gradient, and the darker lip that shows beneath it. Colours are #RRGGBB only; any
translucency is written as a separate opacity, which is all the game's SVG reader honours."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Tone:
    face: str
    top: str
    lip: str


# Ink for outlines and faces' features, and the warm plum every drop shadow is made of.
INK = "#6B3550"
SHADOW = "#502038"
WHITE = "#FFFFFF"

# The interface colours, each with its gradient top and its lip.
GREEN = Tone(face="#5FD434", top="#8BEA5C", lip="#339C22")
BLUE = Tone(face="#4FA8F7", top="#80C4FF", lip="#2F78D0")
PURPLE = Tone(face="#9A6BF2", top="#B896FF", lip="#7247CC")
YELLOW = Tone(face="#FFC93C", top="#FFE07A", lip="#E8A21F")
RED = Tone(face="#FF6B72", top="#FF9AA2", lip="#D9434F")
CREAM = Tone(face="#FFF1DC", top="#FFF8EC", lip="#F0CFA8")
INTERFACE = {"green": GREEN, "blue": BLUE, "purple": PURPLE, "yellow": YELLOW, "red": RED}

# Materials of the pictured objects.
GOLD = Tone(face="#FFC21F", top="#FFE46A", lip="#E0860E")
GOLD_DEEP = "#F0A020"
GOLD_PALE = "#FFF0A8"
SILVER = Tone(face="#CFC8DC", top="#F1EDF7", lip="#9A90B0")
WOOD = Tone(face="#D88A48", top="#F0B474", lip="#9E5528")
WOOD_DARK = "#7A3E22"
TEAL = Tone(face="#6FD0C0", top="#A8E6D8", lip="#3FA898")
GLASS = "#BDEBFF"
PINK = Tone(face="#FF7078", top="#FF9AA2", lip="#D9434F")
LILAC = Tone(face="#9A7BEA", top="#B89CF6", lip="#6F52C4")
HEART_RED = Tone(face="#FF4B5C", top="#FF7F8A", lip="#C82E44")
TEAR = Tone(face="#4FA8F7", top="#A6DCFF", lip="#2F78D0")

# Faces: the sunny yellow of the happy ones, the queasy greens and the angry red.
SKIN_SUN = Tone(face="#FFCB2E", top="#FFE36A", lip="#EE9A12")
SKIN_QUEASY = Tone(face="#A6DC4E", top="#CDEE7C", lip="#5FA832")
SKIN_SICK = Tone(face="#6CCB4A", top="#9BE27A", lip="#2F8F3A")
SKIN_ANGRY = Tone(face="#FF6A4A", top="#FF9A6A", lip="#C8323A")
SICK_INK = "#2F6B2A"
BLUSH = "#FF7078"
TONGUE = "#FF7078"
MOUTH = "#6B3550"

# The tutorial hand's skin, its shadow side and the cuff.
SKIN = "#FFCBA6"
SKIN_SHADE = "#EFB080"

# The warm backdrop's sky.
SKY_TOP = "#FFB8A8"
SKY_MIDDLE = "#FFD9B0"
SKY_BOTTOM = "#FFE6C2"
