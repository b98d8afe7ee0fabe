#!/usr/bin/python3
"""Turns the sources in CONTENT_DIR into the generated content in OUT_DIR.

Usage: build_content.py CONTENT_DIR OUT_DIR

A step is a module with `plan(content_dir, out_dir)`, which returns its jobs (see jobs.py). Planning happens
on every build, so a step imports anything slow only inside the functions that its jobs run.
"""

import sys
from pathlib import Path

import art
import levels
import rooms
import sounds
from jobs import ContentError, run_jobs

STEPS = (art, rooms, sounds, levels)


def build(content_dir, out_dir):
    """Brings `out_dir` up to date and returns the errors met, one line each."""
    if not content_dir.is_dir():
        return [f"{content_dir}: no such folder"]
    try:
        return run_jobs([job for step in STEPS for job in step.plan(content_dir, out_dir)], out_dir)
    except (ContentError, OSError) as error:
        return [str(error)]


def main(arguments):
    if len(arguments) != 2:
        print("usage: build_content.py CONTENT_DIR OUT_DIR", file=sys.stderr)
        return 2
    errors = build(Path(arguments[0]), Path(arguments[1]))
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
