"""The kinds of surface the renderer knows. A model's material is named by its kind, and the
renderer picks its light response from that name; the numbers are the same response, for
rendering icons that match the game."""

import enum


class Surface(enum.Enum):
    MATTE = "Matte"
    SKIN = "Skin"
    HAIR = "Hair"
    GLOSSY = "Glossy"  # fruit skins, plastic, glaze
    GLASS = "Glass"  # see-through: vertex alpha below one
    FLAT = "Flat"  # unlit: labels, printed marks
    INK = "Ink"  # painted lines, half unlit


# gloss (0 matte to 1 glass), rim strength, unlit share: as the game's renderer uses them.
RESPONSE = {
    Surface.MATTE: (0.06, 0.3, 0.0),
    Surface.SKIN: (0.10, 0.5, 0.12),
    Surface.HAIR: (0.30, 0.8, 0.0),
    Surface.GLOSSY: (0.7, 0.4, 0.0),
    Surface.GLASS: (1.0, 0.3, 0.5),
    Surface.FLAT: (0.0, 0.0, 1.0),
    Surface.INK: (0.0, 0.0, 0.55),
}
