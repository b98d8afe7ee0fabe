"""The workbench of the scores: pitches, envelopes, filters and a track to mix on.

Times are in seconds and samples lie between -1 and 1. Noise is seeded, so a score always sounds the same.
"""

import numpy as np

RATE = 32000

# Nothing is mastered above this, which leaves room for sounds that play together.
CEILING = 0.7

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_SILENCE = 0.001


def hertz(note):
    """The pitch of a note such as "C4", "F#5" or "Bb3"."""
    semitones = _SEMITONES[note[0]] + _ACCIDENTALS[note[1:-1]] + 12 * int(note[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def sine(frequency, t):
    """Silent above what the rate can carry, so that high partials never fold back out of tune."""
    return np.sin(2 * np.pi * frequency * t) if frequency < 0.47 * RATE else np.zeros_like(t)


def oscillate(frequencies):
    """A sine that follows one frequency for each sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, peaking at 1."""
    count = round(seconds * RATE)
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    samples = np.fft.irfft(spectrum * _band(count, low, high), count)
    return samples / abs(samples).max()


def fade(samples, attack=0.002, release=0.02):
    """Eases both ends to zero, so that the sound starts and stops without a click."""
    t = np.arange(len(samples)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def _band(count, low, high):
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    return 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))


def loudness(samples, window):
    """The level in decibels of the loudest `window` seconds, discounting the bass as the ear does."""
    span = round(window * RATE)
    count = max(len(samples), span)
    spectrum = np.fft.rfft(samples.reshape(len(samples), -1), count, axis=0)
    heard = np.fft.irfft(spectrum * _band(count, 120, RATE)[:, None], count, axis=0)
    energy = np.concatenate(([0], np.cumsum((heard**2).mean(axis=1))))
    return 10 * np.log10((energy[span:] - energy[:-span]).max() / span)


def _master(samples, level, window):
    gain = 10 ** ((level - loudness(samples, window)) / 20)
    return samples * min(gain, CEILING / abs(samples).max())


def _reverberate(samples, amount, seconds, seed):
    """Adds a soft room. The tail wraps round to the start, as a loop needs; an effect leaves space for it."""
    t = times(seconds)
    response = noise(seconds, 250, 1800, seed) * np.exp(-7 * t / seconds)
    response += 0.5 * noise(seconds, 1800, 6000, seed + 1) * np.exp(-14 * t / seconds)
    response = fade(response, attack=0.03)
    response *= amount / np.sqrt((response**2).sum() * 4)
    count = len(samples)
    return samples + np.fft.irfft(np.fft.rfft(samples) * np.fft.rfft(response, count), count)


class Effect:
    """A mono sound, built up by adding voices and ended with `finish`."""

    def __init__(self):
        self._voices = []

    def add(self, samples, at=0.0, gain=1.0):
        self._voices.append((round(at * RATE), samples * gain))
        return self

    def run(self, instrument, notes, step, at=0.0, gain=1.0, length=0.5):
        """Plays notes such as "C5 E5 G5" one after another, `step` seconds apart."""
        for index, note in enumerate(notes.split()):
            self.add(instrument(hertz(note), length), at + index * step, gain)
        return self

    def finish(self, level, reverb=0.2, room=0.9):
        """The samples, with their loudest moment at `level` decibels."""
        mix = np.zeros(max(start + len(voice) for start, voice in self._voices) + round(room * RATE))
        for start, voice in self._voices:
            mix[start : start + len(voice)] += voice
        mix = _master(_reverberate(mix, reverb, room, seed=1), level, window=0.15)
        end = np.flatnonzero(abs(mix) > _SILENCE)[-1]
        return fade(mix[:end], attack=0.0005)


class Loop:
    """Stereo music whose end runs into its start: what rings past the last bar is heard under the first."""

    def __init__(self, tempo, bars, beats_per_bar, swing=0.0):
        """`swing` delays the off-beat eighths by that share of a beat."""
        self._beat = 60 / tempo
        self._beats_per_bar = beats_per_bar
        self._swing = swing
        self._mix = np.zeros((round(bars * beats_per_bar * self._beat * RATE), 2))
        self._touch = np.random.RandomState(0)

    def add(self, samples, bar, beat=0.0, gain=1.0, pan=0.0):
        """Adds a voice, a little unevenly as a player would. `pan` runs from -1, left, to 1."""
        beats = bar * self._beats_per_bar + beat + (self._swing if beat % 1 == 0.5 else 0)
        start = round((beats * self._beat + self._touch.uniform(0.002, 0.008)) * RATE)
        angle = (pan + 1) * np.pi / 4
        gains = np.array([np.cos(angle), np.sin(angle)]) * gain * self._touch.uniform(0.88, 1)
        self._mix[(start + np.arange(len(samples))) % len(self._mix)] += samples[:, None] * gains

    def play(self, instrument, text, bar=0, gain=1.0, pan=0.0):
        """Plays bars such as "E5:2 G5 | -:1.5 C5+E5:1.5": notes, chords or rests, a beat long unless told."""
        for number, bar_text in enumerate(text.split("|"), bar):
            beat = 0.0
            for word in bar_text.split():
                notes, _, length = word.partition(":")
                beats = float(length or 1)
                for note in notes.split("+") if notes != "-" else ():
                    self.add(instrument(hertz(note), beats * self._beat), number, beat, gain, pan)
                beat += beats
            if beat != self._beats_per_bar:
                raise ValueError(f'the bar "{bar_text.strip()}" has {beat:g} beats')

    def finish(self, level, reverb=0.35, room=1.8):
        """The samples, with their loudest few seconds at `level` decibels."""
        sides = [_reverberate(self._mix[:, side], reverb, room, seed=10 * side) for side in range(2)]
        return _master(np.stack(sides, axis=1), level, window=3)
