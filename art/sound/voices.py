"""The voices of the girl, the boy and her father: lines spoken by flite, pitched up to a
cartoon's register and given a contour (a question rises, a cry falls), and the wordless
sounds built from short syllables: laughs that bounce, giggles, cries, a sleepy snore."""

from dataclasses import dataclass, field

import numpy as np

import audio
import effects
import measure
import tools


@dataclass(frozen=True)
class Voice:
    """Who speaks: the flite voice, its own pitch settings, the cartoon shift after it (in
    cents), the speed, and sox effects that colour the timbre."""

    speaker: str
    settings: dict
    shift: int
    tempo: float
    colour: tuple = field(default=())


# The girl: the bright female voice, high and quick.
GIRL = Voice(
    "slt",
    {"int_f0_target_mean": 250, "int_f0_target_stddev": 45},
    shift=300,
    tempo=1.1,
    colour=("highpass", "140", "treble", "+2", "3500"),
)
# The boy: a male voice lifted three and a half semitones, younger but well under the girl.
BOY = Voice(
    "awb",
    {"int_f0_target_mean": 165, "int_f0_target_stddev": 30},
    shift=350,
    tempo=1.08,
    colour=("highpass", "110", "equalizer", "1800", "1.2q", "+2"),
)
# Her father: a deep voice (one that keeps its own pitch, so only the shift lowers it),
# slower, roughened by overdrive and given more chest.
DAD = Voice(
    "rms",
    {},
    shift=-200,
    tempo=0.95,
    colour=("overdrive", "8", "30", "lowpass", "5000", "bass", "+3", "120"),
)

# Speech counts as audible where its level over 10 ms is within 35 dB of its loudest.
SPEECH_WINDOW = 0.01
SPEECH_FLOOR_DB = 35.0

# How far flite's speech may be stretched or pressed to reach a length, and the length of
# a one-word call.
STRETCH_RANGE = (0.7, 4.5)
CALL_LENGTH = 0.5

# Contours: (fraction of the line, cents) points the pitch follows over the line.
LEVEL = ((0.0, 0),)
ASKING = ((0.0, 0), (0.55, -50), (1.0, 350))  # a question rises at its end
CALLING = ((0.0, 150), (0.3, 300), (1.0, -150))  # a decided call: up, then settling
CHEERING = ((0.0, 0), (0.45, 450), (1.0, 250))  # "Yeah!" leaps up
DISMAYED = ((0.0, 250), (0.35, 400), (1.0, -350))  # "Oh no!": high, then a fall
FALLING = ((0.0, 200), (0.3, 250), (1.0, -450))  # "Aww": a long sag
SING_SONG = ((0.0, 0), (0.4, 300), (0.7, 100), (1.0, 250))  # teasing
ANGRY = ((0.0, 300), (0.2, 200), (0.6, 100), (1.0, 250))  # loud and indignant
SHIVER = ((0.0, 100), (0.5, 250), (0.6, 120), (0.7, 260), (0.8, 120), (0.9, 260), (1.0, 60))
WAIL = ((0.0, 100), (0.15, 350), (0.3, 220), (0.45, 300), (0.6, 150), (0.75, 200), (1.0, -450))
HEY = ((0.0, 350), (0.3, 500), (1.0, 250))  # an indignant "Hey!"
HUM = ((0.0, 0), (1.0, 200))  # the "mm" before a kiss
WAH = ((0.0, 400), (0.4, 550), (1.0, 250))  # the kiss's "wah"
MUMBLE = ((0.0, -100), (0.5, 50), (1.0, -250))  # a sleepy "mm-hm"
# flite will not say "mm" briefly enough for a kiss; the rest of the speed comes after.
KISS_HUM_TEMPO = 2.2

# sox's bend: analysis frames a second and oversampling; finer than its defaults, which
# smear short words. Its bends end just short of the sound, so that none runs past it.
BEND_FRAME_RATE = "50"
BEND_OVERSAMPLE = "16"
BEND_END = 0.98
# Each spoken piece fades in and out, so that pieces joined into one clip meet without a
# jump; a syllable of a laugh fades out longer, into the next.
WORD_FADE_IN = 0.003
WORD_FADE_OUT = 0.01
SYLLABLE_FADE_OUT = 0.03


def tight(sound):
    """A spoken sound cut to its audible part. flite pads its words with silence, which may
    begin with a faint tick; a smoothed level ignores that."""
    level = measure.moving_rms(sound, audio.samples(SPEECH_WINDOW))
    audible = np.flatnonzero(level > np.max(level) * audio.db_to_gain(-SPEECH_FLOOR_DB))
    return sound[audible[0] : audible[-1] + 1]


def bend_arguments(duration, contour):
    """sox bend triples (delay, cents, length) that walk through the contour's points."""
    arguments = []
    previous_time, previous_cents = 0.0, contour[0][1]
    for fraction, cents in contour[1:]:
        at = fraction * duration * BEND_END
        arguments.append(f"0,{cents - previous_cents},{max(at - previous_time, 0.01):.3f}")
        previous_time, previous_cents = at, cents
    return arguments


def voiced(sound, voice, contour=LEVEL, tempo=1.0, extra_cents=0):
    """A spoken sound pitched, bent along the contour and sped up as the voice wants."""
    effects_chain = ["pitch", str(voice.shift + contour[0][1] + extra_cents)]
    if len(contour) > 1:
        duration = audio.seconds(len(sound))
        effects_chain += ["bend", "-f", BEND_FRAME_RATE, "-o", BEND_OVERSAMPLE]
        effects_chain += bend_arguments(duration, contour)
    effects_chain += ["tempo", "-s", f"{voice.tempo * tempo:.3f}", *voice.colour]
    return audio.fade(tools.sox(sound, *effects_chain), WORD_FADE_IN, WORD_FADE_OUT)


def say(voice, text, contour=LEVEL, tempo=1.0, length=None):
    """A line spoken by the voice. With a length (seconds, before the voice's own speed),
    flite draws the line out or presses it to that length as it speaks, which holds a
    vowel far better than stretching it afterwards, and evens out words that flite gives
    a blink or a drawl."""
    settings = dict(voice.settings)
    if length is not None:
        natural = tight(tools.speak(text, voice.speaker, settings))
        stretch = np.clip(length / audio.seconds(len(natural)), *STRETCH_RANGE)
        settings["duration_stretch"] = round(float(stretch), 2)
    spoken = tight(tools.speak(text, voice.speaker, settings))
    return voiced(spoken, voice, contour, tempo)


def call(voice, word, contour):
    """A one-word call: "Left!", "Yes!"."""
    return say(voice, word, contour, length=CALL_LENGTH)


def syllables(voice, syllable, steps, tempo, fall=-150):
    """A run of one syllable: steps are (cents above the voice, level, pause after); each
    syllable falls a little within itself, which is what makes a laugh bounce."""
    spoken = tight(tools.speak(syllable, voice.speaker, voice.settings))
    contour = ((0.0, 0), (1.0, fall))
    out = np.zeros(0)
    at = 0.0
    for cents, level, pause in steps:
        sound = audio.fade(voiced(spoken, voice, contour, tempo, cents), fade_out=SYLLABLE_FADE_OUT)
        out = audio.place(out, sound, at, level)
        at += audio.seconds(len(sound)) + pause
    return out


# Laughs: up and down, each "ha" lower and softer on the whole, the last one let go.
LAUGH = (
    (250, 1.0, 0.05),
    (500, 1.0, 0.04),
    (320, 0.9, 0.04),
    (450, 0.85, 0.04),
    (250, 0.75, 0.05),
    (350, 0.65, 0.07),
    (100, 0.55, 0.0),
)
GIGGLE = ((500, 1.0, 0.04), (700, 0.9, 0.04), (550, 0.8, 0.05), (650, 0.6, 0.0))
SOBS = ((150, 0.7, 0.07), (50, 0.6, 0.07), (-50, 0.5, 0.0))


def laugh(voice):
    return syllables(voice, "ha", LAUGH, tempo=1.2)


def giggle(voice):
    return syllables(voice, "hee", GIGGLE, tempo=1.5, fall=-250)


def cry(voice, rng):
    """A long wail that wobbles as it falls, a catch of breath, and sobs."""
    wail = say(voice, "waah", WAIL, length=0.9)
    catch = effects.breath(0.18, rng, effects.INHALE) * 0.12
    sobs = syllables(voice, "huh", SOBS, tempo=1.4, fall=-300)
    return audio.sequence(wail, catch, sobs, gap=0.04)


def aww(voice):
    return say(voice, "aw", FALLING, length=0.65)


def spicy(voice, rng):
    """A cry of "So spicy!" and a hot pant, mouth open."""
    line = say(voice, "So spicy!", CALLING)
    pants = [effects.breath(0.16, rng, effects.PANT, pitch=1.1) for _ in range(3)]
    return audio.sequence(line, *pants, gap=0.07)


def sour(voice):
    """A wince of "So sour!", the vowel shivering as the face screws up."""
    return say(voice, "So sour!", SHIVER, tempo=0.9)


def outburst(voice, words):
    """An indignant "Hey!" and then what is wrong."""
    hey = say(voice, "Hey!", HEY)
    return audio.sequence(hey, say(voice, words, ANGRY), gap=0.12)


def regret(voice):
    return say(voice, "Aw, I should have said yes!", FALLING, tempo=1.05)


def kiss(voice, rng):
    """A cartoon "mwah": a hum, the smack of the lips, a bright "wah"."""
    hum = say(voice, "mm", HUM, tempo=KISS_HUM_TEMPO, length=0.15)
    smack = effects.smack(rng)
    wah = say(voice, "wah", WAH, length=0.3)
    out = audio.sequence(hum, smack * 0.8, gap=0.0)
    return audio.place(out, wah, audio.seconds(len(out)) - 0.01)


def prank_time(voice):
    """A sing-song "Prank time!" and a sly giggle."""
    line = say(voice, "Prank time!", SING_SONG)
    return audio.sequence(line, syllables(voice, "he", GIGGLE[:3], tempo=1.6), gap=0.08)


def snore(voice, rng):
    """The girl fast asleep: a purring breath in, a soft whistle out, a sleepy "mm-hm"."""
    inhale = effects.snore_in(1.0, rng)
    exhale = effects.whistle_out(0.8, rng)
    mumble = say(voice, "mm hmm", MUMBLE, tempo=1.2) * 0.5
    return audio.sequence(inhale, exhale, mumble, gap=0.06)
