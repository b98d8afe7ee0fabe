"""Content/Levels/<Name>.level -> the level asset Levels/<Name>, with its layout document inside."""

import json
import re
from functools import partial

from jobs import TOOL_DIR, Job
from level_source import DOWN, read_level

_CODE = [TOOL_DIR / "levels.py", TOOL_DIR / "level_source.py"]
_TABLES = ("Levels/Legend.json", "Board/Origins.asset.json", "Board/Tags.assets.json")

_GRAVITY_NUMBERS = {"^": 1, DOWN: 2, "<": 3, ">": 4}
# A rule's stage is flags: 1 for the first fill, 2 for generators.
_GENERATOR_STAGE = 2


def plan(content_dir, out_dir):
    tables = [content_dir / name for name in _TABLES]
    return [Job(f"Levels/{path.stem}", [path, *tables, *_CODE], partial(_build, path, content_dir))
            for path in sorted(content_dir.glob("Levels/*.level"))]


def compile_level(path, text, content_dir):
    """The level asset for a source, as JSON text."""
    legend, origins_asset, tags = (_read_json(content_dir / name) for name in _TABLES)
    templates = origins_asset["_originsDictionary"]
    origins = {template.rpartition("/")[2]: number for number, template in templates}
    chips = [template.rpartition("/")[2] for _, template in templates if template.startswith("Board/Chips/")]
    level = read_level(path, text, legend, chips, tags)
    return json.dumps({
        "type": "Level",
        "id": f"level.{path.stem}",
        "_difficulty": f"Levels/Difficulties#{level.difficulty}",
        "_randomSeeds": [level.seed],
        "_goals": [_goal(goal, level) for goal in level.goals],
        "_limitations": [{"type": "MovesRequirement", "_requiredTurns": level.moves,
                          "_category": "Debug/Categories#Level"}],
        "_levelLayout": json.dumps(_Layout(level, origins).document(), separators=(",", ":")),
    }, indent=2)


def _build(path, content_dir):
    return {f"Levels/{path.stem}.asset.json": compile_level(path, path.read_text(), content_dir)}


def _read_json(path):
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.MULTILINE))


def _goal(goal, level):
    # A chip that must fall to an exit is helped by hitting what is under it, not by hitting it.
    helper = "Cleanup" if goal.is_cleanup else "Falling" if goal.tag in level.exit_tags else "Common"
    return {
        "type": "ChipCleanupRequirement" if goal.is_cleanup else "ChipConsumptionGoal",
        "_requiredChipTag": f"Board/Tags#{goal.tag}",
        "_requiredCount": goal.count,
        "_chipGenerationHandlerOrder": "Board/Orders#GoalsSeeChip",
        "_defaultHelperPrefab": f"Board/Helpers/{helper}",
        # Refills never let a zone run out of a colour, so only what can be cleared decides when to move on.
        "_isUsedForZoneChecking": goal.tag not in level.refill,
    }


def _position(cell):
    return {"x": cell[0], "y": cell[1]}


def _tag_set(tags):
    return {"ChipTags": list(tags)}


def _level_curve(value):
    key = {"time": 0.0, "value": float(value), "inTangent": 0.0, "outTangent": 0.0, "inWeight": 0.0, "outWeight": 0.0,
           "weightedMode": 0}
    return {"keyframes": [key]}


class _Layout:
    def __init__(self, level, origins):
        self._level, self._origins = level, origins

    def document(self):
        level = self._level
        variations = [{"VariationId": 0, "ChipWeights": self._weights(level.placeholders)}]
        return {
            # The starting chips are all laid out: with chains of two, a random fill would reject nearly every chip.
            "GenerationSystem": {"iterationsCount": 0, "rules": self._rules(), "specialRules": []},
            "GridZoneSystem": {"Zones": [self._zone(zone) for zone in level.zones]},
            "GridSystem": {"width": level.width, "height": level.height, "SynchronizableRoots": list(self._roots())},
            "PredefinedVariativeChipGenerationSystem": {
                "ChipsVariationCollection": variations if level.placeholders else []},
        }

    def _placed(self, origin, fields):
        return {"Factory": self._origins[origin], "Object": fields}

    def _root(self, origin, component, **fields):
        return self._placed(origin, {"children": {f"{component}_0": fields}})

    def _weights(self, weights):
        return {"Items": [{"OriginId": self._origins[chip], "Value": weight} for chip, weight in weights.items()]}

    def _rules(self):
        # The first rule that gives a chip wins, so the random one, which always does, is last.
        rules = [("PacedRule", {"maxChipsToGenerate": paced.most, "validationChipTag": paced.chip,
                                "baseProbabilityCurve": _level_curve(paced.chance),
                                "distanceProbabilityCurve": _level_curve(1),
                                "chipPrefabs": self._weights({paced.chip: 1})}) for paced in self._level.paced]
        rules.append(("RandomRule", {"chipWeights": self._weights(self._level.refill)}))
        return [{"Factory": {}, "Object": {"Stage": _GENERATOR_STAGE, "ChipRule": self._placed(name, fields), "Name": name}}
                for name, fields in rules]

    def _zone(self, zone):
        wide = {f"Is{side}BorderWide": True for side in ("Left", "Right", "Top", "Bottom")}
        return self._placed("Zone", {"Rect": zone._asdict(), "ActiveRect": zone._asdict(), **wide})

    def _roots(self):
        """Cells come first, because everything else is put into one."""
        level = self._level
        cells = sorted(level.cells, key=lambda cell: (cell[1], cell[0]))
        for cell in cells:
            origin = "DarkCell" if sum(cell) % 2 else "Cell"
            # Down is what a cell falls by when the layout says nothing.
            gravity = {} if level.gravity[cell] == DOWN else {"gravityDir": _GRAVITY_NUMBERS[level.gravity[cell]]}
            yield self._root(origin, "CellComponent", gridPosition=_position(cell), **gravity)
        for cell in cells:
            for chip in level.cells[cell]:
                yield self._root(chip, "ChipComponent", cellGridPosition=_position(cell))
        for cell in level.generators:
            yield self._root("Generator", "GeneratorComponent", cellGridPosition=_position(cell),
                             excludedChipTagSet=_tag_set([]), specialRules=[])
        for source, target in level.teleports.items():
            yield self._root("TeleportOut", "TeleportOut", gridPosition=_position(target))
            yield self._root("Teleport", "Teleport", sourceCellGridPos=_position(source),
                             targetCellGridPos=_position(target))
        for cell in level.exits:
            yield self._root("Exit", "ChipWayout", cellGridPosition=_position(cell),
                             acceptableChips=_tag_set(level.exit_tags))
