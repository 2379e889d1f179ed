"""Mono sound as a numpy array of floats at one sample rate, and the small operations that
build clips from parts: silence, envelopes, placing one sound inside another, fades and
filters shaped in the frequency domain."""

import numpy as np

RATE = 44100


def seconds(count):
    """The duration of a number of samples."""
    return count / RATE


def samples(duration):
    """The number of samples of a duration in seconds."""
    return int(round(duration * RATE))


def silence(duration):
    return np.zeros(samples(duration))


def times(duration):
    """The time of each sample of a clip of this duration."""
    return np.arange(samples(duration)) / RATE


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(gain):
    return 20.0 * np.log10(max(gain, 1e-12))


def place(base, sound, at, gain=1.0):
    """Adds a sound into base starting at a time in seconds, growing base when it must."""
    start = samples(at)
    end = start + len(sound)
    if end > len(base):
        base = np.concatenate([base, np.zeros(end - len(base))])
    base[start:end] += gain * sound
    return base


def sequence(*parts, gap=0.0):
    """Parts one after another, with a pause of gap seconds between them."""
    pause = silence(gap)
    out = []
    for index, part in enumerate(parts):
        if index:
            out.append(pause)
        out.append(part)
    return np.concatenate(out)


def fade(sound, fade_in=0.003, fade_out=0.015):
    """Raised-cosine fades at both ends, so that no clip starts or stops on a jump."""
    sound = sound.copy()
    rise = ramp(min(samples(fade_in), len(sound)))
    fall = ramp(min(samples(fade_out), len(sound)))[::-1]
    sound[: len(rise)] *= rise
    sound[len(sound) - len(fall) :] *= fall
    return sound


def ramp(count):
    """A raised-cosine rise from 0 to 1 over count samples."""
    return 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, count))


def envelope(duration, attack, decay, sustain=0.0, release=0.0, curve=4.0):
    """An attack ramp, then an exponential-looking fall to the sustain level over decay
    seconds, held until the release fades it to zero at the end."""
    t = times(duration)
    out = np.full(len(t), float(sustain))
    rising = t < attack
    out[rising] = t[rising] / max(attack, 1e-9)
    falling = ~rising
    progress = (t[falling] - attack) / max(decay, 1e-9)
    out[falling] = sustain + (1.0 - sustain) * np.exp(-curve * progress)
    if release > 0:
        tail = t > duration - release
        out[tail] *= (duration - t[tail]) / release
    return out


def decay(duration, time_constant, attack=0.001):
    """A struck thing: a short rise and an exponential fall with the given time constant."""
    t = times(duration)
    return np.minimum(t / attack, 1.0) * np.exp(-t / time_constant)


def interpolate(duration, points):
    """A control curve through (time, value) points, held flat past the ends."""
    at, values = zip(*points)
    return np.interp(times(duration), at, values)


def oscillate(frequency, harmonics=(1.0,)):
    """A tone that follows a frequency curve (one value a sample), as a sum of harmonics with
    the given amplitudes; harmonics above the Nyquist frequency are left out."""
    frequency = np.asarray(frequency, dtype=float)
    angle = 2.0 * np.pi * np.cumsum(frequency) / RATE
    out = np.zeros(len(frequency))
    for number, amplitude in enumerate(harmonics, start=1):
        audible = frequency * number < RATE / 2
        out += amplitude * np.sin(number * angle) * audible
    return out


# Even a struck thing takes a moment to sound; a partial at full strength from its first
# sample would tick.
STRIKE_ATTACK = 0.0007


def partials(duration, fundamental, ratios_and_decays, rng=None, detune=0.0):
    """A struck body: inharmonic partials, each with its own ratio, level and decay time,
    each detuned at random by up to detune (a fraction)."""
    t = times(duration)
    out = np.zeros(len(t))
    for ratio, level, time_constant in ratios_and_decays:
        spread = 1.0 + (rng.uniform(-detune, detune) if rng is not None else 0.0)
        tone = np.sin(2 * np.pi * fundamental * ratio * spread * t)
        out += level * tone * np.exp(-t / time_constant)
    return out * np.minimum(t / STRIKE_ATTACK, 1.0)


def frequencies(count):
    """The frequency of each bin of a real FFT of count samples."""
    return np.fft.rfftfreq(count, 1.0 / RATE)


def band_gain(freq, low=None, high=None, order=2.0):
    """A smooth band-pass magnitude: rolls off below low and above high (either may be None)."""
    gain = np.ones_like(freq)
    if low is not None:
        ratio = freq / low
        gain *= ratio**order / np.sqrt(1.0 + ratio ** (2 * order))
    if high is not None:
        gain /= np.sqrt(1.0 + (freq / high) ** (2 * order))
    return gain


# Zeros added at both ends before filtering, so that the filter's spread does not wrap
# around from the end of the sound to its start.
FILTER_PAD = 4096


def filter_sound(sound, shape):
    """Filters a whole sound by a magnitude function of frequency (zero phase)."""
    padded = np.concatenate([np.zeros(FILTER_PAD), sound, np.zeros(FILTER_PAD)])
    spectrum = np.fft.rfft(padded) * shape(frequencies(len(padded)))
    return np.fft.irfft(spectrum, len(padded))[FILTER_PAD : FILTER_PAD + len(sound)]


def band(sound, low=None, high=None, order=2.0):
    return filter_sound(sound, lambda f: band_gain(f, low, high, order))


# Frames of shaped noise: about 23 ms long, so a shape can change quickly, overlapping by
# three quarters, so the joins do not flutter.
FRAME = 1024
HOP = FRAME // 4
# The standard deviation shaped noise comes out with, so that layers mix at their stated
# levels whatever their shape.
NOISE_LEVEL = 0.25


def shaped_noise(duration, shape, rng):
    """Noise whose spectrum changes over time: shape(t, freq) gives the magnitude at a frame
    time t (seconds) for an array of frequencies. Made frame by frame and overlap-added, so
    a swoosh, a stream or a breath is one function of time and frequency."""
    count = samples(duration)
    frame_count = count // HOP + 2
    freq = frequencies(FRAME)
    window = np.hanning(FRAME)
    out = np.zeros(frame_count * HOP + FRAME)
    weight = np.zeros_like(out)
    for index in range(frame_count):
        t = (index * HOP) / RATE
        white = rng.standard_normal(len(freq)) + 1j * rng.standard_normal(len(freq))
        frame = np.fft.irfft(white * shape(t, freq), FRAME) * window
        start = index * HOP
        out[start : start + FRAME] += frame
        weight[start : start + FRAME] += window**2
    # Start half a frame in, where the overlap is full, so the noise does not swell in.
    offset = FRAME // 2
    result = out[offset : offset + count] / np.maximum(weight[offset : offset + count], 1e-6)
    return result / max(np.std(result), 1e-12) * NOISE_LEVEL


def sweep_band(centre, width_octaves):
    """A shape for shaped_noise: a band around centre(t) Hz, width in octaves."""

    def shape(t, freq):
        distance = np.log2(np.maximum(freq, 1.0) / centre(t)) / width_octaves
        return np.exp(-0.5 * distance**2)

    return shape


def curve_at(points):
    """A function of time through (time, value) points, for the shapes of shaped_noise."""
    at, values = zip(*points)
    return lambda t: float(np.interp(t, at, values))


def room(sound, duration, time_constant, brightness, rng, wet=0.25):
    """A small room: the sound convolved with a decaying burst of filtered noise."""
    t = times(duration)
    response = band(rng.standard_normal(len(t)), 150.0, brightness) * np.exp(-t / time_constant)
    response /= np.sqrt(np.sum(response**2))
    size = len(sound) + len(response) - 1
    wet_part = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size), size)
    out = np.concatenate([sound, np.zeros(len(response) - 1)])
    return out + wet * wet_part


def saturate(sound, drive):
    """Rounds off the peaks of a sound (scaled to a peak of 1) the way an overdriven amplifier
    does: a struck sound keeps its snap, but its peaks no longer tower over its body."""
    scaled = normalise_peak(sound)
    return np.tanh(drive * scaled) / np.tanh(drive)


def normalise_peak(sound, level=1.0):
    peak = np.max(np.abs(sound))
    return sound * (level / peak) if peak > 0 else sound
