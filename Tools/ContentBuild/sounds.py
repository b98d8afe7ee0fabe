"""Content/Sounds/<Score>.py -> Sounds/<Name>.wav, 16-bit PCM.

A score is a Python file over synth.py whose `sounds()` returns {name: samples}: one column for mono, two for stereo.
"""

import io
from functools import partial

from jobs import TOOL_DIR, ContentError, Job

_CODE = [TOOL_DIR / name for name in ("sounds.py", "synth.py", "instruments.py")]
_FULL_SCALE = 32767


def plan(content_dir, _out_dir):
    scores = sorted(content_dir.glob("Sounds/*.py"))
    return [Job(f"Sounds/{score.stem}", [score, *_CODE], partial(_build, score)) for score in scores]


def perform(score):
    """Runs a score and returns its sounds; whatever goes wrong is reported at the score's own line."""
    import runpy
    import traceback

    try:
        return runpy.run_path(str(score))["sounds"]()
    except Exception as error:
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(score)]
        raise ContentError(score, f"{type(error).__name__}: {error}", *lines[-1:]) from None


def _build(score):
    files = {}
    for name, samples in perform(score).items():
        if samples.size == 0 or not abs(samples).max() < 1:
            raise ContentError(score, f"{name} is empty or clips")
        files[f"Sounds/{name}.wav"] = _encode_wav(samples)
    return files


def _encode_wav(samples):
    import wave

    from synth import RATE

    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(samples.size // len(samples))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes((samples * _FULL_SCALE).round().astype("<i2").tobytes())
    return data.getvalue()
