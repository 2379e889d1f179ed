"""The last step of every clip: bring it to the common loudness of its kind with headroom
under full scale, cut the silence at its ends, fade them, and encode it. Voices, effects
and jingles are levelled alike; the music sits well under them."""

import numpy as np

import audio
import measure
import tools

# Loudness of each kind (dB of full scale, as measure.loudness_db counts it).
TARGETS = {"voice": -19.0, "effect": -19.0, "jingle": -19.0, "music": -29.0}
# No clip peaks above this, so that a voice over an effect over the music does not clip.
CEILING_DB = -6.0
# At most this much of a loud transient is pressed down by the limiter; past that the whole
# clip is made quieter instead, so that a knock keeps its snap.
MOST_LIMITING_DB = 8.0
LIMITER_WINDOW = 128  # samples, about 3 ms: the limiter looks this far ahead and behind
DC_CUT = 30.0
# Around the audible part, keep this much before and after it: the lead-in holds what the
# encoder smears ahead of a sharp attack, so the clip still starts from silence.
LEAD_IN = 0.008
TAIL_OUT = 0.02
FADE_IN = 0.003
FADE_OUT = 0.015
# Vorbis quality: near 70 kbit/s for mono, clean for these sounds and all of them near a
# megabyte.
QUALITY = 3


def trim(sound):
    """The sound without its silent ends, keeping a little around what is heard."""
    lead, tail = measure.silent_ends(sound)
    start = max(audio.samples(lead) - audio.samples(LEAD_IN), 0)
    end = min(len(sound) - audio.samples(tail) + audio.samples(TAIL_OUT), len(sound))
    return sound[start:end]


def running_minimum(values, width):
    """The minimum over a centred window of width samples (a power of two), found by taking
    minima over spans that double."""
    out = values.copy()
    span = 1
    while span < width:
        shifted = np.concatenate([out[span:], np.full(span, out[-1])])
        out = np.minimum(out, shifted)
        span *= 2
    return np.concatenate([np.full(width // 2, out[0]), out[: len(out) - width // 2]])


def limit(sound, ceiling):
    """A look-ahead limiter: the gain each sample needs, taken as the minimum around it and
    smoothed, so that the gain falls before a peak arrives and never snaps."""
    needed = np.minimum(1.0, ceiling / np.maximum(np.abs(sound), 1e-12))
    floor = running_minimum(needed, 2 * LIMITER_WINDOW)
    kernel = np.ones(LIMITER_WINDOW + 1) / (LIMITER_WINDOW + 1)
    gain = np.convolve(floor, kernel, mode="same")
    return sound * np.minimum(gain, needed)


def level(sound, kind):
    """Gain to the kind's loudness, limited to the ceiling; a clip that would need more than
    a little limiting is turned down as a whole until it does not."""
    gain = audio.db_to_gain(TARGETS[kind] - measure.loudness_db(sound))
    ceiling = audio.db_to_gain(CEILING_DB)
    peak = np.max(np.abs(sound)) * gain
    allowed = ceiling * audio.db_to_gain(MOST_LIMITING_DB)
    if peak > allowed:
        gain *= allowed / peak
    return limit(sound * gain, ceiling)


def finish(sound, kind):
    """A clip made ready to encode. Music is a loop, so it is neither cut nor faded, and
    keeps one gain all through so that its seam stays seamless."""
    if kind == "music":
        gain = audio.db_to_gain(TARGETS[kind] - measure.loudness_db(sound))
        gain = min(gain, audio.db_to_gain(CEILING_DB) / np.max(np.abs(sound)))
        return sound * gain
    # Levelled first, so that what counts as silence is judged on the final peak.
    sound = level(audio.band(sound, low=DC_CUT), kind)
    return audio.fade(trim(sound), FADE_IN, FADE_OUT)


def save(path, sound, kind):
    tools.write_ogg(path, finish(sound, kind), QUALITY)
