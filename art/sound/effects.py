"""The sound effects, each layered from shaped noise, struck partials and swept tones: clicks,
pops, the blender, pouring, knocks on a door, the rising table, toothpaste and cream, gulps,
breaths and a snore. Every random choice comes from the generator passed in."""

import numpy as np

from audio import (
    RATE,
    band,
    curve_at,
    decay,
    envelope,
    fade,
    interpolate,
    oscillate,
    partials,
    place,
    room,
    saturate,
    samples,
    shaped_noise,
    silence,
    sweep_band,
    times,
)

# Lengths of the sounds that go with something on screen, in seconds. The blender runs from
# a second into the blend until the jar is lifted to pour, a second and a half later; the
# pour runs while the juice flows into the cup; the table rises in one second; the tube is
# squeezed for a third of a second before the paste lands; the drink's gulps are over
# before the drinker reacts, a second later.
BLEND_LENGTH = 1.8
POUR_LENGTH = 2.4
RISE_LENGTH = 1.0
SQUEEZE_LENGTH = 0.4
GULPS = 3
GULP_SPACING = 0.3

# The blender's motor: its whine, the harmonics of its buzz, falling off gently, and how
# many of its turns pass for one blade's.
MOTOR_PITCH = 320.0
MOTOR_HARMONICS = [1.0 / number**0.8 for number in range(1, 21)]
MOTOR_TURNS_PER_BLADE = 6.0

# Vowel-like colours of breath: (centre Hz, width in octaves, level) of each formant.
INHALE = ((1600, 0.5, 1.0), (2800, 0.4, 0.7), (5000, 0.6, 0.4))
PANT = ((850, 0.35, 1.0), (1300, 0.35, 0.8), (2600, 0.4, 0.4))
EXHALE = ((600, 0.5, 1.0), (1100, 0.4, 0.6), (2500, 0.5, 0.3))
SNORE = ((320, 0.5, 1.0), (750, 0.4, 0.6), (1500, 0.5, 0.25))

# A plastic button: the ratios, levels and decay times of its partials.
BUTTON_BODY = ((1.0, 1.0, 0.012), (2.3, 0.5, 0.008), (3.9, 0.25, 0.005))
# A wooden door panel, knocked: low modes that ring briefly.
DOOR_MODES = (
    (1.0, 1.0, 0.05),
    (1.9, 0.7, 0.035),
    (2.8, 0.5, 0.025),
    (4.3, 0.3, 0.018),
    (6.1, 0.2, 0.01),
)
# A small coin: the modes of a thin disc, bright and long.
COIN_MODES = ((1.0, 1.0, 0.12), (2.3, 0.6, 0.08), (3.9, 0.4, 0.05), (5.6, 0.25, 0.03))

# How hard the struck sounds are driven into saturation: enough to tame their first peak,
# which would otherwise leave them quieter than the rest once held under the ceiling.
STRIKE_DRIVE = 2.5
# A gulp is driven less: it is a tone, and saturation would spread it into a splash.
GULP_DRIVE = 1.5


def noise(duration, rng):
    return rng.standard_normal(samples(duration))


def burst(duration, rng, low, high, time_constant, attack=0.001):
    """A band of noise struck and left to die away."""
    return band(noise(duration, rng), low, high) * decay(duration, time_constant, attack)


def formants(shape, pitch=1.0):
    """A spectrum shape made of formant bells, for shaped_noise."""

    def gain(t, freq):
        total = np.zeros_like(freq)
        for centre, width, level in shape:
            distance = np.log2(np.maximum(freq, 1.0) / (centre * pitch)) / width
            total += level * np.exp(-0.5 * distance**2)
        return total

    return gain


def swell(duration, power=1.5):
    """A rise and fall over the whole duration, as a breath has."""
    return np.sin(np.pi * np.linspace(0.0, 1.0, samples(duration))) ** power


def breath(duration, rng, vowel, pitch=1.0):
    return shaped_noise(duration, formants(vowel, pitch), rng) * swell(duration)


def click(rng):
    """A button pressed and let go: a plastic tock with a tick on top, then a softer one."""
    length = 0.12

    def one(pitch):
        tick = burst(length, rng, 1500, 7000, 0.004) * 0.6
        body = partials(length, 1050 * pitch, BUTTON_BODY, rng) * 0.7
        thump = oscillate(interpolate(length, ((0, 260), (0.03, 140))), (1.0, 0.3))
        return tick + body + thump * decay(length, 0.015) * 0.5

    out = one(1.0)
    return saturate(place(out, one(1.25) * 0.4, 0.05), STRIKE_DRIVE)


def pop(rng):
    """A cartoon mouth pop: a round blip that leaps up an octave and a half, with a snap."""
    length = 0.18
    pitch = interpolate(length, ((0, 350), (0.05, 1400), (0.18, 1250)))
    blip = oscillate(pitch, (1.0, 0.35, 0.12)) * decay(length, 0.035, attack=0.002)
    snap = burst(length, rng, 800, 5000, 0.003)
    air = burst(length, rng, 2000, 8000, 0.02) * 0.15
    return blip + snap * 0.5 + air


def motor_speed(length, rng):
    """Spin-up, a speed that wavers under load and lifts as the fruit turns to juice, and
    the spin-down."""
    t = times(length)
    spin_up = np.clip(t / 0.35, 0, 1) ** 0.7
    spin_down = np.clip((length - t) / 0.45, 0, 1) ** 1.5
    wander = np.interp(t, np.linspace(0, length, 24), rng.uniform(-0.04, 0.04, 24))
    lifting = 1.0 + 0.08 * t / length
    return spin_up * spin_down * (lifting + wander)


def blender(rng):
    """The blender's whirr: a buzzing motor, the jar rattling with pieces that thin out as
    they are chopped, and the swirl of juice."""
    length = BLEND_LENGTH
    speed = motor_speed(length, rng)
    motor_pitch = MOTOR_PITCH * np.maximum(speed, 0.02)
    buzz = oscillate(motor_pitch, MOTOR_HARMONICS)
    blade_rate = motor_pitch / MOTOR_TURNS_PER_BLADE
    blades = 1.0 + 0.25 * np.sin(2 * np.pi * np.cumsum(blade_rate) / RATE)
    motor = band(buzz * blades, 90, 5000) * speed**0.7 * 0.6
    # The blades tearing through the mix: broad noise pulsing at the blades' rate.
    grind = band(noise(length, rng), 300, 6000) * blades**2 * speed * 0.35
    swirl = band(noise(length, rng), 200, 1200) * speed * 0.5
    rattle = silence(length)
    at = 0.25
    while at < length - 0.5:
        piece = burst(0.06, rng, 800, 4000, 0.008) + partials(0.06, 180, ((1, 0.5, 0.015),))
        rattle = place(rattle, piece * rng.uniform(0.3, 0.8), at)
        # Pieces hit less and less often as they get chopped small.
        at += rng.exponential(1.0 / (18.0 - 14.0 * at / length))
    return fade(motor + grind + swirl + rattle[: len(motor)] * 0.6, 0.02, 0.1)


def bubbles(length, rng, rate, lowest, highest, rise=0.0):
    """Bubbles bursting at random: short tones that chirp upwards as a bubble does; with rise,
    their pitch climbs over the clip, as a filling cup's does."""
    out = silence(length)
    at = rng.exponential(1.0 / rate)
    while at < length - 0.05:
        life = rng.uniform(0.012, 0.03)
        size = 0.08
        fill = 1.0 + rise * at / length
        base = rng.uniform(lowest, highest) * fill
        chirp = base * (1.0 + 2.5 * times(size) / life)
        tone = oscillate(chirp, (1.0, 0.1)) * decay(size, life, attack=0.002)
        out = place(out, tone * rng.uniform(0.2, 0.6), at)
        at += rng.exponential(1.0 / rate)
    return out[: samples(length)]


def pour(rng):
    """Juice poured into a cup: a fluttering stream, bubbles whose pitch rises as the cup
    fills, and a splash as the first of it lands."""
    length = POUR_LENGTH
    flutter = np.interp(times(length), np.linspace(0, length, 40), rng.uniform(0.8, 1.2, 40))
    level = envelope(length, 0.25, 0.1, sustain=1.0, release=0.45)
    stream = shaped_noise(length, sweep_band(curve_at(((0, 900), (length, 1400))), 1.2), rng)
    hiss = band(noise(length, rng), 3000, 8000) * 0.05
    splash = burst(length, rng, 300, 3000, 0.08, attack=0.01) * 0.6
    drops = bubbles(length, rng, rate=30, lowest=600, highest=1500, rise=0.6)
    return (stream * flutter + hiss + drops * 0.5) * level + splash


def knock(rng):
    length = 0.3
    impact = burst(length, rng, 150, 2500, 0.004)
    knuckle = burst(length, rng, 1000, 4000, 0.002) * 0.4
    panel = partials(length, 95, DOOR_MODES, rng, detune=0.02)
    return saturate(impact * 0.5 + knuckle + panel, STRIKE_DRIVE)


def door_knocks(rng):
    """Three knocks on a wooden door, a touch uneven, in a small room."""
    out = silence(0.8)
    for at, level in ((0.0, 1.0), (0.19, 0.9), (0.40, 1.0)):
        out = place(out, knock(rng) * level, at)
    return room(out, 0.35, 0.08, 3000, rng, wet=0.3)


def up_and_down(rng):
    """The table rising: a swoosh that climbs fast and slows as it arrives (the table eases
    out over RISE_LENGTH), a lift's hum under it, a soft stop, and a small settling dip."""
    length = RISE_LENGTH + 0.3
    arrive = RISE_LENGTH
    centre = curve_at(((0, 450), (0.25, 1600), (0.6, 2300), (arrive, 2600), (length, 1500)))
    loudness = curve_at(
        ((0, 0), (0.08, 1.0), (0.6, 0.6), (arrive, 0.1), (arrive + 0.1, 0.35), (length, 0))
    )
    whoosh = shaped_noise(length, lambda t, f: loudness(t) * sweep_band(centre, 0.9)(t, f), rng)
    hum_pitch = interpolate(length, ((0, 70), (0.4, 130), (arrive, 140)))
    hum = band(oscillate(hum_pitch, (1.0, 0.5, 0.3, 0.2)), None, 800)
    hum *= interpolate(length, ((0, 0), (0.1, 0.25), (arrive - 0.1, 0.2), (arrive, 0)))
    stop = partials(0.2, 120, ((1, 1, 0.04), (2.4, 0.4, 0.02))) + burst(0.2, rng, 500, 3000, 0.005)
    return place(whoosh + hum, stop * 0.3, arrive - 0.02)


def squelch(length, rng, low, high):
    """Something soft squeezed: two formants sliding from low to high, fluttering wetly."""
    first = curve_at(((0, low), (length, low * 2.2)))
    second = curve_at(((0, high), (length, high * 1.8)))

    def shape(t, freq):
        return sweep_band(first, 0.35)(t, freq) + 0.7 * sweep_band(second, 0.3)(t, freq)

    wet = shaped_noise(length, shape, rng)
    flutter = np.interp(times(length), np.linspace(0, length, 30), rng.uniform(0.3, 1.0, 30))
    return wet * flutter


def press_toothpaste(rng):
    """The tube squeezed: a squelch, a wet squeak of paste pushed out, a crinkle of plastic."""
    length = SQUEEZE_LENGTH
    squish = squelch(length, rng, 400, 1200)
    squeak_pitch = interpolate(length, ((0, 160), (length, 260)))
    squeak_pitch *= 1.0 + 0.04 * np.sin(2 * np.pi * 18 * times(length))
    squeak = band(oscillate(squeak_pitch, (1.0, 0.5, 0.25)), None, 2000) * 0.3
    crinkle = silence(length)
    for _ in range(4):
        crinkle = place(crinkle, burst(0.03, rng, 3000, 8000, 0.003), rng.uniform(0, length - 0.1))
    body = (squish + squeak) * envelope(length, 0.05, 0.1, sustain=1.0, release=0.12)
    return body + crinkle[: len(body)] * 0.25


def splat(rng, size):
    """A soft blob landing: a thud, a wet burst falling in pitch and a scatter of drops.
    size 1 is a dab of toothpaste; larger is heavier and longer."""
    length = 0.35 * size
    thud_pitch = interpolate(length, ((0, 180 / size), (0.08, 60 / size**0.5)))
    thud = oscillate(thud_pitch, (1.0, 0.5, 0.2)) * decay(length, 0.04 * size)
    fall = curve_at(((0, 2200), (0.12 * size, 500)))
    wet = shaped_noise(length, sweep_band(fall, 1.3), rng) * decay(length, 0.05 * size, 0.004)
    drops = silence(length)
    for _ in range(int(4 + 3 * size)):
        drop = partials(0.04, rng.uniform(1500, 3000), ((1, 1, 0.008),), rng)
        drops = place(drops, drop * rng.uniform(0.1, 0.3), rng.uniform(0.05, 0.25) * size)
    return saturate(thud * 0.8 + wet + drops[: samples(length)], STRIKE_DRIVE)


def toothpaste_down(rng):
    return splat(rng, size=1.0)


def face_cream(rng):
    """A dollop of cream on a face: a heavier splat, then the squish of it smeared."""
    out = splat(rng, size=1.6)
    smear = squelch(0.3, rng, 300, 900) * envelope(0.3, 0.04, 0.1, 1.0, 0.12) * 0.5
    return place(out, smear, 0.3)


def gulp(rng):
    """One swallow: a throat's falling "glk", a click and the liquid going down."""
    length = 0.22
    throat = oscillate(interpolate(length, ((0, 260), (0.06, 110))), (1.0, 0.6, 0.4, 0.2))
    throat = band(throat, 150, 900) * decay(length, 0.045, attack=0.005)
    catch = burst(length, rng, 500, 2000, 0.004, attack=0.002) * 0.3
    down = band(noise(length, rng), 150, 600, order=4) * swell(length) * 0.12
    return saturate(throat + catch + down, GULP_DRIVE)


def drink(rng):
    """Three gulps and a breath out after them."""
    out = silence(0)
    for index in range(GULPS):
        out = place(out, gulp(rng), index * GULP_SPACING)
    return place(out, breath(0.3, rng, EXHALE) * 0.5, GULPS * GULP_SPACING)


def smack(rng):
    """Lips parting for a kiss: a sharp snap over a small upward pop."""
    length = 0.06
    snap = burst(length, rng, 1000, 4500, 0.003)
    lips = oscillate(interpolate(length, ((0, 400), (0.015, 1200))), (1.0, 0.3))
    return snap + lips * decay(length, 0.008) * 0.6


def snore_in(length, rng):
    """A breath in that purrs: low, soft-palate flutter of about thirty beats a second."""
    flutter = (0.5 + 0.5 * np.sin(2 * np.pi * 30 * times(length))) ** 3
    purr = shaped_noise(length, formants(SNORE), rng) * (0.3 + 0.7 * flutter)
    return band(purr, None, 2500) * swell(length, 1.2)


def whistle_out(length, rng):
    """A breath out through the nose with a faint falling whistle in it."""
    air = breath(length, rng, EXHALE) * 0.5
    tone = shaped_noise(length, sweep_band(curve_at(((0, 1700), (length, 1300))), 0.04), rng)
    return air + tone * swell(length, 2.0) * 0.35


def party_popper(rng):
    """A popper's crack and the confetti pattering down after it."""
    length = 1.0
    crack = burst(length, rng, 300, 6000, 0.01) + burst(length, rng, 80, 400, 0.03) * 0.5
    confetti = silence(length)
    for _ in range(60):
        at = rng.uniform(0.05, 0.9) ** 1.5
        confetti = place(confetti, burst(0.02, rng, 3000, 9000, 0.002) * rng.uniform(0.05, 0.2), at)
    return crack + confetti[: samples(length)]


def coin(rng):
    """A coin dropped on others: a bright disc ringing after a small impact."""
    length = 0.3
    ring = partials(length, rng.uniform(2000, 3200), COIN_MODES, rng, detune=0.01)
    return ring + burst(length, rng, 2000, 9000, 0.002) * 0.5


def coins(rng, count=6, spread=0.35):
    out = silence(spread + 0.3)
    for _ in range(count):
        out = place(out, coin(rng) * rng.uniform(0.4, 1.0), rng.uniform(0, spread))
    return out
