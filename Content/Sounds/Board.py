"""The sounds of the board. Their notes come from C major's pentatonic scale, so they suit every bar of the music."""

from instruments import bubble, burst, glide, marimba, music_box, pluck, thump, whoosh, woodblock
from synth import Effect, hertz

CHAIN_NOTES = "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6"
POP_NOTES = "C5 D5 E5 G5 A5"


def chain(pitch):
    return Effect().add(marimba(pitch, 0.3)).add(music_box(2 * pitch, 0.3), gain=0.15).finish(-19)


def pop(pitch):
    effect = Effect().add(bubble(pitch)).add(bubble(2 * pitch), at=0.025, gain=0.25)
    return effect.add(burst(0.02, 1500, 5000), gain=0.3).finish(-22, reverb=0.12, room=0.5)


def land():
    """Many chips land together, so one is barely there."""
    return Effect().add(thump(150, 0.09)).add(woodblock(hertz("G4")), gain=0.4).finish(-30, reverb=0)


def bomb():
    """Its thump carries the weight, so it is mastered a little under the other big moments, leaving room for the music."""
    effect = Effect().add(thump(hertz("C2"), 0.6), gain=0.7).add(burst(0.8, 90, 700), gain=1.3)
    effect.add(burst(0.18, 600, 3500, seed=1), gain=0.7)
    return effect.run(bubble, "G5 C5 E5 A4", 0.06, at=0.12, gain=0.15).finish(-17, reverb=0.3)


def plus():
    effect = Effect().add(thump(hertz("C3"), 0.2), gain=0.6).add(whoosh(700, 5000, 0.4), gain=1.2)
    effect.add(glide(hertz("C5"), hertz("C7"), 0.25), gain=0.25)
    return effect.run(pluck, "C5 G5 C6 E6 G6", 0.04, gain=0.45, length=0.1).finish(-18, reverb=0.3)


def bonus_created():
    effect = Effect().add(glide(hertz("G4"), hertz("G5"), 0.16), gain=0.5)
    # A special chip is often born as another goes off, so it stays a little under the blasts.
    return effect.run(music_box, "G5 C6 E6 G6", 0.055, at=0.08, gain=0.6).finish(-19, reverb=0.35)


def teleport():
    effect = Effect().add(whoosh(600, 3000, 0.3), gain=0.4)
    for echo, gain in enumerate((1, 0.5, 0.25)):
        effect.add(glide(hertz("G4"), hertz("E6"), 0.14), at=0.07 * echo, gain=gain)
    return effect.finish(-26, reverb=0.4)


def leave_by_exit():
    effect = Effect().add(glide(hertz("G5"), hertz("G4"), 0.14), gain=0.6).add(woodblock(hertz("C5")), at=0.12)
    return effect.run(music_box, "G5 C6", 0.09, at=0.16, gain=0.8).finish(-18)


def crack():
    """A blast cracks many crates and bubbles in the same moment, so one is kept low."""
    effect = Effect().add(thump(170, 0.1), gain=0.4)
    for seed, (at, pitch, gain) in enumerate(((0, 620, 1), (0.03, 940, 0.7), (0.07, 760, 0.5), (0.125, 1250, 0.3))):
        effect.add(burst(0.06, 900, 5000, seed), at, gain).add(woodblock(pitch), at, 0.6 * gain)
    return effect.finish(-24, reverb=0.15, room=0.5)


def board_appear():
    effect = Effect().add(whoosh(400, 2500, 0.6), gain=0.6)
    return effect.run(pluck, "C4 E4 G4 A4 C5 E5 G5 C6", 0.055, gain=0.6, length=0.3).finish(-20, reverb=0.35)


def refill():
    effect = Effect().add(whoosh(2200, 700, 0.4), gain=0.5)
    return effect.run(marimba, "A5 E5 G5 D5 E5 C5", 0.05, gain=0.6).finish(-23)


def sounds():
    return {
        **{f"Chain{number}": chain(hertz(note)) for number, note in enumerate(CHAIN_NOTES.split(), 1)},
        **{f"Pop{number}": pop(hertz(note)) for number, note in enumerate(POP_NOTES.split(), 1)},
        "Land": land(),
        "Bomb": bomb(),
        "Plus": plus(),
        "BonusCreated": bonus_created(),
        "Teleport": teleport(),
        "Exit": leave_by_exit(),
        "Crack": crack(),
        "BoardAppear": board_appear(),
        "Refill": refill(),
    }
