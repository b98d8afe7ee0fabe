"""What a data folder must look like after any stop, orderly or not, and how to start the game in one."""

import json
import subprocess
from pathlib import Path

SAVE_FILES = ("global.json", "meta.json", "match3.json", "settings.json", "version.json", "core.json",
              "project.json")


class Broken(Exception):
    """The data folder or the game is not as it must be."""


def read_save(path):
    """The JSON object that a save file holds; a torn, empty or non-object file is `Broken`."""
    data = path.read_bytes()
    try:
        value = json.loads(data.decode("utf-8-sig"))
    except (UnicodeDecodeError, ValueError) as error:
        raise Broken(f"{path.name} is no whole JSON text ({error}): {data[:200]!r}") from error
    if not isinstance(value, dict):
        raise Broken(f"{path.name} holds no JSON object: {data[:200]!r}")
    return value


def check_folder(folder):
    """Checks every save, the preferences and the analytics lines; answers the saves by name."""
    folder = Path(folder)
    aside = sorted(path.name for path in folder.iterdir() if ".unreadable" in path.name)
    if aside:
        raise Broken(f"the game set aside {', '.join(aside)}")
    saves = {}
    for name in SAVE_FILES + ("preferences.json",):
        path = folder / name
        if path.exists():
            saves[name] = read_save(path)
    analytics = folder / "analytics.jsonl"
    if analytics.exists():
        for number, line in enumerate(analytics.read_bytes().splitlines(), 1):
            try:
                json.loads(line)
            except ValueError as error:
                raise Broken(f"analytics.jsonl line {number} is torn: {line[:200]!r}") from error
    return saves


def completed_levels(saves):
    """The levels that the global save counts as won; each of them unlocks the next."""
    checker = saves.get("global.json", {}).get("LevelCompleteChecker", {})
    return set(checker.get("Completed", []))


def drafts(folder):
    """The half-written replacements that a stop in the middle of a save leaves behind."""
    return sorted(path.name for path in Path(folder).iterdir() if path.name.endswith(".tmp"))


def level_ids(playtest):
    """The ids of the game's levels, in their order, from the content built beside the playtest tool."""
    levels = Path(playtest).resolve().parent / "Content" / "Generated" / "Levels"
    return [json.loads(path.read_text())["id"] for path in sorted(levels.glob("*.asset.json"))]


def seed_progress(folder, levels):
    """A global save in which `levels` are won, as a player's would be."""
    text = json.dumps({"LevelCompleteChecker": {"Completed": list(levels)}})
    (Path(folder) / "global.json").write_text(text)


def play(playtest, folder, script, timeout=120, **options):
    """Runs the playtest tool over `script` to its end; answers (exit code, answers, log)."""
    process = subprocess.run([str(playtest), "--data-dir", str(folder)], input="\n".join(script) + "\n",
                             capture_output=True, text=True, timeout=timeout, check=False, **options)
    answers = [json.loads(line) for line in process.stdout.splitlines() if line.strip()]
    return process.returncode, answers, process.stderr


def start_and_check(playtest, folder, known_levels):
    """The next start: it must reach the rooms with no error, and lose no file and no won level."""
    # A kill leaves the draft of the save it was writing; the next run reuses it only if it writes that save again.
    left_by_kill = set(drafts(folder))
    code, answers, log = play(playtest, folder, ["wait rooms", "state"])
    if code != 0 or len(answers) != 2 or not all(answer.get("ok") for answer in answers):
        raise Broken(f"the next start failed (exit {code}): {answers}\n{log[-2000:]}")
    if answers[1].get("screen") != "rooms":
        raise Broken(f"the next start did not reach the rooms: {answers[1]}")
    saves = check_folder(folder)
    lost = known_levels - completed_levels(saves)
    if lost:
        raise Broken(f"won levels were lost: {sorted(lost)}")
    left = sorted(set(drafts(folder)) - left_by_kill)
    if left:
        raise Broken(f"an orderly quit left drafts behind: {left}")
    return saves

