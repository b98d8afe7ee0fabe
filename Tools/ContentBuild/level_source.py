"""Reads a level's text source, and refuses one that would not make a playable board. See docs/content.md."""

import re
from collections import namedtuple
from dataclasses import dataclass, field

from jobs import ContentError

HOLE, EMPTY = ".", "_"
DOWN = "v"
STEPS = {"^": (0, 1), DOWN: (0, -1), "<": (-1, 0), ">": (1, 0)}

Goal = namedtuple("Goal", "tag count is_cleanup")
Paced = namedtuple("Paced", "chip most chance")
Zone = namedtuple("Zone", "x y width height")


@dataclass
class Level:
    """Positions are (x, y) from the lower left."""

    seed: int = 0
    moves: int = 0
    difficulty: str = "Easy"
    width: int = 0
    height: int = 0
    goals: list = field(default_factory=list)
    refill: dict = field(default_factory=dict)
    paced: list = field(default_factory=list)
    placeholders: dict = field(default_factory=dict)
    # The chips in each cell, the outermost first.
    cells: dict = field(default_factory=dict)
    gravity: dict = field(default_factory=dict)
    teleports: dict = field(default_factory=dict)
    exits: list = field(default_factory=list)
    exit_tags: list = field(default_factory=list)
    generators: list = field(default_factory=list)
    zones: list = field(default_factory=list)

    def below(self, cell):
        """Where a chip falls to from there, or None."""
        step = STEPS[self.gravity[cell]]
        target = self.teleports.get(cell, (cell[0] + step[0], cell[1] + step[1]))
        return target if target in self.cells else None


def read_level(path, text, legend, chips, tags):
    """`legend` maps a board's letters to chips; `chips` and `tags` are the names that the game knows."""
    return _Reader(path, legend, chips, tags).read(text)


class _Reader:
    # In the order they are read, whatever their order in the file.
    _KEYS = ("seed", "moves", "difficulty", "board", "gravity", "zones", "goals", "refill", "paced", "placeholders",
             "teleports", "exits", "generators")
    _REQUIRED = ("seed", "moves", "board", "goals", "refill")

    def __init__(self, path, legend, chips, tags):
        self._path, self._legend, self._chips, self._tags = path, legend, chips, tags
        self._level = Level()
        self._line = 1

    def read(self, text):
        entries = self._split(text)
        for key in self._KEYS:
            if key in entries:
                self._line, value, rows = entries[key]
                if bool(rows) != (key in ("board", "gravity")):
                    self._fail("only 'board' and 'gravity' have indented rows, and they need some")
                getattr(self, f"_read_{key}")(rows or value)
                self._refuse_loops()
            elif key in self._REQUIRED:
                self._fail(f"'{key}' is missing", 1)
        if "generators" not in entries:
            self._level.generators = self._lane_heads()
        if any("Placeholder" in chips for chips in self._level.cells.values()) and not self._level.placeholders:
            self._fail("the board has placeholders, but 'placeholders' does not say for what", entries["board"][0])
        return self._level

    def _fail(self, problem, line=None):
        raise ContentError(self._path, problem, line or self._line)

    def _split(self, text):
        entries, rows = {}, None
        for self._line, line in enumerate(text.splitlines(), 1):
            line = line.partition("#")[0].rstrip()
            if not line:
                continue
            if line[0].isspace() and rows is not None:
                rows.append((self._line, line.split()))
                continue
            key, _, value = line.partition(":")
            if key not in self._KEYS or key in entries:
                self._fail(f"expected 'key: value', once for each of {', '.join(self._KEYS)}")
            rows = []
            entries[key] = (self._line, value.strip(), rows)
        return entries

    def _items(self, value, pattern, example):
        for item in value.split(";"):
            match = re.fullmatch(pattern, item.strip())
            if not match:
                self._fail(f"'{item.strip()}' is not like '{example}'")
            yield match.groups()

    def _known(self, name, names, kind):
        if name not in names:
            self._fail(f"there is no {kind} '{name}'")
        return name

    def _cells(self, value):
        cells = []
        for word in value.split():
            match = re.fullmatch(r"(\d+),(\d+)", word)
            cell = match and (int(match[1]), int(match[2]))
            if cell not in self._level.cells:
                self._fail(f"'{word}' is not a cell of the board")
            cells.append(cell)
        return cells

    def _map(self, rows):
        for y, (self._line, letters) in zip(range(len(rows) - 1, -1, -1), rows):
            if (len(letters), len(rows)) != (self._level.width, self._level.height):
                self._fail(f"the board is {self._level.width} by {self._level.height}")
            yield from (((x, y), letter) for x, letter in enumerate(letters))

    def _weights(self, value):
        items = self._items(value, r"(\w+)(?: ([1-9]\d{0,5}))?", "Red 2")
        return {self._known(chip, self._chips, "chip"): int(weight or 1) for chip, weight in items}

    def _read_seed(self, value):
        self._level.seed = int(next(self._items(value, r"(\d{1,9})", "42"))[0])

    def _read_moves(self, value):
        self._level.moves = int(next(self._items(value, r"([1-9]\d{0,5})", "20"))[0])

    def _read_difficulty(self, value):
        self._level.difficulty = self._known(value, ("Easy", "Normal", "Hard"), "difficulty")

    def _read_board(self, rows):
        level = self._level
        level.width, level.height = len(rows[0][1]), len(rows)
        for cell, letter in self._map(rows):
            if letter != HOLE:
                chips = [] if letter == EMPTY else self._legend[self._known(letter, self._legend, "letter")]
                level.cells[cell] = [self._known(chip, self._chips, "chip") for chip in chips]
                level.gravity[cell] = DOWN
        if not level.cells:
            self._fail("the board has no cells", rows[0][0])

    def _read_gravity(self, rows):
        for cell, letter in self._map(rows):
            if (letter == HOLE) == (cell in self._level.cells) or letter not in (HOLE, *STEPS):
                self._fail(f"{cell[0]},{cell[1]} needs one of {' '.join(STEPS)} if it is a cell, else '{HOLE}'")
            if letter != HOLE:
                self._level.gravity[cell] = letter
        self._line = rows[0][0] - 1

    def _read_zones(self, value):
        level = self._level
        level.zones = [Zone(*map(int, item)) for item in self._items(value, r"(\d+),(\d+) (\d+)x(\d+)", "0,8 7x7")]
        if any(zone.x + zone.width > level.width or zone.y + zone.height > level.height for zone in level.zones):
            self._fail("a zone lies outside the board")
        if len({(zone.width, zone.height) for zone in level.zones}) > 1:
            self._fail("the zones must be of one size")

    def _read_goals(self, value):
        outermost = [chips[0] for chips in self._level.cells.values() if chips]
        for cleared, tag, count in self._items(value, r"clear (\w+)|(\w+) ([1-9]\d{0,5})", "Red 10' or 'clear Crate"):
            if cleared and (cleared not in outermost or len(self._level.goals) >= 3):
                self._fail(f"'clear {cleared}' must be among the first three goals, and needs such chips on the board")
            goal = Goal(cleared or tag, outermost.count(cleared) if cleared else int(count), bool(cleared))
            if any(other.tag == goal.tag and other.is_cleanup != goal.is_cleanup for other in self._level.goals):
                self._fail(f"'{goal.tag}' cannot be both collected and cleared")
            self._level.goals.append(goal._replace(tag=self._known(goal.tag, self._tags, "tag")))

    def _read_refill(self, value):
        self._level.refill = self._weights(value)

    def _read_placeholders(self, value):
        self._level.placeholders = self._weights(value)

    def _read_paced(self, value):
        for chip, most, percent in self._items(value, r"(\w+) at most (\d+) at (\d+)%", "Key at most 2 at 30%"):
            self._known(self._known(chip, self._chips, "chip"), self._tags, "tag")
            self._level.paced.append(Paced(chip, int(most), int(percent) / 100))

    def _read_teleports(self, value):
        teleports = self._level.teleports
        for ends in self._items(value, r"(\S+) -> (\S+)", "0,3 -> 4,6"):
            source, target = self._cells(" ".join(ends))
            if source in teleports or target in teleports.values():
                self._fail("a cell has at most one teleport out of it and one into it")
            if self._level.below(source):
                self._fail(f"a teleport starts at the end of a lane, and {ends[0]} is none")
            if abs(source[0] - target[0]) == 1 and abs(source[1] - target[1]) == 1:
                # A chip that comes out would slide sideways straight back into the mouth, and round again.
                self._fail(f"chips would fall round for ever, from {ends[1]} back into {ends[0]} beside it")
            teleports[source] = target

    def _read_exits(self, value):
        tags, cells = next(self._items(value, r"(.+) at (.+)", "Key at 1,0 2,0"))
        self._level.exit_tags = [self._known(tag, self._tags, "tag") for tag in tags.split()]
        self._level.exits = self._cells(cells)
        if any(self._level.below(cell) for cell in self._level.exits):
            self._fail("an exit belongs at the end of a lane")

    def _read_generators(self, value):
        self._level.generators = self._cells(value)

    def _lane_heads(self):
        fed = {self._level.below(cell) for cell in self._level.cells}
        return [cell for cell in self._level.cells if cell not in fed]

    def _refuse_loops(self):
        ending = set()
        for cell in self._level.cells:
            way = set()
            while cell and cell not in ending:
                if cell in way:
                    self._fail(f"chips would fall round for ever, through {cell[0]},{cell[1]}")
                way.add(cell)
                cell = self._level.below(cell)
            ending |= way
