"""The level: an easy, lilting marimba tune in C major, sparse enough to leave room for the chain's notes."""

from instruments import bass, burst, marimba, music_box, pad, pluck, thump, woodblock
from synth import Loop

# Each chord's two bass notes and its voicing.
CHORDS = {
    "C": "C3 G2 G3+C4+E4",
    "Am": "A2 E2 G3+C4+E4",
    "F": "F2 C3 A3+C4+F4",
    "Dm": "D3 A2 A3+C4+F4",
    "Em": "E2 B2 G3+D4+E4",
    "G": "G2 D3 G3+B3+D4",
    "Gsus": "G2 D3 G3+C4+D4",
}
HARMONY = "C Am F G C Am Dm Gsus   F G Em Am Dm Gsus C Gsus"

MELODY = """
    E5:.5 G5 E5:.5 D5:.5 C5:1.5 | -:.5 A4:.5 C5:.5 D5:.5 E5:2 | C5:.5 D5 C5:.5 A4:2 | -:.5 G4:.5 A4:.5 B4:.5 D5:2 |
    E5:.5 G5 E5:.5 A5:.5 G5:1.5 | -:.5 E5:.5 D5:.5 E5:.5 C5:2 | D5:.5 F5 E5:.5 D5 C5 | D5:4 |
    A5:1.5 G5:.5 A5 C5 | G5:1.5 E5:.5 D5:2 | G5:1.5 E5:.5 G5 B4 | E5:1.5 D5:.5 C5:2 |
    -:.5 A4:.5 C5:.5 D5:.5 F5 E5 | D5:.5 E5 D5:.5 G4 A4 | C5:4 | -:2.5 G4:.5 C5:.5 D5:.5
"""
# The music box answers where the tune rests: {bar: phrase}.
ANSWERS = {
    3: "-:3 G5",
    7: "-:1.5 G5:.5 C6:.5 D6:.5 G6",
    9: "-:3 D6:.5 B5:.5",
    11: "-:3 C6:.5 A5:.5",
    14: "-:1.5 G5:.5 E6:.5 D6:.5 C6",
}


def drums(loop, bar):
    for eighth in range(8):
        shake = burst(0.09, 4000, 8000, seed=eighth, attack=0.012)
        loop.add(shake, bar, eighth / 2, gain=0.07 if eighth % 2 else 0.11, pan=0.5)
    for beat in 0, 2:
        loop.add(thump(58, 0.2), bar, beat, gain=0.14)
    loop.play(woodblock, "- G5 - G5:.5 D5:.5" if bar % 4 == 3 else "- G5 - G5", bar, gain=0.09, pan=-0.5)


def sounds():
    harmony = HARMONY.split()
    loop = Loop(tempo=100, bars=len(harmony), beats_per_bar=4, swing=0.08)
    for bar, chord in enumerate(harmony):
        root, fifth, voicing = CHORDS[chord].split()
        loop.play(bass, f"{root}:1.5 {root}:.5 {fifth}:1.5 -:.5", bar, gain=0.3)
        loop.play(pluck, f"- {voicing}:.5 - {voicing}:.5 -", bar, gain=0.17, pan=-0.4)
        loop.play(pad, f"{voicing}:4", bar, gain=0.035 if bar < 8 else 0.055, pan=0.35)
        drums(loop, bar)
    loop.play(marimba, MELODY, gain=0.48, pan=0.1)
    for bar, phrase in ANSWERS.items():
        loop.play(music_box, phrase, bar, gain=0.16, pan=0.5)
    return {"MusicLevel": loop.finish(-25)}
