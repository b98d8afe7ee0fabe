"""Kills the game at random moments of play and saving, and checks after each kill that nothing was lost.

Each round plays a seeded script in one data folder and SIGKILLs the game after a random answer plus a random
pause, often just as a save point (focus off, low memory, the orderly quit) has begun. Then the game is started
again: it must reach the rooms with no logged error, every save must be a whole JSON object, nothing may have been
set aside, and every level won before the round must still be won.

    kill.py --playtest build/release/kestrane-playtest --kills 500 --seed 7
"""

import argparse
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import saves  # noqa: E402  pylint: disable=wrong-import-position

SAVE_POINTS = ("focus off", "low-memory")


def can_play_levels(playtest):
    """Whether the playtest tool can already enter and play a level."""
    with tempfile.TemporaryDirectory() as folder:
        _, answers, _ = saves.play(playtest, folder, ["wait rooms", "enter 0", "autoplay"])
    return not any("There is no command" in answer.get("error", "") for answer in answers)


def round_script(chance, is_playing, unlocked):
    """A start, then a mix of waits, pauses, resumes, memory warnings, random taps and, last, a level played."""
    script = ["wait rooms"]
    for _ in range(chance.randint(2, 12)):
        pick = chance.random()
        if pick < 0.3:
            script += ["focus off", "focus on"]
        elif pick < 0.45:
            script.append("low-memory")
        elif pick < 0.6:
            script.append(f"wait {chance.choice(('0.1', '0.5', '2'))}")
        elif pick < 0.75 or not is_playing:
            script.append("state")
        elif pick < 0.85:
            script.append(f"monkey {chance.randint(5, 40)}")
        else:
            # A level ends away from the rooms, so the round ends with it, in a kill or the orderly quit.
            script += [f"enter {chance.randrange(unlocked)}", "autoplay",
                       chance.choice(("focus off", "low-memory", "wait 1", "state"))]
            break
    return script


def kill_round(playtest, folder, chance, script):
    """Plays `script` and kills the game during it; answers whether the kill landed on a running game."""
    # The game answers each command only once it is done, so the answers say how far it has come. Half the kills
    # come just after a save point is asked for, since the writes follow at once.
    points = [index for index, line in enumerate(script) if line in SAVE_POINTS] + [len(script)]
    after = chance.choice(points) if chance.random() < 0.5 else chance.randint(0, len(script))
    pause = chance.uniform(0, 0.004) if chance.random() < 0.7 else chance.uniform(0, 0.05)

    with subprocess.Popen([str(playtest), "--data-dir", str(folder)], stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as game:
        game.stdin.write("\n".join(script) + "\n")
        game.stdin.flush()
        if after == len(script):
            game.stdin.close()  # the end of input is the orderly quit, which saves
            after -= 1
        for _ in range(after):
            if not game.stdout.readline():
                break
        time.sleep(pause)
        landed = game.poll() is None
        game.send_signal(signal.SIGKILL)
        game.wait()
    return landed


def run(playtest, kills, seed, won, folder):
    chance = random.Random(seed)
    is_playing = can_play_levels(playtest)
    levels = saves.level_ids(playtest)
    saves.seed_progress(folder, levels[:won])
    known = saves.completed_levels(saves.start_and_check(playtest, folder, set()))
    if known != set(levels[:won]):
        raise saves.Broken(f"the game did not keep the won levels it was given: {sorted(known)}")

    rounds = landed = mid_write = 0
    started = time.monotonic()
    while landed < kills:
        rounds += 1
        unlocked = min(len(known) + 1, len(levels))
        script = round_script(chance, is_playing, unlocked)
        landed += kill_round(playtest, folder, chance, script)
        try:
            mid_write += bool(saves.drafts(folder))
            saves.check_folder(folder)
            known |= saves.completed_levels(saves.start_and_check(playtest, folder, known))
        except saves.Broken as error:
            raise saves.Broken(f"after round {rounds} (seed {seed}, script {script}): {error}") from error
    print(f"{landed} kills of a running game in {rounds} rounds, {mid_write} of them in the middle of a write, "
          f"{'with' if is_playing else 'without'} play, {len(known)} won levels kept, "
          f"{time.monotonic() - started:.1f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", required=True, help="the kestrane-playtest program")
    parser.add_argument("--kills", type=int, default=500, help="kills that land on a running game")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--won", type=int, default=3, help="levels already won in the first save")
    parser.add_argument("--data-dir", help="keep the data folder here (default: a temporary one)")
    arguments = parser.parse_args()
    try:
        if arguments.data_dir:
            Path(arguments.data_dir).mkdir(parents=True, exist_ok=True)
            run(arguments.playtest, arguments.kills, arguments.seed, arguments.won, arguments.data_dir)
        else:
            with tempfile.TemporaryDirectory() as folder:
                run(arguments.playtest, arguments.kills, arguments.seed, arguments.won, folder)
    except saves.Broken as error:
        print(f"kill.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
