"""Something that is not the game's own file where it writes one: play goes on, nothing outside is written."""

import os
import stat
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "Tools" / "SaveSafety"))
import saves  # noqa: E402  pylint: disable=wrong-import-position

PLAYTEST = os.environ.get("KESTRANE_PLAYTEST", "build/release/kestrane-playtest")

# A start that wins the first level, whose end saves the global group, and comes back to the rooms; every start also
# records its launch in the analytics.
SCRIPT = ["wait rooms", "enter 0", "autoplay", "leave", "wait rooms", "state"]

THINGS = {
    "a second name of a file outside": lambda outside, at: os.link(outside, at),
    "a link to a file outside": lambda outside, at: os.symlink(outside, at),
    "a pipe": lambda outside, at: os.mkfifo(at),
}

CASES = [("global.json.tmp", thing) for thing in THINGS] + [
    ("analytics.jsonl", "a link to a file outside"), ("analytics.jsonl", "a pipe")]


class ThingsInTheWayTest(unittest.TestCase):
    def test_a_start_plays_on_and_writes_nothing_outside(self):
        for name, thing in CASES:
            with self.subTest(name=name, thing=thing), tempfile.TemporaryDirectory() as root:
                folder = Path(root) / "data"
                folder.mkdir()
                outside = Path(root) / "outside.txt"
                outside.write_bytes(b"kept")
                THINGS[thing](outside, folder / name)

                # A game that waits on a pipe is stopped here rather than hanging the test.
                code, answers, log = saves.play(PLAYTEST, folder, SCRIPT, timeout=60)
                self.assertEqual(code, 0, log[-2000:])
                self.assertTrue(answers[2].get("won"), answers[2])
                self.assertEqual(answers[-1].get("screen"), "rooms", answers[-1])
                self.assertEqual(outside.read_bytes(), b"kept", "a file outside the data folder was written")
                self.assertEqual(sorted(path.name for path in Path(root).iterdir()), ["data", "outside.txt"])
                for written in ("global.json", "analytics.jsonl"):
                    status = (folder / written).lstat()
                    self.assertTrue(stat.S_ISREG(status.st_mode) and status.st_nlink == 1,
                                    f"{written} is no plain file of its own")
                self.assertEqual(saves.drafts(folder), [])
                won = saves.completed_levels(saves.check_folder(folder))
                self.assertIn(saves.level_ids(PLAYTEST)[0], won)


if __name__ == "__main__":
    unittest.main()
