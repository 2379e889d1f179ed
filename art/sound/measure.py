"""What is measured on a clip, by the final mix (to level it) and by the checker (to report
on it): peak, loudness, silence at the ends, clicks and the pitch of a voice."""

import numpy as np

from audio import RATE, filter_sound, gain_to_db, samples

# Loudness: the mean power of the 50 ms windows that are no more than 20 dB below the
# loudest one, after a weighting that, like the ear, counts little below 100 Hz and a bit
# more above 2 kHz. Gating keeps the pauses of a clip from lowering its measure.
WINDOW = 0.05
GATE_DB = 20.0
WEIGHT_LOW = 100.0
WEIGHT_SHELF = 2000.0
WEIGHT_SHELF_DB = 4.0

# A clip's ends count as silent below this level relative to its peak.
SILENCE_BELOW_PEAK_DB = 45.0

# A click: a sample whose second difference stands far out of the 10 ms around it.
CLICK_CONTEXT = 0.01
CLICK_RATIO = 10.0
CLICK_MINIMUM = 0.05

# A loop's seam: its jump against the larger jumps (99th percentile) of the 50 ms on both
# sides of it. A seamless loop's seam is an ordinary step; a cut out of time stands out.
SEAM_CONTEXT = 0.05
SEAM_PERCENTILE = 99

# Pitch: autocorrelation over 40 ms frames; a frame counts as voiced when its best lag
# correlates this well.
PITCH_FRAME = 0.04
PITCH_HOP = 0.01
PITCH_LOWEST = 70.0
PITCH_HIGHEST = 900.0
VOICED_CORRELATION = 0.6


def peak_db(sound):
    return gain_to_db(float(np.max(np.abs(sound)))) if len(sound) else -120.0


def weighted(sound):
    def shape(freq):
        ratio = (freq / WEIGHT_LOW) ** 2
        low_cut = ratio / (1.0 + ratio)
        above_shelf = freq**2 / (freq**2 + WEIGHT_SHELF**2)
        shelf = 1.0 + (10 ** (WEIGHT_SHELF_DB / 20) - 1.0) * above_shelf
        return low_cut * shelf

    return filter_sound(sound, shape)


def loudness_db(sound):
    size = samples(WINDOW)
    power = weighted(sound) ** 2
    count = max(len(power) // size, 1)
    windows = np.resize(power, count * size).reshape(count, size).mean(axis=1)
    loudest = np.max(windows)
    if loudest <= 0:
        return -120.0
    kept = windows[windows >= loudest * 10 ** (-GATE_DB / 10)]
    return 10.0 * np.log10(np.mean(kept))


def silent_ends(sound):
    """Seconds of silence before the first and after the last audible sample."""
    threshold = np.max(np.abs(sound)) * 10 ** (-SILENCE_BELOW_PEAK_DB / 20)
    audible = np.flatnonzero(np.abs(sound) > threshold)
    if len(audible) == 0:
        return len(sound) / RATE, len(sound) / RATE
    return audible[0] / RATE, (len(sound) - 1 - audible[-1]) / RATE


def moving_rms(values, size):
    kernel = np.ones(size) / size
    return np.sqrt(np.convolve(values**2, kernel, mode="same"))


def clicks(sound, looped=False):
    """Times of the samples that jump out of their surroundings. A looped clip is checked
    across its seam too; any clip is checked against the silence before and after it."""
    if looped:
        padded = np.concatenate([sound[-2:], sound, sound[:2]])
    else:
        padded = np.concatenate([np.zeros(2), sound, np.zeros(2)])
    jump = np.abs(np.diff(padded, n=2))
    context = moving_rms(jump, samples(CLICK_CONTEXT))
    found = np.flatnonzero((jump > CLICK_RATIO * context) & (jump > CLICK_MINIMUM))
    return [max(index - 1, 0) / RATE for index in found]


def seam_jump(sound):
    """How far the step from a looped clip's last sample to its first stands out."""
    context = samples(SEAM_CONTEXT)
    around = np.concatenate([sound[-context:], sound[:context]])
    usual = np.percentile(np.abs(np.diff(around)), SEAM_PERCENTILE)
    return abs(sound[0] - sound[-1]) / max(usual, 1e-9)


def pitch_track(sound):
    """The times (s) and pitches (Hz) of the voiced frames of a sound."""
    size = samples(PITCH_FRAME)
    hop = samples(PITCH_HOP)
    shortest = int(RATE / PITCH_HIGHEST)
    longest = int(RATE / PITCH_LOWEST)
    window = np.hanning(size)
    # The autocorrelation of the window itself, to undo the fall it gives long lags.
    window_correlation = np.fft.irfft(np.abs(np.fft.rfft(window, 2 * size)) ** 2)[:size]
    quiet = np.max(np.abs(sound)) * 0.1
    found = []
    for start in range(0, len(sound) - size, hop):
        frame = sound[start : start + size]
        if np.max(np.abs(frame)) < quiet:
            continue
        spectrum = np.fft.rfft(frame * window, 2 * size)
        correlation = np.fft.irfft(np.abs(spectrum) ** 2)[:size]
        correlation = correlation / (correlation[0] * window_correlation / window_correlation[0])
        lag = shortest + int(np.argmax(correlation[shortest:longest]))
        if correlation[lag] >= VOICED_CORRELATION:
            found.append((start / RATE, RATE / lag))
    return np.array(found).reshape(-1, 2).T
