"""Times the playtest tool from outside while it autoplays levels, and compares the game's clock with the wall's.

Each level runs in a process of its own, with fresh saves in which every room is open. Each answer is timed as it
arrives: the start is the wait for the rooms screen, the way in is `enter` up to the board, and the level is
`autoplay` to its end. A level's speed is its simulated seconds over its wall seconds.

    autoplay_speed.py --playtest build/release/kestrane-playtest --rooms 5 8 11 --runs 3
"""

import argparse
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path


class Timed:
    """The playtest tool on a script, each answer with the wall time at which it arrived."""

    def __init__(self, playtest, folder, script):
        started = time.monotonic()
        with subprocess.Popen(
            [playtest, "--data-dir", folder],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        ) as process:
            process.stdin.write("".join(command + "\n" for command in script))
            process.stdin.close()
            self.answers = []
            for line in process.stdout:
                answer = json.loads(line)
                if not answer["ok"]:
                    raise RuntimeError(f"{script[len(self.answers)]}: {answer['error']}")
                self.answers.append((time.monotonic() - started, answer))
        self.total = time.monotonic() - started
        if process.returncode != 0:
            raise RuntimeError(f"the playtest tool ended with {process.returncode}")

    def at(self, index):
        """The wall seconds and the frame count of a `state` answer."""
        seconds, answer = self.answers[index]
        return seconds, answer["frame"]


def measure(playtest, room, frame_seconds):
    """One run of a room's level: (start, way in, level) as (wall seconds, simulated seconds), and the whole run."""
    script = ["wait rooms", "state", f"enter {room}", "state", "autoplay", "state"]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "preferences.json").write_text(
            '{"LevelAmountDone": 99, "LastTutorialCompleted": 3}', encoding="utf-8"
        )
        run = Timed(playtest, folder, script)
    marks = [(0.0, 0)] + [run.at(index) for index in (1, 3, 5)]
    parts = [
        (after[0] - before[0], (after[1] - before[1]) * frame_seconds)
        for before, after in zip(marks, marks[1:])
    ]
    return parts, run.total


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--playtest", required=True, help="the kestrane-playtest program")
    options.add_argument("--rooms", type=int, nargs="+", default=[5, 8, 11], help="`enter` numbers, from 0")
    options.add_argument("--runs", type=int, default=3, help="runs of each level; the fastest counts")
    arguments = options.parse_args()

    frame_seconds = 1 / 60
    print(f"{'room':>4} {'start s':>8} {'enter s':>8} {'level wall s':>12} {'level sim s':>11} "
          f"{'speed':>7} {'process s':>9}")
    for room in arguments.rooms:
        runs = [measure(arguments.playtest, room, frame_seconds) for _ in range(arguments.runs)]
        (start, _), (enter, _), (wall, simulated) = min(runs, key=lambda run: run[0][2][0])[0]
        total = min(run[1] for run in runs)
        print(f"{room:>4} {start:>8.3f} {enter:>8.3f} {wall:>12.3f} {simulated:>11.2f} "
              f"{simulated / wall:>6.0f}x {total:>9.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
