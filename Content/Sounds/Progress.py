"""Goals, repairs, rewards and the end of a level."""

from instruments import bass, burst, flute, marimba, music_box, pad, pluck, thump, whoosh, woodblock
from synth import Effect, hertz


def goal_land():
    effect = Effect().add(marimba(hertz("E6"), 0.1)).add(woodblock(hertz("A5")), gain=0.4)
    return effect.finish(-28, reverb=0.15, room=0.5)


def goal_done():
    effect = Effect().run(marimba, "E5 G5 C6", 0.085)
    return effect.run(music_box, "C6 E6", 0.01, at=0.17, gain=0.45).finish(-17, reverb=0.3)


def repair():
    """Three taps of a hammer, then the shine."""
    effect = Effect().run(woodblock, "G4 G4 C5", 0.11, gain=1.4)
    for tap in range(3):
        effect.add(thump(140, 0.08), at=0.11 * tap, gain=0.5)
    effect.add(whoosh(1500, 6000, 0.5), at=0.25, gain=0.25)
    effect.run(pluck, "C4 G4 E5", 0.015, at=0.34, gain=0.5)
    # It lands together with the goal's own note, so it stays a little under it.
    return effect.run(music_box, "C5 E5 G5 C6 E6 G6", 0.05, at=0.34, gain=0.45).finish(-21, reverb=0.35)


def star():
    effect = Effect().add(marimba(hertz("C5"), 0.3), gain=0.7).add(burst(0.6, 5000, 9000, attack=0.04), gain=0.12)
    effect.run(music_box, "G5 C6 G6", 0.05)
    # The win screen rings up to three in a row, a little higher each time, over its music.
    return effect.run(music_box, "C7 E7 D7 G7", 0.06, at=0.18, gain=0.16).finish(-21, reverb=0.4)


def compliment():
    effect = Effect().run(marimba, "G4 C5 E5", 0.075).run(marimba, "E5 G5 C6", 0.008, at=0.3, gain=0.6)
    return effect.add(flute(hertz("G5"), 0.35), at=0.3, gain=0.3).finish(-18, reverb=0.3)


def moves_low():
    return Effect().run(marimba, "A4 E4", 0.17).run(woodblock, "A5 E5", 0.17, gain=0.5).finish(-20)


def coin():
    return Effect().add(music_box(hertz("A5"), 0.1), gain=0.5).run(music_box, "E6", 0, at=0.07).finish(-21)


def win():
    """A run up the scale, then F, G and a held C major."""
    effect = Effect().run(marimba, "G4 C5 E5 G5", 0.09, gain=0.8)
    chords = (0.40, "F2", "F4 A4 C5", "A5", 0.2), (0.68, "G2", "G4 B4 D5", "B5", 0.2), (0.96, "C3", "G4 C5 E5", "C6", 1)
    for at, root, chord, top, length in chords:
        effect.run(bass, root, 0, at, 0.5, length).run(pluck, chord, 0.012, at, 0.5, length)
        effect.run(marimba, top, 0, at, 0.7).run(flute, top, 0, at, 0.3, length)
    effect.run(pad, "C4 E4 G4", 0, at=0.8, gain=0.2, length=1.2).add(thump(hertz("C2"), 0.4), at=0.96, gain=0.4)
    return effect.run(music_box, "E6 G6 C7 G6 E7 C7", 0.09, at=1.1, gain=0.22).finish(-15, reverb=0.4, room=1.6)


def lose():
    """A sigh down to A minor: sorry, not scolding."""
    effect = Effect().run(marimba, "E5 D5 B4 A4", 0.26).run(flute, "E5 D5 B4", 0.26, gain=0.2, length=0.2)
    effect.run(pluck, "D3 A3 F4", 0.03, gain=0.45).run(pluck, "A2 E3 C4", 0.04, at=0.78, gain=0.55, length=1.2)
    return effect.run(pad, "A3 C4 E4", 0, at=0.6, gain=0.16, length=1).finish(-18, reverb=0.4, room=1.6)


def sounds():
    return {
        "GoalLand": goal_land(),
        "GoalDone": goal_done(),
        "Repair": repair(),
        "Star": star(),
        "Compliment": compliment(),
        "MovesLow": moves_low(),
        "Coin": coin(),
        "Win": win(),
        "Lose": lose(),
    }
