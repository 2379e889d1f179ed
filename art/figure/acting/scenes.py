"""Clips of single minigames: the sofa and the kiss, the toothpaste table, sleeping on the
bed, getting a drink ready, and waiting at the table."""

from figure.acting.poses import (AT_MOUTH, BEHIND, CHEEK, CLASP, DOWN, EYES, FIST_UP,
                                 HIP, HOLD_UP, KNEES, LOOSE, OFFER, POINT, PUSH, REACH, RUB,
                                 SEATED_FOOT, SEAT_DROP, SHRUG, SLAM, SLAM_HIGH, STIR, TABLE,
                                 TABLE_REST, POINT_UP)
from figure.motion import Arm, ClipSpec, pose

SEATED = dict(hips=SEAT_DROP, foot=SEATED_FOOT)


# ---------------------------------------------------------------- waiting at a table

def table_idle():
    """At the table, hands together, leaning in, eager."""
    return ClipSpec("table_idle", 4.0, [
        (0.0, pose(arm=CLASP, chest=(8, 0, 3), head=(-2, 2, 6), hips=(0.02, 0, -0.04),
                   face={"Smile": 0.8})),
        (1.3, pose(arm=RUB, chest=(6, 0, -2), head=(2, 0, -4), face={"Smile": 0.5})),
        (2.6, pose(arm=CLASP, chest=(8, 0, -3), head=(-4, -3, -10), hips=(-0.02, 0, -0.04),
                   face={"Smile": 0.9})),
    ], loop=True)


def mix():
    """Stirring a drink at the table, with a sneaky look up now and then."""
    stir_a = STIR
    stir_b = Arm(at=(0.2, -0.9, TABLE + 0.3), space="world", fingers=(0, -0.3, -1),
                 palm=(-1, 0, 0), pole=(1, 0.5, -0.6), grip=0.8, thumb=0.6)
    stir_c = Arm(at=(0.12, -0.98, TABLE + 0.3), space="world", fingers=(0, -0.3, -1),
                 palm=(-1, 0, 0), pole=(1, 0.5, -0.6), grip=0.8, thumb=0.6)
    return ClipSpec("mix", 2.4, [
        (0.0, pose(**{"arm.R": stir_a, "arm.L": TABLE_REST}, chest=(14, 0, -4), head=(16, 0, -4),
                   face={"Mischief": 0.6})),
        (0.4, pose(**{"arm.R": stir_b}, chest=(15, 0, -2))),
        (0.8, pose(**{"arm.R": stir_c}, head=(4, 0, 6), face={"Mischief": 1})),
        (1.2, pose(**{"arm.R": stir_a}, chest=(14, 0, -4), head=(-4, 0, 8))),
        (1.6, pose(**{"arm.R": stir_b}, head=(14, 0, -2), face={"Mischief": 0.6})),
        (2.0, pose(**{"arm.R": stir_c}, chest=(15, 0, -3))),
    ], loop=True)


def close_eyes():
    """Close your eyes! A point at him, then her own hands over her eyes to show how."""
    return ClipSpec("close_eyes", 2.6, [
        (0.0, pose(arm=DOWN, face={"Smile": 0.5})),
        (0.3, pose(**{"arm.R": POINT_UP, "arm.L": HIP}, chest=(-4, 0, 8), head=(-6, 0, 10),
                   face={"Smile": 1, "Talk": 0.7})),
        (0.6, pose(**{"arm.R": POINT}, face={"Smile": 1, "Talk": 0.3})),
        (1.0, pose(arm=EYES, chest=(6, 0, 0), head=(8, 0, 0), face={"Blink": 1, "Smile": 1},
                   stop=True)),
        (1.8, pose(arm=EYES, head=(6, 0, 4), face={"Blink": 1, "Laugh": 0.5})),
        (2.6, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), face={"Mischief": 0.8})),
    ])


def eyes_shut():
    """Hands over his eyes, waiting, now and then a peek."""
    peek = Arm(at=(0.2, -0.6, 0.26), space="head", fingers=(-0.15, -0.2, 1), palm=(0, 1, 0),
               pole=(1, 0.2, -1), grip=0.1, thumb=0.2, by_palm=True)
    return ClipSpec("eyes_shut", 4.0, [
        (0.0, pose(arm=EYES, head=(4, 0, 0), face={"Blink": 1, "Smile": 0.8})),
        (1.6, pose(arm=EYES, head=(2, 4, 8), face={"Blink": 1, "Smile": 0.6})),
        (2.4, pose(**{"arm.R": peek}, head=(0, 2, 4), face={"Mischief": 1})),
        (2.9, pose(**{"arm.R": EYES}, head=(4, 0, 0), face={"Blink": 1, "Smile": 0.9})),
    ], loop=True, blink=False)


# ---------------------------------------------------------------- the sofa and the kiss

def sofa_kiss():
    """On the sofa, leaning in with puckered lips, hands on her knees."""
    return ClipSpec("sofa_kiss", 4.0, [
        (0.0, pose(SEATED, arm=KNEES, chest=(10, 4, -8), head=(-6, 10, -14),
                   face={"Kiss": 1})),
        (1.0, pose(SEATED, chest=(12, 6, -12), head=(-8, 12, -18), face={"Kiss": 1})),
        (2.0, pose(SEATED, chest=(8, 2, -6), head=(-4, 6, -8), face={"Smile": 1})),
        (3.0, pose(SEATED, chest=(11, 5, -10), head=(-6, 10, -16), face={"Kiss": 0.9})),
    ], loop=True)


def startle():
    """A knock at the door: a jolt on the sofa and a look toward it."""
    return ClipSpec("startle", 1.2, [
        (0.0, pose(SEATED, arm=KNEES, chest=(10, 4, -8), head=(-6, 10, -14),
                   face={"Kiss": 1})),
        (0.2, pose(SEATED, arm=CHEEK, hips=(0, 0.3, -0.64), chest=(-10, 0, 14),
                   head=(-10, 0, 30), face={"Surprised": 1}, stop=True)),
        (0.6, pose(SEATED, chest=(-4, 0, 16), head=(-4, 0, 36), face={"Surprised": 1})),
        (1.2, pose(SEATED, arm=CLASP, chest=(2, 0, 14), head=(0, 0, 34),
                   face={"Sad": 0.7, "Surprised": 0.3})),
    ])


def sofa_worried():
    return ClipSpec("sofa_worried", 3.0, [
        (0.0, pose(SEATED, arm=CLASP, chest=(2, 0, 14), head=(0, 0, 34),
                   face={"Sad": 0.7, "Surprised": 0.3})),
        (1.5, pose(SEATED, arm=CLASP, chest=(4, 0, 6), head=(6, 4, 12), face={"Sad": 0.9})),
    ], loop=True)


def kiss_wait():
    """Standing apart, hands behind, rocking, glancing at the father."""
    return ClipSpec("kiss_wait", 4.0, [
        (0.0, pose(arm=BEHIND, chest=(-3, 0, 0), head=(-4, 0, 16), root=(0, 0, 0.02),
                   face={"Mischief": 1})),
        (1.0, pose(arm=BEHIND, chest=(3, 0, 0), head=(0, 2, -6), root=(0, 0, 0),
                   hips=(0, 0, -0.05), face={"Smile": 0.8})),
        (2.0, pose(arm=BEHIND, chest=(-3, 0, 0), head=(-4, 0, 20), root=(0, 0, 0.02),
                   face={"Mischief": 0.8, "LookLeft": 0.8})),
        (3.0, pose(arm=BEHIND, chest=(3, 0, 0), head=(0, -2, 0), root=(0, 0, 0),
                   hips=(0, 0, -0.05), face={"Smile": 1})),
    ], loop=True)


def kiss():
    """Leaning in for the kiss, eyes shut, up on her toes."""
    return ClipSpec("kiss", 1.6, [
        (0.0, pose(arm=BEHIND, chest=(18, 0, 0), spine=(6, 0, 0), head=(-10, 0, 0),
                   root=(0, -0.05, 0.04), face={"Kiss": 1})),
        (0.8, pose(arm=BEHIND, chest=(20, 0, 3), spine=(7, 0, 0), head=(-12, 4, 4),
                   root=(0, -0.06, 0.06), face={"Kiss": 1})),
    ], loop=True, blink=False)


def kiss_fast():
    return ClipSpec("kiss_fast", 0.6, [
        (0.0, pose(arm=BEHIND, chest=(18, 0, 0), spine=(6, 0, 0), head=(-10, 0, 0),
                   root=(0, -0.05, 0.04), face={"Kiss": 1})),
        (0.2, pose(chest=(26, 0, 0), spine=(9, 0, 0), head=(-16, 0, 0), root=(0, -0.1, 0.08),
                   face={"Kiss": 1})),
        (0.6, pose(arm=BEHIND, chest=(18, 0, 0), spine=(6, 0, 0), head=(-10, 0, 0),
                   root=(0, -0.05, 0.04), face={"Kiss": 1})),
    ], blink=False)


def caught():
    """Caught! A jump back, hands up, then a guilty look down."""
    return ClipSpec("caught", 1.6, [
        (0.0, pose(arm=BEHIND, chest=(16, 0, 0), face={"Kiss": 1})),
        (0.2, pose(arm=SHRUG, chest=(-14, 0, 0), head=(-14, 0, 0), root=(0, 0.12, 0.2),
                   face={"Surprised": 1}, stop=True)),
        (0.6, pose(arm=FIST_UP, root=(0, 0.1, 0), hips=(0, 0, -0.1), chest=(-6, 0, 0),
                   face={"Surprised": 1})),
        (1.6, pose(arm=BEHIND, root=(0, 0, 0), hips=(0, 0, -0.04), chest=(12, 0, 0),
                   head=(18, 0, 6), face={"Sad": 0.8, "Smile": 0.3})),
    ])


def guilty():
    return ClipSpec("guilty", 2.4, [
        (0.0, pose(arm=BEHIND, chest=(12, 0, 0), head=(18, 0, 6), face={"Sad": 0.8,
                                                                   "Smile": 0.3})),
        (1.2, pose(arm=BEHIND, chest=(10, 0, 4), head=(14, 4, 14),
                   face={"Sad": 0.6, "Mischief": 0.4})),
    ], loop=True)


# ---------------------------------------------------------------- the toothpaste table

def toothpaste_talk():
    """Let's play a joke: talking to us and pointing at the table, giggling."""
    down_point = Arm(at=(0.55, -0.8, -0.15), fingers=(0.3, -0.8, -0.5), palm=(0, 0.2, -1),
                     pole=(0.4, 1, -1), grip=0.15)
    return ClipSpec("toothpaste_talk", 4.0, [
        (0.0, pose(**{"arm.L": down_point, "arm.R": HIP}, chest=(6, 0, 8), head=(-4, 0, 8),
                   face={"Mischief": 1, "Talk": 0.5})),
        (1.0, pose(**{"arm.L": down_point}, head=(2, 4, 16), face={"Mischief": 1})),
        (2.0, pose(**{"arm.L": AT_MOUTH, "arm.R": HIP}, chest=(8, 0, 4), head=(4, 2, 6),
                   face={"Laugh": 1})),
        (3.0, pose(**{"arm.L": down_point}, head=(-2, 0, 6), face={"Mischief": 0.8,
                                                                 "Talk": 0.6})),
    ], loop=True)


def toothpaste_idle():
    """At the table's end, hands on it, looking down its length."""
    return ClipSpec("toothpaste_idle", 4.0, [
        (0.0, pose(arm=TABLE_REST, chest=(14, 0, 0), head=(6, 0, 0), hips=(0, 0.04, -0.05),
                   face={"Smile": 0.8})),
        (2.0, pose(arm=TABLE_REST, chest=(12, 0, 4), head=(2, 4, 10), face={"Mischief": 0.7})),
    ], loop=True)


def squeeze():
    """Fists up, then down on the tube (the tube squirts 0.75 s in), then watching the blob
    fly down the table."""
    return ClipSpec("squeeze", 2.4, [
        (0.0, pose(arm=TABLE_REST, chest=(14, 0, 0), face={"Smile": 0.8})),
        (0.5, pose(arm=SLAM_HIGH, chest=(-10, 0, 0), head=(-10, 0, 0), hips=(0, 0, 0.02),
                   face={"Mischief": 1}, stop=True)),
        (0.75, pose(arm=SLAM, chest=(22, 0, 0), head=(14, 0, 0), hips=(0, 0.06, -0.12),
                    face={"Laugh": 0.8}, stop=True)),
        (1.2, pose(arm=SLAM, chest=(18, 0, 0), head=(4, 0, 0), hips=(0, 0.04, -0.08))),
        (1.6, pose(arm=TABLE_REST, chest=(12, 0, 0), head=(-6, 0, 0), face={"Surprised": 0.6})),
        (2.4, pose(arm=TABLE_REST, chest=(14, 0, 0), head=(6, 0, 0), hips=(0, 0.04, -0.05),
                   face={"Smile": 0.8})),
    ])


def take(name, then_face, length=2.0, eat=True):
    """Reaching for the item in front (the hand's trigger snaps it in 0.5 s in), then up to
    the mouth for a bite (eaten items vanish 1.1 s after the snap), or up to look at."""
    grab = REACH
    keys = [
        (0.0, pose(arm=DOWN, face={"Smile": 0.6})),
        (0.5, pose(**{"arm.R": grab, "arm.L": HIP}, chest=(18, 0, -4), head=(12, 0, -4),
                   hips=(0, 0.04, -0.06), face={"Smile": 1}, stop=True)),
    ]
    if eat:
        keys += [
            (0.95, pose(**{"arm.R": AT_MOUTH}, chest=(0, 0, 0), head=(-4, 0, 0),
                        face={"Talk": 0.8})),
            (1.2, pose(head=(4, 0, 0), face={"Talk": 0.2})),
            (1.45, pose(head=(-4, 0, 0), face={"Talk": 0.8})),
            (length, pose(**{"arm.R": DOWN, "arm.L": DOWN}, head=(0, 0, 0), hips=(0, 0, -0.025),
                          face=then_face)),
        ]
    else:
        keys += [
            (1.1, pose(**{"arm.R": HOLD_UP, "arm.L": HIP}, chest=(-4, 0, 4), head=(-6, -4, -10),
                       face={"Surprised": 0.6, "Smile": 0.8})),
            (length, pose(**{"arm.R": HOLD_UP}, head=(-4, -4, -8), face=then_face)),
        ]
    return ClipSpec(name, length, keys)


def hold_gift():
    return ClipSpec("hold_gift", 3.0, [
        (0.0, pose(**{"arm.R": HOLD_UP, "arm.L": HIP}, chest=(-4, 0, 4), head=(-6, -4, -10),
                   face={"Smile": 1})),
        (1.5, pose(**{"arm.R": HOLD_UP, "arm.L": HIP}, chest=(-2, 0, -2), head=(-4, 2, 4),
                   hips=(0, 0, -0.05), face={"Laugh": 0.6})),
    ], loop=True)


def look_cake():
    """Leaning over the cake on the table, sniffing it."""
    return ClipSpec("look_cake", 1.6, [
        (0.0, pose(arm=DOWN, face={"Smile": 0.6})),
        (0.6, pose(arm=TABLE_REST, chest=(26, 0, 0), spine=(8, 0, 0), head=(6, 0, 0),
                   hips=(0, 0.08, -0.08), face={"Smile": 1, "Blink": 0.6})),
        (1.6, pose(arm=TABLE_REST, chest=(28, 0, 2), spine=(8, 0, 0), head=(8, 2, 4),
                   face={"Smile": 1, "Blink": 0.8})),
    ])


def sniff():
    return ClipSpec("sniff", 2.0, [
        (0.0, pose(arm=TABLE_REST, chest=(28, 0, 2), spine=(8, 0, 0), head=(8, 2, 4),
                   hips=(0, 0.08, -0.08), face={"Smile": 1, "Blink": 0.8})),
        (1.0, pose(arm=TABLE_REST, chest=(26, 0, -2), spine=(8, 0, 0), head=(4, -2, -4),
                   face={"Smile": 1, "Blink": 0.9})),
    ], loop=True)


def caked():
    """Cake in the face: a jolt back, hands up, a wail."""
    return ClipSpec("caked", 1.6, [
        (0.0, pose(arm=TABLE_REST, chest=(28, 0, 2), spine=(8, 0, 0), face={"Smile": 1})),
        (0.15, pose(arm=SHRUG, chest=(-16, 0, 0), spine=(-4, 0, 0), head=(-20, 0, 0),
                    root=(0, 0.15, 0.1), face={"Surprised": 1}, stop=True)),
        (0.6, pose(arm=FIST_UP, root=(0, 0.15, 0), hips=(0, 0, -0.08), chest=(-4, 0, 0),
                   head=(-8, 0, 0), face={"Cry": 1})),
        (1.6, pose(arm=CHEEK, root=(0, 0.1, 0), chest=(4, 0, 0), head=(2, 0, 0),
                   face={"Cry": 1})),
    ])


def caked_loop():
    return ClipSpec("caked_loop", 2.0, [
        (0.0, pose(arm=CHEEK, root=(0, 0.1, 0), head=(2, 0, 10), face={"Cry": 1})),
        (1.0, pose(arm=CHEEK, root=(0, 0.1, 0), head=(2, 0, -10), face={"Cry": 0.8,
                                                                       "Sad": 0.3})),
    ], loop=True)


def sneak():
    """Rubbing her hands, on tiptoe: a cake is coming."""
    return ClipSpec("sneak", 2.0, [
        (0.0, pose(arm=RUB, chest=(10, 0, 6), head=(4, 4, 12), root=(0, 0, 0.04),
                   face={"Mischief": 1})),
        (1.0, pose(arm=RUB, chest=(8, 0, 2), head=(2, -2, 4), root=(0, 0, 0.0),
                   hips=(0, 0, -0.06), face={"Laugh": 0.7})),
    ], loop=True)


def smash_cake():
    """Wind up and push the cake into his face (contact 0.9 s in), then a laugh."""
    return ClipSpec("smash_cake", 1.8, [
        (0.0, pose(arm=RUB, face={"Mischief": 1})),
        (0.45, pose(arm=CLASP, chest=(-10, 0, 6), head=(-6, 0, 0), hips=(0, 0.08, -0.06),
                    face={"Mischief": 1}, stop=True)),
        (0.9, pose(arm=PUSH, chest=(18, 0, -4), head=(8, 0, 0), hips=(0, -0.1, -0.1),
                   face={"Laugh": 1}, stop=True)),
        (1.8, pose(arm=OFFER, chest=(4, 0, 0), head=(-8, 0, 0), hips=(0, 0, -0.05),
                   face={"Laugh": 1})),
    ])


# ---------------------------------------------------------------- asleep on the bed

LYING = dict(turn=(-90, 0, 0), root=(0, 0, 0.34), head=(12, 0, 0))
ON_BELLY = Arm(at=(0.2, -0.4, -0.35), fingers=(-1, 0, -0.3), palm=(0, 1, 0), pole=(1, 0.2, -0.3),
               grip=0.3, by_palm=True)


def lie_sleep():
    """Asleep on her back, one hand on her belly, breathing slow."""
    return ClipSpec("lie_sleep", 4.0, [
        (0.0, pose(LYING, **{"arm.L": ON_BELLY, "arm.R": LOOSE}, face={"Sleep": 1})),
        (2.0, pose(LYING, head=(12, 0, 6), face={"Sleep": 1}, chest=(-2, 0, 0))),
    ], loop=True, blink=False, breathe=1.6)


def lie_stir():
    """Stirring in her sleep: a frown, the head turning, a hand swatting at her face."""
    swat = Arm(at=(0.3, -0.5, 0.2), space="head", fingers=(-0.4, -0.2, 1), palm=(-0.5, 1, 0),
               pole=(1, 0.2, -1), grip=0.2)
    return ClipSpec("lie_stir", 1.6, [
        (0.0, pose(LYING, **{"arm.L": ON_BELLY, "arm.R": LOOSE}, head=(12, 0, 14),
                   face={"Sleep": 1, "Angry": 0.5})),
        (0.5, pose(LYING, **{"arm.R": swat}, head=(12, 0, -10), face={"Sleep": 1,
                                                                    "Angry": 0.7})),
        (1.0, pose(LYING, **{"arm.R": LOOSE}, head=(12, 0, 8), face={"Sleep": 1,
                                                                   "Angry": 0.4})),
    ], loop=True, blink=False, breathe=1.3)


SITTING_UP = dict(turn=(-90, 0, 0), root=(0, 0, 0.34), pelvis=(70, 0, 0), head=(-6, 0, 0))


def wake():
    """Eyes snap open; the head lifts."""
    return ClipSpec("wake", 0.7, [
        (0.0, pose(LYING, **{"arm.L": ON_BELLY, "arm.R": LOOSE}, face={"Sleep": 1})),
        (0.35, pose(LYING, head=(-4, 0, 0), face={"Surprised": 1})),
        (0.7, pose(LYING, head=(-8, 0, 0), face={"Surprised": 0.8})),
    ])


def back_to_sleep():
    """A big stretch and a yawn, then down again."""
    stretch = Arm(at=(0.4, -0.1, 0.85), fingers=(0.2, 0, 1), palm=(-0.5, -1, 0),
                  pole=(1, 0.2, -0.5), grip=0.2)
    return ClipSpec("back_to_sleep", 2.6, [
        (0.0, pose(LYING, head=(-8, 0, 0), face={"Surprised": 0.8})),
        (0.6, pose(LYING, arm=stretch, chest=(-8, 0, 0), head=(-10, 0, 0),
                   face={"Surprised": 1, "Blink": 1})),
        (1.4, pose(LYING, arm=stretch, chest=(-6, 0, 0), head=(-8, 0, 0),
                   face={"Surprised": 0.8, "Sleep": 0.4})),
        (2.6, pose(LYING, **{"arm.L": ON_BELLY, "arm.R": LOOSE}, chest=(0, 0, 0),
                   face={"Sleep": 1})),
    ], blink=False)


def wake_angry():
    """What are you doing? Sitting bolt upright, cross."""
    return ClipSpec("wake_angry", 1.6, [
        (0.0, pose(LYING, head=(-8, 0, 0), face={"Surprised": 0.8})),
        (0.45, pose(SITTING_UP, pelvis=(82, 0, 0), **{"arm.L": CLASP, "arm.R": CLASP},
                    face={"Surprised": 1}, stop=True)),
        (0.9, pose(SITTING_UP, **{"arm.R": FIST_UP, "arm.L": HIP}, chest=(6, 0, 8),
                   face={"Angry": 1, "Talk": 0.6})),
        (1.6, pose(SITTING_UP, chest=(8, 0, 6), head=(-2, 0, 6), face={"Angry": 1})),
    ])


def angry_sitting():
    shake = Arm(at=(0.4, -0.35, 0.62), fingers=(0, -0.2, 1), palm=(-0.3, -1, 0),
                pole=(1, 0.3, -0.6), grip=1.0, thumb=0.8)
    return ClipSpec("angry_sitting", 1.2, [
        (0.0, pose(SITTING_UP, **{"arm.R": FIST_UP, "arm.L": HIP}, chest=(8, 0, 6),
                   face={"Angry": 1, "Talk": 0.4})),
        (0.3, pose(SITTING_UP, **{"arm.R": shake}, chest=(10, 0, 4), face={"Angry": 1})),
        (0.6, pose(SITTING_UP, **{"arm.R": FIST_UP}, chest=(8, 0, 6),
                   face={"Angry": 1, "Talk": 0.5})),
        (0.9, pose(SITTING_UP, **{"arm.R": shake}, chest=(10, 0, 4), face={"Angry": 1})),
    ], loop=True)


def clips():
    return [table_idle(), mix(), close_eyes(), eyes_shut(), sofa_kiss(), startle(),
            sofa_worried(), kiss_wait(), kiss(), kiss_fast(), caught(), guilty(),
            toothpaste_talk(), toothpaste_idle(), squeeze(),
            take("take_good", {"Smile": 1}), take("take_bad", {"Disgusted": 0.6}, 1.4),
            take("take_gift", {"Smile": 1}, 1.6, eat=False), hold_gift(), look_cake(), sniff(),
            caked(), caked_loop(), sneak(), smash_cake(),
            lie_sleep(), lie_stir(), wake(), back_to_sleep(), wake_angry(), angry_sitting()]
