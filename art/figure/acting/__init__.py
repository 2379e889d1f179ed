"""The acting: every clip the characters play, and the repertoire of each kind."""

from figure.acting import blind, common, drink, father, scenes, trays


def repertoire(kind):
    """The clip plans a kind of character carries. The girl and the boy share their acting
    (each plays it on their own frame); the father adds his own to the common set."""
    shared = common.clips() + drink.clips()
    if kind == "father":
        return shared + father.clips()
    return shared + blind.clips() + trays.clips() + scenes.clips()
