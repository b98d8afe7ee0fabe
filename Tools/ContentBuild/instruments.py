"""The voices of the scores. A pitched one is called with (frequency, seconds held); a struck one rings on."""

from functools import cache

import numpy as np

from synth import fade, noise, oscillate, sine, times


def _struck(frequency, partials, ring, attack):
    """Sums partials of (frequency ratio, gain, share of the decay time `ring`)."""
    t = times(6 * ring)
    samples = sum(gain * sine(frequency * ratio, t) * np.exp(-t / (ring * share)) for ratio, gain, share in partials)
    return fade(samples, attack, release=ring)


@cache
def marimba(frequency, _seconds):
    partials = (1, 1, 1), (2, 0.06, 0.5), (4, 0.3, 0.2), (9.9, 0.07, 0.06)
    return _struck(frequency, partials, ring=0.2 * (440 / frequency) ** 0.5, attack=0.003)


@cache
def music_box(frequency, _seconds):
    partials = (1, 1, 1), (1.002, 0.2, 1), (2, 0.2, 0.5), (3, 0.07, 0.3), (6.27, 0.09, 0.07)
    return 0.8 * _struck(frequency, partials, ring=0.45 * (880 / frequency) ** 0.4, attack=0.002)


@cache
def pluck(frequency, seconds):
    """A soft string, damped soon after it is let go."""
    partials = [(n, np.sin(n * np.pi * 0.27) / n**1.5, 1 / n**0.8) for n in range(1, 11)]
    samples = _struck(frequency, partials, ring=0.45, attack=0.005)
    return fade(samples[: len(times(seconds + 0.5))], release=0.45)


@cache
def bass(frequency, seconds):
    """Round, with enough overtones to be heard on a small speaker."""
    partials = (1, 1, 1), (2, 0.5, 0.7), (3, 0.22, 0.45), (4, 0.08, 0.3)
    samples = _struck(frequency, partials, ring=0.7, attack=0.012)
    return fade(samples[: len(times(seconds + 0.08))], release=0.14)


@cache
def pad(frequency, seconds):
    t = times(seconds + 0.7)
    voices = (1, 0.6), (0.9965, 0.25), (1.004, 0.25)
    samples = sum(gain * sine(frequency * detune * n, t) / n**2 for detune, gain in voices for n in range(1, 5))
    return fade(samples, attack=0.5, release=0.9)


@cache
def flute(frequency, seconds):
    t = times(seconds + 0.1)
    pitch = frequency * (1 + 0.004 * sine(5, t) * np.minimum(t / 0.5, 1))
    samples = oscillate(pitch) + 0.18 * oscillate(2 * pitch) + 0.07 * oscillate(3 * pitch)
    return fade(samples * np.exp(-t / 2.5), attack=0.06, release=0.18)


def woodblock(frequency, _seconds=0):
    return _struck(frequency, ((1, 1, 1), (2.4, 0.35, 0.5), (4.1, 0.12, 0.3)), ring=0.02, attack=0.001)


def bubble(frequency, _seconds=0):
    """A pop that scoops up to its note."""
    t = times(0.2)
    return fade(oscillate(frequency * (1 - 0.55 * np.exp(-t / 0.012))) * np.exp(-t / 0.035))


def thump(frequency, seconds):
    """A soft drum that drops to its note."""
    t = times(seconds)
    body = oscillate(frequency * (1 + 1.6 * np.exp(-t / (seconds / 9)))) * np.exp(-5 * t / seconds)
    return fade(np.tanh(1.8 * body), release=seconds / 4)


def glide(start, end, seconds):
    return fade(oscillate(np.geomspace(start, end, len(times(seconds)))), 0.3 * seconds, 0.6 * seconds)


def burst(seconds, low, high, seed=0, attack=0.001):
    """Noise that dies away: a click, a shaker or a rumble, by its band and length."""
    return fade(noise(seconds, low, high, seed) * np.exp(-5 * times(seconds) / seconds), attack, seconds / 4)


def whoosh(start, end, seconds):
    """A breath of air whose band slides from one frequency to another."""
    centres = np.geomspace(start, end, 6)
    place = times(seconds) / seconds * (len(centres) - 1)
    samples = sum(
        noise(seconds, 0.8 * centre, 1.2 * centre, index) * np.exp(-((place - index) ** 2))
        for index, centre in enumerate(centres)
    )
    return fade(samples, 0.4 * seconds, 0.6 * seconds)
