"""The content build: packing, sprites, rebuilding, errors and the game's own sounds."""

import itertools
import json
import random
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[3]
TOOL = ROOT / "Tools/ContentBuild"
sys.path.insert(0, str(TOOL))

from packing import pack

RED, GREEN, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)


def svg(body, size=(40, 20), attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" {attributes}>{body}</svg>'


def filled(colour, **options):
    return svg(f'<rect width="100%" height="100%" fill="{colour}"/>', **options)


class BuildTestCase(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = folder / "Content", folder / "Out"

    def write(self, name, text):
        path = self.content / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def start(self):
        command = [sys.executable, TOOL / "build_content.py", self.content, self.out]
        return subprocess.Popen(command, stderr=subprocess.PIPE, text=True)

    def finish(self, process):
        errors = process.communicate()[1]
        self.assertEqual((process.returncode, errors), (0, ""))

    def build(self):
        self.finish(self.start())

    def index(self):
        return json.loads((self.out / "Art/Sprites.json").read_text())

    def picture(self, name, margin=0):
        entry = self.index()[name]
        x, y, width, height = entry["rect"]
        with Image.open(self.out / entry["page"]) as page:
            self.assertEqual(list(page.size), entry["pageSize"])
            return page.crop((x - margin, y - margin, x + width + margin, y + height + margin))


class PackingTest(unittest.TestCase):
    def test_every_box_lies_on_one_page_and_overlaps_no_other(self):
        draw = random.Random(1)
        sizes = {key: (draw.randint(1, 200), draw.randint(1, 200)) for key in range(80)}
        pages = pack(sizes, 512)
        self.assertCountEqual([(key, box[2:]) for page in pages for key, box in page.boxes.items()], sizes.items())
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), 512)
            for box in page.boxes.values():
                self.assertTrue(0 <= box.x <= page.width - box.width and 0 <= box.y <= page.height - box.height, box)
            for a, b in itertools.combinations(page.boxes.values(), 2):
                apart = a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
                self.assertTrue(apart, f"{a} overlaps {b}")


class ArtTest(BuildTestCase):
    def test_sprites_share_a_page_without_bleeding_into_each_other(self):
        self.write("Art/Board/Tile.svg", filled("#f00", size=(21, 13)))
        self.write("Art/Board/Dot.svg", svg('<rect x="18" y="8" width="4" height="4" fill="#0f0"/>'))
        self.write("Art/Interface/Panel.svg", filled("#00f", attributes='data-border="1 2 3 4" data-pivot="0.25 1"'))
        self.build()

        tile, panel = self.index()["Art/Board/Tile"], self.index()["Art/Interface/Panel"]
        self.assertEqual(tile["page"], panel["page"])
        self.assertEqual((panel["border"], panel["pivot"]), ([1, 2, 3, 4], [0.25, 1]))
        self.assertEqual(set(self.picture("Art/Board/Tile", margin=4).getdata()), {RED})
        self.assertEqual(set(self.picture("Art/Interface/Panel", margin=4).getdata()), {BLUE})
        self.assertEqual(self.picture("Art/Board/Dot").getpixel((15, 10)), (0, 255, 0, 0))

    def test_a_room_gives_trimmed_layers_and_both_carousel_pictures(self):
        layers = """
            <g data-sprite="Background"><rect width="80" height="40" fill="#00f"/></g>
            <g data-sprite="Broken0" fill="#f00"><rect id="part" width="24" height="24"/></g>
            <g data-sprite="Fixed0" fill="#0f0"><use href="#part" x="56" y="16"/></g>"""
        self.write("Art/Rooms/Den.svg", svg(layers, size=(80, 40)))
        self.build()

        self.assertEqual(self.index()["Art/Rooms/Den/Broken0"]["offset"], [-28, 8])
        self.assertEqual(self.index()["Art/Rooms/Den/Fixed0"]["offset"], [28, -8])
        self.assertEqual(self.picture("Art/Rooms/Den/Fixed0").getcolors(), [(24 * 24, GREEN)])
        for state, corners in ("Locked", (RED, BLUE)), ("Unlocked", (BLUE, GREEN)):
            picture = self.picture(f"Art/Rooms/Den/{state}")
            self.assertEqual((picture.getpixel((2, 2)), picture.getpixel((37, 17))), corners, state)


class RebuildTest(BuildTestCase):
    def test_only_what_changed_is_rebuilt_and_what_is_gone_is_removed(self):
        self.write("Art/Board/Tile.svg", filled("#f00"))
        logo = self.write("Art/Screens/Logo.svg", filled("#00f"))
        self.build()
        logo_page = self.out / self.index()["Art/Screens/Logo"]["page"]
        written = logo_page.stat().st_mtime_ns

        self.write("Art/Board/Tile.svg", filled("#0f0"))
        self.build()
        self.assertEqual(self.picture("Art/Board/Tile").getpixel((0, 0)), GREEN)
        self.assertEqual(logo_page.stat().st_mtime_ns, written)

        logo.unlink()
        (self.out / self.index()["Art/Board/Tile"]["page"]).unlink()
        self.build()
        self.assertEqual(list(self.index()), ["Art/Board/Tile"])
        self.assertEqual(self.picture("Art/Board/Tile").getpixel((0, 0)), GREEN)
        self.assertFalse(logo_page.exists())

    def test_builds_can_share_an_output_folder(self):
        for number in range(12):
            self.write(f"Art/Screens/Picture{number}.svg", filled("#f00"))
        for process in [self.start() for _ in range(4)]:
            self.finish(process)
        self.assertEqual([self.picture(name).getpixel((0, 0)) for name in self.index()], [RED] * 12)

    def test_a_faulty_source_fails_every_build_with_one_line_that_names_it(self):
        cases = (
            ("Art/Board/Torn.svg", "<svg><g></svg>", "mismatched tag"),
            ("Art/Board/Other.svg", "<html/>", ""),
            ("Art/Board/Border.svg", filled("red", attributes='data-border="1 2"'), "data-border takes 4 numbers"),
            ("Art/Board/Wide.svg", filled("red", size=(2048, 4)), "at most 2040"),
            ("Art/Rooms/Odd.svg", svg('<g data-sprite="Background"/><g data-sprite="Fixed0"/>'), "Broken0"),
            ("Sounds/Loud.py", "import numpy\ndef sounds(): return {'Bang': numpy.ones(9) * 2}", "Bang"),
            ("Sounds/Typo.py", "from synth import hertz\nhertz('H4')", "Typo.py:2:"),
        )
        for name, text, expected in cases:
            path = self.write(name, text)
            for attempt in "first", "again":
                with self.subTest(name, attempt=attempt):
                    process = self.start()
                    (line,) = process.communicate()[1].splitlines()
                    self.assertEqual(process.returncode, 1)
                    self.assertIn(str(path), line)
                    self.assertIn(expected, line)
            path.unlink()


class SoundTest(BuildTestCase):
    def test_nothing_clips_or_clicks_and_the_music_loops_without_a_seam(self):
        shutil.copytree(ROOT / "Content/Sounds", self.content / "Sounds")
        self.build()
        paths = {path.stem: path for path in self.out.glob("Sounds/*.wav")}
        self.assertLessEqual({"MusicRooms", "MusicLevel", "Chain1", "Win"}, paths.keys())
        for name, path in paths.items():
            with self.subTest(name), wave.open(str(path)) as file:
                samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
                samples = samples.reshape(-1, file.getnchannels())
                self.assertTrue(0.03 < abs(samples).max() < 0.75, f"peak {abs(samples).max()}")
                if name.startswith("Music"):
                    self.assert_seamless(samples)
                else:
                    self.assertEqual(samples[[0, -1]].tolist(), [[0], [0]])

    def assert_seamless(self, samples):
        """Across the joint the wave bends no more sharply than just before it, and the music is still sounding."""
        before = samples[-400:]
        joint = np.concatenate((samples[-2:], samples[:2]))
        self.assertLess(abs(np.diff(joint, 2, axis=0)).max(), 2 * abs(np.diff(before, 2, axis=0)).max())
        self.assertGreater(before.std(), 0.1 * samples.std())
