"""A full disk or a read-only data folder: an error in the log, play goes on, and the old saves stay whole."""

import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "Tools" / "SaveSafety"))
import saves  # noqa: E402  pylint: disable=wrong-import-position

PLAYTEST = os.environ.get("KESTRANE_PLAYTEST", "build/release/kestrane-playtest")

# The save points of the rooms screen, then a level played to its end, which saves too, as does the orderly quit at
# the end of the script.
SCRIPT = ["wait rooms", "focus off", "focus on", "low-memory", "wait 1", "state", "enter 0", "autoplay", "focus off",
          "focus on", "state"]


def limit_file_size():
    """Any file write past a few bytes fails as on a full disk, with an error rather than the default signal."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4, 4))


class UnwritableSavesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        saves.seed_progress(self.folder, saves.level_ids(PLAYTEST)[:2])
        self.won = saves.completed_levels(saves.start_and_check(PLAYTEST, self.folder, set()))
        self.before = {path.name: path.read_bytes() for path in self.folder.iterdir()}

    def check_play_went_on_and_nothing_changed(self, answers, log, error):
        self.assertEqual([answer.get("ok") for answer in answers], [True] * len(SCRIPT), answers)
        self.assertEqual(answers[5].get("screen"), "rooms", answers[5])
        self.assertEqual(answers[-1].get("screen"), "level", answers[-1])
        self.assertIn(answers[-1]["level"]["state"], ("Succeeded", "Failed"), "the level was not played to its end")
        self.assertRegex(log, rf"\[(error|exception)\] .*{error}", "no error in the log")
        after = {path.name: path.read_bytes() for path in self.folder.iterdir()}
        self.assertEqual(after, self.before, "the old files did not stay as they were")

    def make_writable(self, is_writable):
        for path in self.folder.iterdir():
            path.chmod(0o644 if is_writable else 0o444)
        self.folder.chmod(0o755 if is_writable else 0o555)

    def check_next_start(self):
        """With room to write again, the next start finds every save whole and every won level."""
        saves.start_and_check(PLAYTEST, self.folder, self.won)

    def test_a_full_disk(self):
        code, answers, log = saves.play(PLAYTEST, self.folder, SCRIPT, preexec_fn=limit_file_size)
        self.assertNotEqual(code, 0, "the playtest tool hid the failed saves")
        self.check_play_went_on_and_nothing_changed(answers, log, "File too large")
        self.check_next_start()

    def test_a_read_only_data_folder(self):
        if os.geteuid() != 0:
            self.make_writable(False)
            self.addCleanup(self.make_writable, True)
            command = [PLAYTEST, "--data-dir", str(self.folder)]
        else:
            # Permissions do not stop root, so the folder is mounted read-only over itself, in a mount namespace of
            # this run's own.
            probe = subprocess.run(["unshare", "--mount", "true"], capture_output=True, check=False)
            if probe.returncode != 0:
                self.skipTest(f"root, but no mount namespace for a read-only folder: {probe.stderr.decode().strip()}")
            command = ["unshare", "--mount", "sh", "-c",
                       'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"',
                       str(self.folder), PLAYTEST, "--data-dir", str(self.folder)]
        process = subprocess.run(command, input="\n".join(SCRIPT) + "\n", capture_output=True, text=True,
                                 timeout=120, check=False)
        answers = [json.loads(line) for line in process.stdout.splitlines() if line.strip()]
        self.check_play_went_on_and_nothing_changed(answers, process.stderr, "Can't write to the data folder")
        self.make_writable(True)
        self.check_next_start()


if __name__ == "__main__":
    unittest.main()
