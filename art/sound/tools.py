"""The authoring programs, each wrapped to take and give mono float arrays: flite speaks a
line, sox runs a chain of effects, FluidSynth renders a score, oggenc encodes the result.
Every run goes through a scratch folder and leaves nothing behind."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from audio import RATE

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
# The renderer's master gain: low enough that a full score never clips its float mix.
SYNTH_GAIN = 0.4
# A fixed stream serial number: oggenc picks a random one otherwise, and the files would
# differ on every bake.
OGG_SERIAL = 1


def run(*command):
    subprocess.run([str(part) for part in command], check=True, capture_output=True)


def read_raw(path):
    return np.fromfile(path, dtype=np.float32).astype(np.float64)


def write_raw(path, sound):
    np.asarray(sound, dtype=np.float32).tofile(path)


# The form of every intermediate sox file: headerless mono 32-bit float at the project rate.
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]


def sox(sound, *effects):
    """Runs sox effects over a sound. -R makes sox repeatable (fixed seeds), -D turns
    dither off, so the same input gives the same output."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "in.f32"
        target = Path(folder) / "out.f32"
        write_raw(source, sound)
        run("sox", "-R", "-D", *RAW, source, *RAW, target, *effects)
        return read_raw(target)


def speak(text, voice, settings):
    """A line spoken by a flite voice, resampled to the project rate. Settings are flite
    float parameters such as the target pitch (int_f0_target_mean)."""
    with tempfile.TemporaryDirectory() as folder:
        spoken = Path(folder) / "spoken.wav"
        target = Path(folder) / "out.f32"
        options = []
        for name, value in settings.items():
            options += ["--setf", f"{name}={value}"]
        run("flite", "-voice", voice, *options, "-t", text, "-o", spoken)
        run("sox", "-R", "-D", spoken, *RAW, target, "rate", "-v", RATE)
        return read_raw(target)


# No shell, no MIDI input; chorus off (its slow modulation would make two passes of a loop
# differ), reverb on; the master gain; the project rate; headerless 32-bit float output.
FLUIDSYNTH_OPTIONS = ["-ni", "-C", "0", "-R", "1", "-g", SYNTH_GAIN, "-r", RATE]
FLUIDSYNTH_OPTIONS += ["-T", "raw", "-O", "float"]


def render_midi(score):
    """Renders standard MIDI file bytes with the General MIDI font, mixed down to mono."""
    with tempfile.TemporaryDirectory() as folder:
        tune = Path(folder) / "tune.mid"
        target = Path(folder) / "out.raw"
        tune.write_bytes(score)
        run("fluidsynth", *FLUIDSYNTH_OPTIONS, "-F", target, SOUND_FONT, tune)
        stereo = read_raw(target).reshape(-1, 2)
        return stereo.mean(axis=1)


def write_ogg(path, sound, quality):
    """Encodes a sound (floats within -1..1) as mono Ogg Vorbis."""
    pcm = np.round(np.clip(sound, -1.0, 1.0) * 32767.0).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "clip.wav"
        with wave.open(str(source), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(pcm.tobytes())
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        run("oggenc", "-Q", "-q", quality, "--serial", OGG_SERIAL, "-o", path, source)


def read_sound(path):
    """Any file sox reads (Ogg included), as a mono float array at the project rate."""
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / "out.f32"
        run("sox", "-R", "-D", path, *RAW, target, "remix", "-", "rate", "-v", RATE)
        return read_raw(target)
