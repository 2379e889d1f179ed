"""Clips every character plays: standing idle, pleased and let down, the home screen's wave
and twirl, and saying yes or no."""

from figure.acting.poses import (CHEEK, CLASP, DOWN, FIST_PUMP, FIST_UP, HIP, LOOSE, PUSH,
                                 SHRUG, WAVE, WAVE_OUT)
from figure.motion import ClipSpec, pose

SMILE = {"Smile": 0.6}


def idle():
    """Breathing, the weight shifting from foot to foot, a look round and back."""
    return ClipSpec("idle", 4.8, [
        (0.0, pose(pelvis=(0, 2, 0), chest=(1, -2, 0), head=(0, -1, 0), hips=(0.03, 0, -0.03),
                   arm=DOWN, face={})),
        (1.2, pose(head=(-4, 0, 14), chest=(0, -1, 4), arm=DOWN, face={"Smile": 0.3})),
        (2.4, pose(pelvis=(0, -2, 0), chest=(1, 2, 0), head=(2, 2, -3), hips=(-0.03, 0, -0.03),
                   arm=LOOSE, face={})),
        (3.6, pose(head=(-2, -3, -12), chest=(0, 1, -4), face={"Smile": 0.25})),
    ], loop=True)


def happy():
    """Crouch, jump with fists up, land soft and bounce: a win."""
    crouch = pose(hips=(0, 0.04, -0.16), chest=(14, 0, 0), head=(8, 0, 0),
                  arm=DOWN, face={"Smile": 0.8}, stop=True)
    return ClipSpec("happy", 2.0, [
        (0.0, pose(arm=DOWN, face={})),
        (0.18, crouch),
        (0.45, pose(root=(0, 0, 0.42), hips=(0, 0, 0.05), chest=(-10, 0, 0), head=(-12, 0, 0),
                    arm=FIST_UP, face={"Laugh": 1})),
        (0.72, pose(root=(0, 0, 0.0), hips=(0, 0.03, -0.14), chest=(8, 0, 0), head=(4, 0, 0),
                    arm=FIST_PUMP, face={"Laugh": 1})),
        (1.0, pose(hips=(0, 0, -0.02), chest=(-4, 0, 3), head=(-6, 4, 8), arm=FIST_PUMP)),
        (1.3, pose(hips=(0, 0, -0.07), chest=(3, 0, -3), head=(0, -4, -6), arm=FIST_PUMP,
                   face={"Laugh": 0.8})),
        (2.0, pose(hips=(0, 0, -0.025), chest=(0, 0, 0), head=(0, 0, 0), root=(0, 0, 0),
                   arm=DOWN, face=SMILE)),
    ])


def sad():
    """Shoulders fall, the head drops, a sigh."""
    return ClipSpec("sad", 2.2, [
        (0.0, pose(arm=DOWN, face={})),
        (0.25, pose(chest=(-6, 0, 0), head=(-10, 0, 0), hips=(0, 0, 0.0),
                    face={"Surprised": 0.5})),
        (0.7, pose(chest=(16, 0, 0), head=(22, 0, -6), spine=(6, 0, 0), hips=(0, 0, -0.06),
                   arm=LOOSE, face={"Sad": 1}, stop=True)),
        (1.6, pose(chest=(13, 0, 2), head=(18, -4, 6), face={"Sad": 1})),
        (2.2, pose(chest=(0, 0, 0), head=(0, 0, 0), spine=(0, 0, 0), hips=(0, 0, -0.025),
                   arm=DOWN, face={"Sad": 0.3})),
    ])


def home_wave():
    """The home screen's hello, a hand on her hip and the other waving."""
    return ClipSpec("home_wave", 3.2, [
        (0.0, pose(**{"arm.R": WAVE, "arm.L": HIP}, chest=(-2, -3, 4), head=(-4, -6, 6),
                   pelvis=(0, 3, 0), hips=(0.04, 0, -0.03), face={"Smile": 0.9, "Talk": 0.2})),
        (0.4, pose(**{"arm.R": WAVE_OUT}, head=(-3, -3, 4), face={"Smile": 1})),
        (0.8, pose(**{"arm.R": WAVE}, head=(-4, -6, 6))),
        (1.2, pose(**{"arm.R": WAVE_OUT}, face={"Smile": 0.8, "Talk": 0.4})),
        (1.6, pose(**{"arm.R": WAVE}, chest=(-2, -2, 3), head=(-5, -7, 8))),
        (2.0, pose(**{"arm.R": WAVE_OUT}, face={"Smile": 1})),
        (2.4, pose(**{"arm.R": WAVE}, head=(-3, -4, 5))),
        (2.8, pose(**{"arm.R": WAVE_OUT}, face={"Smile": 0.9, "Talk": 0.2})),
    ], loop=True)


def change_skin():
    """A twirl to show off the outfit, ending with a hand on the hip and a wink."""
    return ClipSpec("change_skin", 2.6, [
        (0.0, pose(arm=DOWN, face={"Smile": 0.5})),
        (0.22, pose(hips=(0, 0, -0.14), chest=(10, 0, -10), turn=(0, 0, -20), arm=CLASP,
                    face={"Smile": 0.9}, stop=True)),
        (0.55, pose(turn=(0, 0, 150), root=(0, 0, 0.16), hips=(0, 0, 0.02), chest=(-6, 0, 6),
                    arm=SHRUG, face={"Laugh": 1})),
        (0.95, pose(turn=(0, 0, 330), root=(0, 0, 0.0), hips=(0, 0, -0.1), chest=(4, 0, 0),
                    face={"Laugh": 0.8})),
        (1.2, pose(turn=(0, 0, 362), hips=(0.05, 0, -0.05), pelvis=(0, 5, 0),
                   chest=(-3, -5, 4), head=(-6, -10, 10), **{"arm.L": WAVE_OUT, "arm.R": HIP},
                   face={"Mischief": 1}, stop=True)),
        (2.1, pose(turn=(0, 0, 360), head=(-5, -9, 8), face={"Mischief": 0.9})),
        (2.6, pose(turn=(0, 0, 360), hips=(0, 0, -0.025), pelvis=(0, 0, 0), chest=(0, 0, 0),
                   head=(0, 0, 0), arm=DOWN, face=SMILE)),
    ])


def accept():
    """Yes! A nod and a little fist pump."""
    return ClipSpec("accept", 1.4, [
        (0.0, pose(arm=DOWN, face={})),
        (0.2, pose(head=(-8, 0, 0), chest=(-4, 0, 0), face={"Smile": 1, "Talk": 0.6})),
        (0.45, pose(head=(14, 0, 0), hips=(0, 0, -0.08), **{"arm.L": FIST_PUMP},
                    face={"Smile": 1})),
        (0.7, pose(head=(-6, 0, 0), face={"Smile": 1, "Talk": 0.5})),
        (0.95, pose(head=(10, 0, 0), hips=(0, 0, -0.05))),
        (1.4, pose(head=(0, 0, 0), chest=(0, 0, 0), hips=(0, 0, -0.025), arm=DOWN,
                   face=SMILE)),
    ])


def refuse():
    """No thanks: a lean back, both palms pushing it away, the head shaking."""
    return ClipSpec("refuse", 1.9, [
        (0.0, pose(arm=DOWN, face={})),
        (0.25, pose(chest=(6, 0, 0), hips=(0, 0, -0.06), arm=DOWN,
                    face={"Disgusted": 0.5}, stop=True)),
        (0.55, pose(chest=(-12, 0, 0), hips=(0, 0.08, -0.03), head=(-6, 0, 16), arm=PUSH,
                    face={"Angry": 0.7, "Talk": 0.6})),
        (0.8, pose(head=(-6, 0, -16))),
        (1.05, pose(head=(-5, 0, 14), face={"Angry": 0.6, "Talk": 0.3})),
        (1.3, pose(head=(-4, 0, -8), chest=(-8, 0, 0))),
        (1.9, pose(chest=(0, 0, 0), hips=(0, 0, -0.025), head=(0, 0, 0), arm=DOWN,
                   face={"Angry": 0.2})),
    ])


def upset_cheeks():
    """Oh no: both hands to the cheeks, swaying."""
    return ClipSpec("loop_upset", 3.0, [
        (0.0, pose(arm=CHEEK, head=(6, 0, 8), chest=(4, 0, 3), face={"Sad": 1})),
        (1.5, pose(arm=CHEEK, head=(6, 0, -8), chest=(4, 0, -3), face={"Sad": 0.9, "Cry": 0.2})),
    ], loop=True)


def clips():
    return [idle(), happy(), sad(), home_wave(), change_skin(), accept(), refuse(),
            upset_cheeks()]
