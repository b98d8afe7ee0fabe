"""The rooms: a slow music-box waltz in C major, over a harp and a pad."""

from instruments import bass, flute, music_box, pad, pluck
from synth import Loop

# Each chord's bass note and its voicing, low to high.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Em": "B2 G3 B3 E4",
    "Am": "A2 A3 C4 E4",
    "F": "F2 A3 C4 F4",
    "C/E": "E2 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "G": "G2 G3 B3 D4",
    "Gsus": "G2 G3 C4 D4",
}
HARMONY = "C Em Am C/E F C/E Dm G   F G Em Am F Gsus C Gsus"

MELODY = """
    E5 G5 C6 | B5:1.5 A5:.5 G5 | A5 E5 C5:.5 D5:.5 | E5:3 |
    F5 A5 C6 | G5:1.5 E5:.5 C5 | D5 F5:.5 E5:.5 D5:.5 C5:.5 | D5:2 G5 |
    A5 C6 E6 | D6:1.5 C6:.5 B5 | G5 B5 D6 | C6:2 E5:.5 G5:.5 |
    A5:1.5 G5:.5 F5 | G5 D5 E5:.5 D5:.5 | C5:3 | - G4 D5
"""
SECOND_VOICE = "C5:3 | B4:2 D5 | E5:2 B4 | C5:2 A4 | A4:2 C5 | G4:3 | E4:3"


def sounds():
    harmony = HARMONY.split()
    loop = Loop(tempo=90, bars=len(harmony), beats_per_bar=3)
    for bar, chord in enumerate(harmony):
        root, low, middle, high = CHORDS[chord].split()
        loop.play(bass, f"{root}:3", bar, gain=0.3)
        loop.play(pluck, f"-:.5 {low}:.5 {middle}:.5 {high}:.5 {middle}", bar, gain=0.33, pan=-0.35)
        loop.play(pad, f"{low}+{high}:3", bar, gain=0.055, pan=0.45)
        loop.play(pad, f"{middle}:3", bar, gain=0.055, pan=-0.45)
    loop.play(music_box, MELODY, gain=0.5, pan=0.15)
    loop.play(flute, SECOND_VOICE, bar=8, gain=0.11, pan=0.4)
    return {"MusicRooms": loop.finish(-23, reverb=0.45, room=2.2)}
