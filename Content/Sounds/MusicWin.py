"""After a win: a short, bright dance in C major that loops under the rewards."""

from instruments import bass, burst, flute, marimba, music_box, pluck, thump
from synth import Loop

# Each chord's two bass notes and its voicing.
CHORDS = {
    "C": "C3 G2 G3+C4+E4",
    "Am": "A2 E2 A3+C4+E4",
    "F": "F2 C3 A3+C4+F4",
    "G": "G2 D3 G3+B3+D4",
}
HARMONY = "C F C G Am F G C"

MELODY = """
    C5:.5 E5:.5 G5 C6:1.5 G5:.5 | A5 C6 A5:2 | G5:.5 A5:.5 G5 E5 C5 | D5:.5 E5:.5 D5 G5:2 |
    E5:.5 G5:.5 A5 C6:1.5 B5:.5 | A5 F5 A5 C6 | D6:1.5 C6:.5 B5 G5 | C6:3 G4
"""


def sounds():
    harmony = HARMONY.split()
    loop = Loop(tempo=120, bars=len(harmony), beats_per_bar=4, swing=0.08)
    for bar, chord in enumerate(harmony):
        root, fifth, voicing = CHORDS[chord].split()
        loop.play(bass, f"{root} - {fifth} -", bar, gain=0.38)
        loop.play(pluck, f"- {voicing}:.5 - {voicing}:.5 {voicing}:.5 -:.5", bar, gain=0.18, pan=-0.4)
        for beat in 0, 2:
            loop.add(thump(58, 0.2), bar, beat, gain=0.16)
            loop.add(burst(0.16, 4000, 9000, seed=beat, attack=0.006), bar, beat + 1, gain=0.16, pan=0.5)
    loop.play(marimba, MELODY, gain=0.42)
    loop.play(flute, MELODY, gain=0.08, pan=0.35)
    loop.play(music_box, "- E6:.5 G6:.5 C7 -", bar=7, gain=0.16, pan=0.5)
    return {"MusicWin": loop.finish(-23)}
