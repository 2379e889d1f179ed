"""A small writer of standard MIDI files, so that the music is a score in code: tracks of
notes placed in beats, written in a short text form ("E5:.5 G5:.5 r:1 C5+E5:2"), and drum
patterns on a grid ("x...x..."). Only what the game's music needs: notes, programs,
controllers and pitch bends."""

import re
import struct

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
# Controller numbers of General MIDI.
VOLUME = 7
EXPRESSION = 11
REVERB = 91
CHORUS = 93
# How far a full pitch bend goes, in semitones; set on every track that bends.
BEND_RANGE = 2

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_PATTERN = re.compile(r"^([A-G])([#b]?)(-?\d)$")

# Sort order of events that share a tick: a note must end before the same note starts again,
# and a controller must be set before the note it shapes.
ORDER_CONTROL = 0
ORDER_OFF = 1
ORDER_ON = 2


def pitch(name):
    """The MIDI number of a note name: "C4" is 60, "F#5" 78, "Bb3" 58."""
    match = NOTE_PATTERN.match(name)
    if not match:
        raise ValueError(f"not a note name: {name}")
    letter, accidental, octave = match.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + NOTE_NAMES[letter] + shift


def phrase(text):
    """Parses "E5:.5 G5+B5:1 r:.5" into (pitches, beats) pairs; "r" is a rest."""
    out = []
    for token in text.split():
        notes, beats = token.split(":")
        pitches = () if notes == "r" else tuple(pitch(name) for name in notes.split("+"))
        out.append((pitches, float(beats)))
    return out


def phrase_length(text):
    return sum(beats for _, beats in phrase(text))


def variable_length(value):
    """A number in MIDI's variable-length form: seven bits a byte, high bit on all but the last."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(groups))


def ticks(beat):
    return int(round(beat * TICKS_PER_BEAT))


class Track:
    """One instrument on one channel. Times are in beats from the start of the song."""

    def __init__(self, name, channel, program, volume, reverb=40):
        self.name = name
        self.channel = channel
        self.events = []
        self.control(0, VOLUME, volume)
        self.control(0, REVERB, reverb)
        self.control(0, CHORUS, 0)
        self.control(0, EXPRESSION, 127)
        self._add(0, ORDER_CONTROL, [0xC0 | channel, program])
        self._set_bend_range(BEND_RANGE)

    def _add(self, beat, order, data):
        self.events.append((ticks(beat), order, bytes(data)))

    def _set_bend_range(self, semitones):
        # Registered parameter 0 is the bend range; data entry sets it.
        for number, value in ((101, 0), (100, 0), (6, semitones), (38, 0)):
            self.control(0, number, value)

    def control(self, beat, number, value):
        self._add(beat, ORDER_CONTROL, [0xB0 | self.channel, number, int(value)])

    def bend(self, beat, semitones):
        """Bends the channel's pitch, in semitones within the bend range."""
        value = int(round(8192 + 8191 * max(-1.0, min(1.0, semitones / BEND_RANGE))))
        self._add(beat, ORDER_CONTROL, [0xE0 | self.channel, value & 0x7F, value >> 7])

    def note(self, number, start, length, velocity):
        velocity = max(1, min(127, int(round(velocity))))
        self._add(start, ORDER_ON, [0x90 | self.channel, number, velocity])
        self._add(start + length, ORDER_OFF, [0x80 | self.channel, number, 0])

    def play(self, text, start, velocity, legato=0.9, strum=0.0):
        """Plays a phrase from start; each note sounds for legato of its written length, and the
        notes of a chord start strum beats apart, low to high. Returns the end beat."""
        at = start
        for pitches, beats in phrase(text):
            for index, number in enumerate(sorted(pitches)):
                offset = index * strum
                self.note(number, at + offset, max(beats * legato - offset, 0.05), velocity)
            at += beats
        return at

    def pattern(self, number, grid, start, step, velocity, soft=0.55):
        """A drum line on a grid of steps: "x" a hit, "o" a soft hit, anything else a rest."""
        levels = {"x": 1.0, "o": soft}
        for index, mark in enumerate(grid.replace(" ", "")):
            if mark in levels:
                self.note(number, start + index * step, step * 0.9, velocity * levels[mark])

    def chunk(self):
        name = self.name.encode("ascii")
        data = bytearray(b"\x00\xff\x03" + variable_length(len(name)) + name)
        last = 0
        for tick, _, event in sorted(self.events, key=lambda item: (item[0], item[1])):
            data += variable_length(tick - last) + event
            last = tick
        data += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


class Song:
    """A format-1 MIDI file: a tempo track and one track a part."""

    def __init__(self, bpm):
        self.bpm = bpm
        self.tracks = []

    def track(self, name, channel, program, volume, reverb=40):
        part = Track(name, channel, program, volume, reverb)
        self.tracks.append(part)
        return part

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def tempo_chunk(self):
        microseconds = int(round(60_000_000 / self.bpm))
        tempo = b"\x00\xff\x51\x03" + microseconds.to_bytes(3, "big")
        four_four = b"\x00\xff\x58\x04\x04\x02\x18\x08"
        data = tempo + four_four + b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data

    def to_bytes(self):
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(self.tracks) + 1, TICKS_PER_BEAT)
        return header + self.tempo_chunk() + b"".join(track.chunk() for track in self.tracks)
