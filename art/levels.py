"""Writes data/levels.json: the hundred levels of the game.

    python3 art/levels.py [ASSETS_FOLDER]

Levels 1 to 7 bring in the seven kinds of game in order, gently, each the level its tutorial
hand waits for. After them the seven kinds keep coming in shuffled rounds, never the same kind
twice running; levels alternate between the game's own random deal and hand-set props and
timings, and the hand-set ones grow harder toward level 100 while staying winnable. The same
script writes the same file every time."""

import json
import random
import sys
from pathlib import Path

LEVEL_COUNT = 100
SEED = 20261230

KINDS = ("LeftOrRight1", "LeftOrRight2", "YesOrNo1", "YesOrNo2", "Draw",
         "ToothpasteChallenge", "SneakyKiss")

# The props the games may deal, by what they are for (ids of data/props.json).
GOOD_FRUIT = ("apple", "banana", "grapes", "kiwi", "orange", "peach", "pear", "pineapple",
              "strawberry", "watermelon")
BAD_FRUIT = ("broccoli", "chili", "fish", "garlic", "lemon", "onion", "soap", "sock")
GOOD_DRINK = ("cola", "lemonade", "milkshake", "orange_juice")
BAD_DRINK = ("hot_sauce", "pickle_juice", "soapy_water", "swamp_smoothie")
PRIZES_GOOD = ("gift_box", "gift_dots", "gift_round", "strawberry", "banana")
PRIZES_BAD = ("cream_cake", "cream_pie", "chili", "lemon")

# The tutorial levels, as gentle as each game allows.
TUTORIALS = [
    {"miniGameType": "LeftOrRight1", "randomItem": False,
     "allItem": ["strawberry", "banana", "orange", "grapes",
                 "watermelon", "lemon", "chili", "apple"]},
    # The first pair has the good fruit on the left, where the tutorial hand points.
    {"miniGameType": "LeftOrRight2", "randomItem": False,
     "allItem": ["strawberry", "sock", "onion", "banana", "peach", "fish"]},
    {"miniGameType": "YesOrNo1", "randomItem": False, "allItem": ["milkshake", "swamp_smoothie"]},
    {"miniGameType": "YesOrNo2", "randomItem": False, "allItem": ["hot_sauce"]},
    {"miniGameType": "Draw", "randomItem": False, "timeIncreaseBar": 6.0, "timeDecreaseBar": 4.0},
    {"miniGameType": "ToothpasteChallenge", "randomItem": False, "arrowSpeed": 900,
     "listPrize": ["gift_box", "chili", "strawberry", "cream_cake", "lemon"]},
    {"miniGameType": "SneakyKiss", "randomItem": False, "HeartIncreaseTime": 10.0,
     "HeartDecreaseTime": 26.0, "DadLookMinTime": 7.0, "DadLookMaxTime": 9.0,
     "DadIsLookingMinTime": 2.0, "DadIsLookingMaxTime": 3.0},
]


def difficulty(level):
    """0 at the first level after the tutorials, 1 at the last."""
    return (level - len(TUTORIALS) - 1) / (LEVEL_COUNT - len(TUTORIALS) - 1)


def between(easy, hard, level):
    return round(easy + (hard - easy) * difficulty(level), 1)


def cards(rng):
    goods = rng.sample(GOOD_FRUIT, 4)
    bads = rng.sample(BAD_FRUIT, 4)
    deck = goods + bads
    rng.shuffle(deck)
    return deck


def tray_pairs(rng):
    """Three pairs, one good fruit and one bad each, the good one on either side."""
    items = []
    for good, bad in zip(rng.sample(GOOD_FRUIT, 3), rng.sample(BAD_FRUIT, 3)):
        items += [good, bad] if rng.random() < 0.5 else [bad, good]
    return items


def hand_set(kind, level, rng):
    if kind == "LeftOrRight1":
        return {"allItem": cards(rng)}
    if kind == "LeftOrRight2":
        return {"allItem": tray_pairs(rng)}
    if kind == "YesOrNo1":
        # The right drink first, then the left.
        pair = [rng.choice(GOOD_DRINK), rng.choice(BAD_DRINK)]
        rng.shuffle(pair)
        return {"allItem": pair}
    if kind == "YesOrNo2":
        return {"allItem": [rng.choice(GOOD_DRINK + BAD_DRINK)]}
    if kind == "Draw":
        # She wakes sooner and settles more slowly as the levels go on.
        fill = between(6.0, 3.5, level)
        return {"timeIncreaseBar": fill, "timeDecreaseBar": round(fill * 0.8, 1)}
    if kind == "ToothpasteChallenge":
        prizes = rng.sample(PRIZES_GOOD, 3) + rng.sample(PRIZES_BAD, 2)
        rng.shuffle(prizes)
        return {"arrowSpeed": int(between(900, 1500, level)), "listPrize": prizes}
    # SneakyKiss: a slower meter, and a father who looks away for less and looks longer.
    look_away = between(8.0, 5.0, level)
    looking = between(2.5, 4.0, level)
    return {"HeartIncreaseTime": between(10.0, 12.0, level),
            "HeartDecreaseTime": between(26.0, 22.0, level),
            "DadLookMinTime": look_away, "DadLookMaxTime": round(look_away + 2.0, 1),
            "DadIsLookingMinTime": looking, "DadIsLookingMaxTime": round(looking + 1.0, 1)}


def kinds_after_tutorials(rng):
    """Shuffled rounds of the seven kinds, never the same kind twice running."""
    order = []
    last = KINDS[-1]
    while len(order) < LEVEL_COUNT - len(TUTORIALS):
        round_ = list(KINDS)
        rng.shuffle(round_)
        if round_[0] == last:
            round_[0], round_[-1] = round_[-1], round_[0]
        order += round_
        last = order[-1]
    return order[:LEVEL_COUNT - len(TUTORIALS)]


def levels():
    rng = random.Random(SEED)
    made = [dict(level=n + 1, **entry) for n, entry in enumerate(TUTORIALS)]
    for offset, kind in enumerate(kinds_after_tutorials(rng)):
        level = len(TUTORIALS) + offset + 1
        entry = {"level": level, "miniGameType": kind}
        # Every other level is the game's own deal; the others are set by hand.
        if level % 2 == 0:
            entry["randomItem"] = True
        else:
            entry["randomItem"] = False
            entry.update(hand_set(kind, level, rng))
        made.append(entry)
    return made


def main():
    here = Path(__file__).resolve().parent
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "assets"
    document = {"levels": levels()}
    (assets / "data" / "levels.json").write_text(json.dumps(document, indent=2) + "\n")
    print(f"{LEVEL_COUNT} levels written")


if __name__ == "__main__":
    main()
