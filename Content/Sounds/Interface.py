"""Buttons, the carousel and popups: short, dry and quieter than the board."""

from instruments import bubble, marimba, whoosh, woodblock
from synth import Effect, hertz


def button():
    return Effect().add(bubble(hertz("G4"))).add(woodblock(hertz("G5")), gain=0.5).finish(-23, reverb=0.08, room=0.4)


def toggle():
    return Effect().run(woodblock, "E5 A5", 0.055).finish(-24, reverb=0.08, room=0.4)


def swipe():
    return Effect().add(whoosh(500, 2200, 0.26)).finish(-29, reverb=0.1, room=0.4)


def popup(notes, air):
    return Effect().add(air, gain=0.8).run(marimba, notes, 0.07, at=0.04, gain=0.6).finish(-18)


def sounds():
    return {
        "Button": button(),
        "Toggle": toggle(),
        "Swipe": swipe(),
        "PopupOpen": popup("C5 G5", whoosh(500, 2500, 0.22)),
        "PopupClose": popup("G5 C5", whoosh(2000, 450, 0.2)),
    }
