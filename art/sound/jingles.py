"""The short tunes on instruments: the win and lose jingles, the celebration fanfare, and the
chimes on the start button and a purchase, each a small score rendered by FluidSynth and
layered, where it helps, with effects."""

import numpy as np

import audio
import effects
import tools
from midi import DRUM_CHANNEL, EXPRESSION, Song, pitch

GLOCKENSPIEL = 9
MARIMBA = 12
XYLOPHONE = 13
NYLON_GUITAR = 24
PIZZICATO = 45
TIMPANI = 47
TRUMPET = 56
TROMBONE = 57
MUTED_TRUMPET = 59
BRASS_SECTION = 61
TINKER_BELL = 112
STANDARD_KIT = 0
ORCHESTRA_KIT = 48

SNARE = 38
CRASH = 49
TAMBOURINE = 54


def win():
    """A run up to a bright chord, "ta-da", with a tambourine and a soft crash."""
    song = Song(150)
    marimba = song.track("marimba", 0, MARIMBA, volume=110, reverb=50)
    glock = song.track("glockenspiel", 1, GLOCKENSPIEL, volume=70, reverb=60)
    pizz = song.track("pizzicato", 2, PIZZICATO, volume=100, reverb=40)
    guitar = song.track("guitar", 3, NYLON_GUITAR, volume=80, reverb=40)
    drums = song.track("drums", DRUM_CHANNEL, STANDARD_KIT, volume=70, reverb=40)
    run = "G4:.25 C5:.25 E5:.25 G5:.25 B5+D6:.5 r:.5 C6+E6:2.5"
    marimba.play(run, 0, 105)
    glock.play(run, 0, 80, legato=0.6)
    pizz.play("r:1 G3+D4:.5 r:.5 C3+G3+C4:1", 0, 100)
    guitar.play("r:1 G4+B4+D5:.5 r:.5 C5+E5+G5+C6:2", 0, 85, strum=0.04)
    drums.pattern(TAMBOURINE, "xoxo x... x...", 0, 0.25, 80)
    drums.note(CRASH, 2, 1, 55)
    return tools.render_midi(song.to_bytes())


def lose():
    """A muted trumpet's "wah, wah, wah, waaah" stepping down, each note opening like a
    plunger, the last one drooping and wobbling; a trombone an octave under it."""
    song = Song(100)
    trumpet = song.track("muted trumpet", 0, MUTED_TRUMPET, volume=110, reverb=45)
    trombone = song.track("trombone", 1, TROMBONE, volume=70, reverb=45)
    notes = ["G4", "F#4", "F4", "E4"]
    lengths = [0.9, 0.9, 0.9, 2.6]
    at = 0.0
    for name, length in zip(notes, lengths):
        for track, shift in ((trumpet, 0), (trombone, -12)):
            track.note(pitch(name) + shift, at, length * 0.92, 92)
            for step in range(8):
                # The plunger opens over the first part of the note: "wah".
                track.control(at + step * 0.05, EXPRESSION, 60 + 8 * step)
        at += length
    last = at - lengths[-1]
    for step in range(int(lengths[-1] / 0.05)):
        beat = last + step * 0.05
        droop = -0.6 * step * 0.05 / lengths[-1]
        wobble = 0.25 * np.sin(2 * np.pi * 5.0 * step * 0.05) * min(step * 0.05, 1.0)
        for track in (trumpet, trombone):
            track.bend(beat, droop + wobble)
    return tools.render_midi(song.to_bytes())


def fanfare():
    """A "ta-ta-ta-taaa, ta-ta-daaa" on trumpets over a timpani roll and a crash."""
    song = Song(140)
    lead = song.track("trumpet", 0, TRUMPET, volume=105, reverb=55)
    brass = song.track("brass", 1, BRASS_SECTION, volume=95, reverb=55)
    timpani = song.track("timpani", 2, TIMPANI, volume=90, reverb=50)
    glock = song.track("glockenspiel", 3, GLOCKENSPIEL, volume=70, reverb=60)
    drums = song.track("drums", DRUM_CHANNEL, ORCHESTRA_KIT, volume=80, reverb=50)
    tune = "G4:.33 G4:.33 G4:.34 C5:1 r:.25 G4:.25 C5:.25 E5:.25 G5+C6:2.5"
    lead.play(tune, 0, 110)
    brass.play("r:1 C4+E4+G4:1 r:.25 G3+B3+D4:.75 C4+E4+G4+C5:2.5", 0, 95)
    glock.play("r:3 E6+G6+C7:2", 0, 75)
    timpani.play("C3:1 G2:1 r:1", 0, 100)
    for step in range(10):
        timpani.note(pitch("C3"), 3 + step * 0.125, 0.12, 60 + 5 * step)
    drums.pattern(SNARE, "oooo oooo xx", 0, 0.125, 70)
    drums.note(CRASH, 3, 2, 90)
    return tools.render_midi(song.to_bytes())


def celebrate(rng):
    """A party popper goes off and the fanfare plays."""
    out = audio.place(np.zeros(0), effects.party_popper(rng), 0.0, 0.5)
    return audio.place(out, fanfare(), 0.05)


def start_chime(rng):
    """The start button: its click, a xylophone run up and a small rising swoosh."""
    song = Song(160)
    xylophone = song.track("xylophone", 0, XYLOPHONE, volume=110, reverb=45)
    xylophone.play("C5:.25 E5:.25 G5:.25 C6+E6:1", 0, 100)
    run = tools.render_midi(song.to_bytes())
    upward = audio.sweep_band(audio.curve_at(((0, 600), (0.4, 3500))), 0.8)
    rise = audio.shaped_noise(0.4, upward, rng) * effects.swell(0.4)
    out = audio.place(effects.click(rng) * 0.5, rise, 0.03, 0.25)
    return audio.place(out, run, 0.04, 1.0)


def purchase(rng):
    """Coins dropping into a pile and a bell's bright "ka-ching"."""
    song = Song(150)
    bell = song.track("bell", 0, TINKER_BELL, volume=100, reverb=55)
    glock = song.track("glockenspiel", 1, GLOCKENSPIEL, volume=90, reverb=55)
    bell.play("E6:.25 C7:1.5", 0, 100)
    glock.play("G5:.25 C6:.25 E6:.25 G6+C7:1.5", 0, 95)
    chime = tools.render_midi(song.to_bytes())
    out = audio.place(np.zeros(0), effects.coins(rng), 0.0, 0.7)
    return audio.place(out, chime, 0.1)
