"""The background music: a light, bouncy tune in C for marimba, pizzicato strings, a high
nylon guitar strummed like a ukulele and a brush kit, in four sections (A A' B A'') of eight
bars, rendered as a seamless loop of 64 seconds."""

import numpy as np

import audio
import tools
from midi import DRUM_CHANNEL, Song, phrase_length, pitch

# 32 bars at 120 beats a minute: 64 s, a whole number of FluidSynth's blocks of samples.
BPM = 120
BEATS_PER_BAR = 4
RENDER_BLOCK = 64

MARIMBA = 12
GLOCKENSPIEL = 9
NYLON_GUITAR = 24
PIZZICATO = 45
BRUSH_KIT = 40

KICK = 36
BRUSH_TAP = 38
SHAKER = 82

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The four sections: chords a bar (two names share the bar), the lead line a bar, the part
# that plays the lead, the drum groove, and what joins in (the marimba's arpeggios under
# the bridge, the glockenspiel doubling the last verse).
VERSE_CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm G", "C"]
VERSE_START = [
    "E5:.5 G5:.5 r:.5 G5:.5 A5:.5 G5:.5 E5:1",
    "C5:.5 E5:.5 r:.5 E5:.5 D5:.5 C5:.5 A4:1",
    "A4:.5 C5:.5 F5:.5 A5:.5 G5:.5 F5:.5 C5:1",
    "D5:.5 G5:.5 r:.5 G5:.5 B5:.5 A5:.5 G5:1",
    "E5:.5 G5:.5 r:.5 G5:.5 A5:.5 G5:.5 E5:.5 C5:.5",
    "A5:.5 G5:.5 E5:.5 C5:.5 E5:1 r:1",
]
SECTIONS = [
    {
        "name": "A1",
        "lead part": "marimba",
        "groove": "verse",
        "joining": (),
        "chords": VERSE_CHORDS,
        "lead": VERSE_START
        + ["F5:.5 E5:.5 D5:.5 F5:.5 B4:.5 D5:.5 G5:1", "C6:1 G5:.5 E5:.5 C5:1 r:1"],
    },
    {
        "name": "A2",
        "lead part": "marimba",
        "groove": "verse",
        "joining": (),
        "chords": VERSE_CHORDS[:-1] + ["C C7"],
        "lead": VERSE_START
        + ["F5:.5 A5:.5 G5:.5 F5:.5 E5:.5 D5:.5 B4:.5 D5:.5", "C5:1 r:.5 G4:.5 Bb4:.5 C5:.5 E5:1"],
    },
    {
        "name": "B",
        "lead part": "pizzicato lead",
        "groove": "bridge",
        "joining": ("marimba backing",),
        "chords": ["F", "G", "Em", "Am", "Dm", "G", "Em Am", "Dm G7"],
        "lead": [
            "A5:1.5 G5:.5 F5:1 C5:1",
            "D5:1.5 E5:.5 F5:1 D5:1",
            "G5:1.5 F5:.5 E5:1 B4:1",
            "C5:1.5 D5:.5 E5:2",
            "F5:1.5 E5:.5 D5:1 A5:1",
            "G5:1.5 F5:.5 D5:1 B4:1",
            "E5:1 G5:1 A5:1 C6:1",
            "A5:1 F5:.5 A5:.5 G5:1 D5:1",
        ],
    },
    {
        "name": "A3",
        "lead part": "marimba",
        "groove": "verse",
        "joining": ("glockenspiel",),
        "chords": VERSE_CHORDS[:-1] + ["C G7"],
        "lead": VERSE_START
        + ["F5:.5 E5:.5 D5:.5 F5:.5 B4:.5 D5:.5 G5:1", "C6:1 G5:.5 E5:.5 D5:.5 F5:.5 B4:1"],
    },
]

# Drum grids, a bar of sixteenths each: "x" a hit, "o" a soft one. The last bar of a
# section gets a fill.
GROOVES = {
    "verse": {
        KICK: "x... .... x... ....",
        BRUSH_TAP: ".... x... .... x...",
        SHAKER: "o.x. o.x. o.x. o.x.",
    },
    "bridge": {
        KICK: "x... ..x. x... ....",
        BRUSH_TAP: ".... x... .... x.o.",
        SHAKER: "oxox oxox oxox oxox",
    },
    "fill": {
        KICK: "x... .... x... ....",
        BRUSH_TAP: ".... x... x.o. xoxx",
        SHAKER: "o.x. o.x. .... ....",
    },
}
SIXTEENTH = 0.25

LEAD_VELOCITY = 98
LEAD_LEGATO = 0.85
DOUBLING_VELOCITY = 70
DOUBLING_LEGATO = 0.5
BASS_VELOCITY = 96
BASS_LENGTH = 0.6
# The arpeggios lean on each beat and pass lightly over the eighths between.
ARPEGGIO_VELOCITIES = (66, 58)
ARPEGGIO_LENGTH = 0.45
DRUM_VELOCITY = 70
# How strongly each beat of a bar is played: a bounce on one and three.
BEAT_ACCENTS = (1.0, 0.8, 0.92, 0.8)
# Strums: beat in the chord, length, velocity and direction ("down" from the low string).
STRUM_FULL_BAR = (
    (0, 0.45, 72, "down"),
    (1.5, 0.25, 50, "up"),
    (2, 0.45, 66, "down"),
    (2.5, 0.25, 44, "up"),
    (3.5, 0.25, 50, "up"),
)
STRUM_HALF_BAR = ((0, 0.45, 72, "down"), (1.5, 0.25, 50, "up"))
STRUM_SPREAD = 0.025
# The range the strummed chords and the bass take their notes from.
STRUM_LOW, STRUM_HIGH = pitch("D4"), pitch("D5")
BASS_LOWEST = pitch("E2")
ARPEGGIO_LOW, ARPEGGIO_HIGH = pitch("C4"), pitch("C6")
# The tail rung into the next pass is cross-faded into the head of the loop over this time.
SEAM = 0.25


def chord_tones(symbol):
    """The root's pitch class and all pitch classes of a chord name such as "Dm" or "G7"."""
    root = PITCH_CLASSES[symbol[0]] + (1 if symbol[1:2] == "#" else 0)
    shape = CHORD_SHAPES[symbol[1:].lstrip("#")]
    return root, [(root + step) % 12 for step in shape]


def notes_in_range(classes, low, high):
    return [number for number in range(low, high) if number % 12 in classes]


def chord_spans(bar_chords):
    """The chords of one bar as (beat in bar, beats, symbol)."""
    names = bar_chords.split()
    length = BEATS_PER_BAR / len(names)
    return [(index * length, length, name) for index, name in enumerate(names)]


def add_strums(guitar, at, length, symbol):
    """A ukulele's strum: the chord's notes in a small high range, down and up the strings."""
    _, classes = chord_tones(symbol)
    voicing = notes_in_range(classes, STRUM_LOW, STRUM_HIGH)
    for beat, duration, velocity, direction in STRUM_FULL_BAR if length == 4 else STRUM_HALF_BAR:
        order = voicing if direction == "down" else voicing[::-1]
        for index, number in enumerate(order):
            offset = index * STRUM_SPREAD
            guitar.note(number, at + beat + offset, duration, velocity - 4 * index)


def add_bass(bass, at, length, symbol):
    """Root and fifth on the beats, the root an octave up on three: the bounce."""
    root, _ = chord_tones(symbol)
    low = BASS_LOWEST + (root - BASS_LOWEST) % 12
    line = [low, low + 7, low + 12, low + 7][: int(length)]
    for beat, number in enumerate(line):
        bass.note(number, at + beat, BASS_LENGTH, BASS_VELOCITY * BEAT_ACCENTS[beat])


def add_arpeggio(marimba, at, length, symbol):
    """Eighths up and down the chord, behind the bridge's pizzicato tune."""
    _, classes = chord_tones(symbol)
    tones = notes_in_range(classes, ARPEGGIO_LOW, ARPEGGIO_HIGH)[:4]
    walk = tones + tones[::-1]
    for step in range(int(length * 2)):
        velocity = ARPEGGIO_VELOCITIES[step % 2]
        marimba.note(walk[step % len(walk)], at + step * 0.5, ARPEGGIO_LENGTH, velocity)


def add_drums(drums, at, groove):
    for number, grid in GROOVES[groove].items():
        drums.pattern(number, grid, at, SIXTEENTH, DRUM_VELOCITY)


def add_parts(song):
    """The band, each part on its own channel, set to its level in the mix."""
    return {
        "marimba": song.track("marimba", 0, MARIMBA, volume=112, reverb=45),
        "glockenspiel": song.track("glockenspiel", 1, GLOCKENSPIEL, volume=72, reverb=50),
        "pizzicato lead": song.track("pizzicato lead", 2, PIZZICATO, volume=118, reverb=45),
        "bass": song.track("pizzicato bass", 3, PIZZICATO, volume=100, reverb=25),
        "guitar": song.track("guitar", 4, NYLON_GUITAR, volume=108, reverb=30),
        "marimba backing": song.track("marimba backing", 5, MARIMBA, volume=96, reverb=35),
        "drums": song.track("drums", DRUM_CHANNEL, BRUSH_KIT, volume=120, reverb=25),
    }


def add_bar(parts, section, index, at):
    chords, line = section["chords"][index], section["lead"][index]
    if phrase_length(line) != BEATS_PER_BAR:
        raise ValueError(f"bar {index + 1} of {section['name']} is not {BEATS_PER_BAR} beats")
    parts[section["lead part"]].play(line, at, LEAD_VELOCITY, LEAD_LEGATO)
    if "glockenspiel" in section["joining"]:
        parts["glockenspiel"].play(line, at, DOUBLING_VELOCITY, DOUBLING_LEGATO)
    for beat, length, symbol in chord_spans(chords):
        add_strums(parts["guitar"], at + beat, length, symbol)
        add_bass(parts["bass"], at + beat, length, symbol)
        if "marimba backing" in section["joining"]:
            add_arpeggio(parts["marimba backing"], at + beat, length, symbol)
    last = index == len(section["chords"]) - 1
    add_drums(parts["drums"], at, "fill" if last else section["groove"])


def write_score(passes):
    """The tune played passes times over, as MIDI bytes."""
    song = Song(BPM)
    parts = add_parts(song)
    bar = 0
    for _ in range(passes):
        for section in SECTIONS:
            for index in range(len(section["chords"])):
                add_bar(parts, section, index, bar * BEATS_PER_BAR)
                bar += 1
    return song.to_bytes()


def loop_length():
    """Samples in one pass of the tune; a whole number of the renderer's blocks, so that
    every pass lines up with the blocks alike and the passes come out the same."""
    bars = sum(len(section["chords"]) for section in SECTIONS)
    length = audio.samples(Song(BPM).seconds(bars * BEATS_PER_BAR))
    if length % RENDER_BLOCK:
        raise ValueError(f"a pass of {length} samples is not a whole number of blocks")
    return length


def background():
    """Renders three passes and keeps the middle one, whose head already holds what rings
    over from the pass before; the start of the third pass, which the loop's end rings into,
    is cross-faded over the head so that the seam is what a listener would hear mid-tune."""
    loop = loop_length()
    rendered = tools.render_midi(write_score(passes=3))
    middle = rendered[loop : 2 * loop].copy()
    after = rendered[2 * loop : 2 * loop + audio.samples(SEAM)]
    blend = np.linspace(0.0, 1.0, len(after))
    middle[: len(after)] = middle[: len(after)] * blend + after * (1.0 - blend)
    return middle
