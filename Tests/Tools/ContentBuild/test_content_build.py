"""The content build: packing, sprites, rebuilding, errors, the game's own sounds and levels."""

import itertools
import json
import random
import re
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

from atlas import PAGE_AREA_LIMIT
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
    def test_every_box_lies_on_one_page_within_its_limits_and_overlaps_no_other(self):
        draw = random.Random(1)
        sizes = {key: (draw.randint(1, 200), draw.randint(1, 200)) for key in range(80)}
        boxes_area = sum(width * height for width, height in sizes.values())
        # In the second case a page is held back by its area before its sides.
        for side, area in (512, 512 * 512), (512, 300 * 300):
            with self.subTest(side=side, area=area):
                pages = pack(sizes, side, area)
                placed = [(key, box[2:]) for page in pages for key, box in page.boxes.items()]
                self.assertCountEqual(placed, sizes.items())
                for page in pages:
                    self.assertLessEqual(max(page.width, page.height), side)
                    self.assertLessEqual(page.width * page.height, area)
                    for box in page.boxes.values():
                        inside = 0 <= box.x <= page.width - box.width and 0 <= box.y <= page.height - box.height
                        self.assertTrue(inside, box)
                    for a, b in itertools.combinations(page.boxes.values(), 2):
                        apart = (a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y
                                 or b.y + b.height <= a.y)
                        self.assertTrue(apart, f"{a} overlaps {b}")
                # Few and small pages: little of them is left empty.
                self.assertLess(sum(page.width * page.height for page in pages), 1.2 * boxes_area)


class ArtTest(BuildTestCase):
    def test_sprites_share_a_page_without_bleeding_into_each_other(self):
        self.write("Art/Board/Tile.svg", filled("#f00", size=(21, 13)))
        self.write("Art/Board/Dot.svg", svg('<rect x="18" y="8" width="4" height="4" fill="#0f0"/>'))
        self.write("Art/Board/Panel.svg", filled("#00f", attributes='data-border="1 2 3 4" data-pivot="0.25 1"'))
        self.build()

        tile, panel = self.index()["Art/Board/Tile"], self.index()["Art/Board/Panel"]
        self.assertEqual(tile["page"], panel["page"])
        self.assertEqual((panel["border"], panel["pivot"]), ([1, 2, 3, 4], [0.25, 1]))
        self.assertEqual(set(self.picture("Art/Board/Tile", margin=4).getdata()), {RED})
        self.assertEqual(set(self.picture("Art/Board/Panel", margin=4).getdata()), {BLUE})
        self.assertEqual(self.picture("Art/Board/Dot").getpixel((15, 10)), (0, 255, 0, 0))

    def test_sprites_too_large_together_for_a_page_go_onto_as_few_more_as_hold_them(self):
        # Two of these fit within a page's area, three do not.
        colours = {"Art/Board/Red": RED, "Art/Board/Green": GREEN, "Art/Board/Blue": BLUE}
        for name, colour in colours.items():
            self.write(f"{name}.svg", filled("#%02x%02x%02x" % colour[:3], size=(600, 600)))
        self.build()

        pages = {self.index()[name]["page"] for name in colours}
        self.assertEqual(len(pages), 2)
        for page in pages:
            with Image.open(self.out / page) as picture:
                self.assertLessEqual(picture.width * picture.height, PAGE_AREA_LIMIT)
        for name, colour in colours.items():
            self.assertEqual(set(self.picture(name, margin=4).getdata()), {colour})

    def test_sprites_drawn_one_after_another_keep_to_a_page_of_their_own(self):
        # Three of these fill a page. In name order, which the packer follows for sprites of a size, the families
        # alternate, so pages shared by every sprite would mix them.
        families = {
            "pieces in play": ["Art/Board/Bomb", "Art/Board/Crate", "Art/Board/Spark"],
            "the board's fixed pieces": ["Art/Board/Border1", "Art/Board/CellDark", "Art/Board/Tint1"],
            "the HUD": ["Art/Interface/HudBar", "Art/Interface/IconMoves", "Art/Interface/StarLit"],
        }
        for number, name in enumerate(name for names in families.values() for name in names):
            self.write(f"{name}.svg", filled(f"#{number:02x}0000", size=(500, 500)))
        self.build()

        pages = {}
        for family, names in families.items():
            with self.subTest(family=family):
                self.assertEqual(len({self.index()[name]["page"] for name in names}), 1)
                pages[family] = self.index()[names[0]]["page"]
        self.assertEqual(len(set(pages.values())), len(families))
        for number, name in enumerate(name for names in families.values() for name in names):
            self.assertEqual(set(self.picture(name, margin=4).getdata()), {(number, 0, 0, 255)})

    def test_a_room_gives_trimmed_layers_and_its_repaired_carousel_picture(self):
        layers = """
            <g data-sprite="Background"><rect width="80" height="40" fill="#00f"/></g>
            <g data-sprite="Broken0" fill="#f00"><rect id="part" width="24" height="24"/></g>
            <g data-sprite="Fixed0" fill="#0f0"><use href="#part" x="56" y="16"/></g>"""
        self.write("Art/Rooms/Den.svg", svg(layers, size=(80, 40)))
        self.build()

        self.assertEqual(self.index()["Art/Rooms/Den/Broken0"]["offset"], [-28, 8])
        self.assertEqual(self.index()["Art/Rooms/Den/Fixed0"]["offset"], [28, -8])
        self.assertEqual(self.picture("Art/Rooms/Den/Fixed0").getcolors(), [(24 * 24, GREEN)])
        picture = self.picture("Art/Rooms/Den/Unlocked")
        self.assertEqual((picture.getpixel((2, 2)), picture.getpixel((37, 17))), (BLUE, GREEN))
        self.assertNotIn("Art/Rooms/Den/Locked", self.index())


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
            ("Art/Board/Large.svg", filled("red", size=(1040, 1000)), f"at most {PAGE_AREA_LIMIT} pixels in area"),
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

    def test_each_chip_of_a_chain_sounds_a_higher_note_than_the_last(self):
        self.write("Sounds/Board.py", (ROOT / "Content/Sounds/Board.py").read_text())
        self.build()
        pitches = []
        for number in itertools.count(1):
            path = self.out / f"Sounds/Chain{number}.wav"
            if not path.exists():
                break
            with wave.open(str(path)) as file:
                samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
                rate = file.getframerate()
            spectrum = abs(np.fft.rfft(samples[: rate // 4] * np.hanning(rate // 4), 1 << 16))
            frequencies = np.fft.rfftfreq(1 << 16, 1 / rate)
            audible = frequencies > 100
            pitches.append(frequencies[audible][spectrum[audible].argmax()])
        self.assertGreaterEqual(len(pitches), 8)
        steps = np.diff(12 * np.log2(pitches))
        # Each note a step of the scale above the last: one to three semitones.
        self.assertTrue(((steps > 0.5) & (steps < 3.5)).all(), f"semitones between the notes: {steps.round(1)}")

    def assert_seamless(self, samples):
        """Across the joint the wave bends no more sharply than just before it, and the music is still sounding."""
        before = samples[-400:]
        joint = np.concatenate((samples[-2:], samples[:2]))
        self.assertLess(abs(np.diff(joint, 2, axis=0)).max(), 2 * abs(np.diff(before, 2, axis=0)).max())
        self.assertGreater(before.std(), 0.1 * samples.std())


# Every feature of the format on a small board: (0, 0) is a hole, the bottom row falls to the right.
LEVEL = """seed: 7
moves: 15
difficulty: Hard
goals: Red 5; clear Crate
refill: Red 2; Yellow
paced: Key at most 2 at 30%
placeholders: Red; Yellow 3
zones: 0,0 3x3
board:
  R Y _
  C ? r
  . Y K
gravity:
  v v v
  v v v
  . > v
teleports: 0,1 -> 2,2
exits: Key at 2,0
"""


class LevelTest(BuildTestCase):
    TABLES = ("Levels/Legend.json", "Board/Origins.asset.json", "Board/Tags.assets.json")

    def setUp(self):
        super().setUp()
        for name in self.TABLES:
            self.write(name, (ROOT / "Content" / name).read_text())
        text = re.sub(r"^\s*//.*$", "", (ROOT / "Content" / self.TABLES[1]).read_text(), flags=re.MULTILINE)
        self.origins = {number: path.rpartition("/")[2] for number, path in json.loads(text)["_originsDictionary"]}

    def level(self, source):
        self.write("Levels/Test.level", source)
        self.build()
        asset = json.loads((self.out / "Levels/Test.asset.json").read_text())
        return asset, json.loads(asset.pop("_levelLayout"))

    def placed(self, element):
        """A placed object as its template's name and its fields."""
        return self.origins[element["Factory"]], element["Object"]

    def test_a_source_becomes_a_level_asset_and_the_layout_that_its_stages_read(self):
        asset, layout = self.level(LEVEL)
        self.assertEqual((asset["_randomSeeds"], asset["_difficulty"], asset["_limitations"][0]["_requiredTurns"]),
                         ([7], "Levels/Difficulties#Hard", 15))
        goals = [(goal["type"], goal["_requiredChipTag"], goal["_requiredCount"], goal["_isUsedForZoneChecking"])
                 for goal in asset["_goals"]]
        self.assertEqual(goals, [("ChipConsumptionGoal", "Board/Tags#Red", 5, False),
                                 ("ChipCleanupRequirement", "Board/Tags#Crate", 1, True)])

        grid = layout["GridSystem"]
        self.assertEqual((grid["width"], grid["height"]), (3, 3))
        roots = [self.placed(root) for root in grid["SynchronizableRoots"]]
        for name, fields in roots:
            self.assertEqual(list(fields), ["children"])
        roots = [(name, *fields["children"].items()) for name, fields in roots]

        def at(x, y):
            return {"x": x, "y": y}

        # Cells first, row by row from the bottom, since everything else goes into one; then chips, outermost first.
        cells = [("DarkCell", ("CellComponent_0", {"gridPosition": at(1, 0), "gravityDir": 4}))]
        cells += [(("Cell", "DarkCell")[(x + y) % 2], ("CellComponent_0", {"gridPosition": at(x, y)}))
                  for x, y in ((2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (1, 2), (2, 2))]
        chips = [(chip, ("ChipComponent_0", {"cellGridPosition": at(x, y)})) for chip, x, y in (
            ("Yellow", 1, 0), ("Key", 2, 0), ("Crate", 0, 1), ("Placeholder", 1, 1), ("Bubble", 2, 1), ("Red", 2, 1),
            ("Red", 0, 2), ("Yellow", 1, 2))]
        # Each lane starts at a generator; the teleport's target is fed by its source instead.
        others = [("Generator", ("GeneratorComponent_0", {"cellGridPosition": at(x, 2), "excludedChipTagSet":
                                                         {"ChipTags": []}, "specialRules": []})) for x in (0, 1)]
        others += [("TeleportOut", ("TeleportOut_0", {"gridPosition": at(2, 2)})),
                   ("Teleport", ("Teleport_0", {"sourceCellGridPos": at(0, 1), "targetCellGridPos": at(2, 2)})),
                   ("Exit", ("ChipWayout_0", {"cellGridPosition": at(2, 0), "acceptableChips": {"ChipTags": ["Key"]}}))]
        self.assertEqual(roots, cells + chips + others)

        (zone,) = layout["GridZoneSystem"]["Zones"]
        rect = {"x": 0, "y": 0, "width": 3, "height": 3}
        self.assertEqual(self.placed(zone)[0], "Zone")
        self.assertEqual((self.placed(zone)[1]["Rect"], self.placed(zone)[1]["ActiveRect"]), (rect, rect))

        generation = layout["GenerationSystem"]
        self.assertEqual((generation["iterationsCount"], generation["specialRules"]), (0, []))
        rules = [rule["Object"] for rule in generation["rules"]]
        # The random rule always gives a chip, so it comes last; both serve the generators.
        self.assertEqual([(rule["Stage"], self.placed(rule["ChipRule"])[0]) for rule in rules],
                         [(2, "PacedRule"), (2, "RandomRule")])
        paced, refill = (self.placed(rule["ChipRule"])[1] for rule in rules)
        weights = [(self.origins[item["OriginId"]], item["Value"]) for item in refill["chipWeights"]["Items"]]
        self.assertEqual(weights, [("Red", 2), ("Yellow", 1)])
        self.assertEqual((paced["maxChipsToGenerate"], paced["validationChipTag"]), (2, "Key"))
        self.assertEqual(paced["baseProbabilityCurve"]["keyframes"][0]["value"], 0.3)

        (variation,) = layout["PredefinedVariativeChipGenerationSystem"]["ChipsVariationCollection"]
        weights = [(self.origins[item["OriginId"]], item["Value"]) for item in variation["ChipWeights"]["Items"]]
        self.assertEqual((variation["VariationId"], weights), (0, [("Red", 1), ("Yellow", 3)]))

    def test_a_source_that_would_not_make_a_playable_board_is_refused_with_its_line(self):
        plain = "seed: 7\nmoves: 15\ngoals: Red 5\nrefill: Red; Yellow\nboard:\n  R Y\n  Y R\n"
        cases = (
            (plain.replace("R Y", "R Q"), 6, "there is no letter 'Q'"),
            (plain.replace("Red; Yellow", "Red; Mauve"), 4, "there is no chip 'Mauve'"),
            (plain.replace("Red 5", "Mauve 5"), 3, "there is no tag 'Mauve'"),
            (plain.replace("R Y", "R Y R"), 7, "the board is 3 by 2"),
            (plain + "teleports: 0,0 -> 5,5\n", 8, "'5,5' is not a cell of the board"),
            (plain + "exits: Red at 9,0\n", 8, "'9,0' is not a cell of the board"),
            (plain + "gravity:\n  > v\n  ^ <\n", 8, "chips would fall round for ever"),
            (plain + "teleports: 0,0 -> 0,1\n", 8, "chips would fall round for ever"),
            (plain.replace("Y R", ". R") + "teleports: 0,1 -> 1,0\n", 8,
             "chips would fall round for ever, from 1,0 back into 0,1 beside it"),
            (plain.replace("R Y\n  Y R", ". .\n  . ."), 6, "the board has no cells"),
            (plain.replace("moves: 15\n", ""), 1, "'moves' is missing"),
        )
        for source, line, expected in cases:
            with self.subTest(expected):
                path = self.write("Levels/Test.level", source)
                process = self.start()
                (error,) = process.communicate()[1].splitlines()
                self.assertEqual(process.returncode, 1)
                self.assertIn(f"{path}:{line}: {expected}", error)
