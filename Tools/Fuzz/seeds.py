"""Writes each fuzzer's first inputs from the game's own files: saves, level layouts, content, a manifest, archives."""

import io
import json
import sys
import zipfile
from pathlib import Path

CONTENT_KINDS = (".template.json", ".asset.json", ".assets.json")  # in the order of the content fuzzer's first byte


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def main(content, generated, out):
    content, generated, out = Path(content), Path(generated), Path(out)
    saves = {
        "global": {"LevelCompleteChecker": {"Completed": ["level.00-Kitchen"]}, "SoftCurrency": {"count": 100},
                   "ExitGameTimeTracker": {"ExitTime": "01/01/2024 12:00:00"}, "AdsManager": {"timeouts": {}}},
        "settings": {"AudioSystem": {"SoundVolume": 1.0, "MusicVolume": 0.5}},
        "version": {"version": "1.0.0"},
        "nested": {"a": [1, 2.5, "NaN", None, True, {"b": [[]]}], "big": 5000000000},
    }
    for name, save in saves.items():
        write(out / "save-reader", name, "\ufeff" + json.dumps(save))

    for level in sorted((generated / "Levels").glob("*.asset.json")):
        layout = json.loads(level.read_text()).get("_levelLayout")
        if layout:
            write(out / "layout-reader", level.stem, layout)

    for kind_index, kind in enumerate(CONTENT_KINDS):
        for number, path in enumerate(sorted(content.rglob(f"*{kind}"))[:40]):
            write(out / "content-loader", f"{kind_index}-{number}", bytes([kind_index]) + path.read_bytes())

    write(out / "download-manifest", "files", json.dumps({"files": [
        {"name": "Rooms/Kitchen.png", "size": 3, "sha256": "ab" * 32},
        {"name": "a/b.json", "size": 0, "sha256": "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"}]}))

    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr("global.json", '{"a":{"n":2}}')
        archive.writestr("meta.json", "{}")
    write(out / "zip-folder", "saves", buffer.getvalue())
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("folder/settings.json", '{"AudioSystem":{"SoundVolume":1.0}}' * 4)
    write(out / "zip-folder", "deflated", buffer.getvalue())


if __name__ == "__main__":
    main(*sys.argv[1:])
