"""Runs the jobs whose sources have changed, side by side, and keeps the output folder tidy."""

import fcntl
import hashlib
import json
import os
from collections import namedtuple
from pathlib import Path

TOOL_DIR = Path(__file__).parent

# The part of the output folder that the game does not read: the build's records and intermediate files.
WORK_DIR = ".work"


class ContentError(Exception):
    """A fault in a source, as `ContentError(path, message)` or `ContentError(path, message, line)`."""

    def __str__(self):
        path, message, *line = self.args
        place = ":".join(str(part) for part in (path, *line))
        return f"{place}: {' '.join(str(message).split())}"


class Job(namedtuple("Job", "name sources build stage", defaults=(0,))):
    """One unit of work.

    name     Unique among all jobs.
    sources  The paths of all that the result depends on, the step's own code included.
    build    Returns {path inside the output folder: bytes or text}. It runs in another process, so it is a
             module's function or a `functools.partial` of one.
    stage    A job may list the outputs of earlier stages among its sources.
    """


def run_jobs(jobs, out_dir):
    """Brings the outputs of `jobs` up to date and returns the errors met, one line each."""
    (out_dir / WORK_DIR).mkdir(parents=True, exist_ok=True)
    with open(out_dir / WORK_DIR / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = _Ledger(out_dir)
        ledger.keep_only({job.name for job in jobs})
        for stage in sorted({job.stage for job in jobs}):
            errors = _run_stage([job for job in jobs if job.stage == stage], ledger)
            if errors:
                return errors
    return []


def _run_stage(jobs, ledger):
    fingerprints = {job.name: _fingerprint(job) for job in jobs}
    outdated = [job for job in jobs if not ledger.is_current(job.name, fingerprints[job.name])]
    if not outdated:
        return []

    from concurrent.futures import ProcessPoolExecutor

    errors = []
    with ProcessPoolExecutor(min(len(outdated), os.cpu_count() or 1)) as pool:
        for job, result in [(job, pool.submit(job.build)) for job in outdated]:
            try:
                ledger.store(job.name, fingerprints[job.name], result.result())
            except ContentError as error:
                errors.append(str(error))
    return list(dict.fromkeys(errors))


def _fingerprint(job):
    digest = hashlib.sha1()
    for source in job.sources:
        data = source.read_bytes()
        digest.update(f"{source.parent.name}/{source.name}:{len(data)}:".encode())
        digest.update(data)
    return digest.hexdigest()


class _Ledger:
    """What each job last wrote, and from what. Only files listed here are ever removed."""

    def __init__(self, out_dir):
        self._out_dir = out_dir
        try:
            self._entries = json.loads((out_dir / WORK_DIR / "ledger").read_text())
        except (FileNotFoundError, ValueError):
            self._entries = {}

    def is_current(self, name, fingerprint):
        entry = self._entries.get(name)
        return (
            entry is not None
            and entry["fingerprint"] == fingerprint
            and all((self._out_dir / output).is_file() for output in entry["outputs"])
        )

    def keep_only(self, names):
        """Removes the outputs of jobs that no longer exist."""
        for name in sorted(self._entries.keys() - names):
            self._remove_unclaimed(self._entries.pop(name)["outputs"])
            self._save()

    def store(self, name, fingerprint, files):
        """Replaces the job's outputs with `files`."""
        previous = self._entries.get(name, {}).get("outputs", [])
        # Until the last file is written the job counts as outdated, so an interrupted build is taken up again.
        self._entries[name] = {"fingerprint": None, "outputs": sorted({*previous, *files})}
        self._save()
        for output, data in files.items():
            self._write(output, data)
        self._entries[name] = {"fingerprint": fingerprint, "outputs": sorted(files)}
        self._remove_unclaimed(previous)
        self._save()

    def _remove_unclaimed(self, outputs):
        claimed = {output for entry in self._entries.values() for output in entry["outputs"]}
        for output in set(outputs) - claimed:
            (self._out_dir / output).unlink(missing_ok=True)

    def _save(self):
        self._write(f"{WORK_DIR}/ledger", json.dumps(self._entries))

    def _write(self, output, data):
        """Replaces a file in one move: a running game never sees half of it."""
        draft = self._out_dir / WORK_DIR / "draft"
        draft.write_bytes(data.encode() if isinstance(data, str) else data)
        target = self._out_dir / output
        target.parent.mkdir(parents=True, exist_ok=True)
        draft.replace(target)
