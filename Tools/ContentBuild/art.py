"""Content/Art/<Atlas>/<Name>.svg -> atlas pages in Art/Pages and their index, Art/Sprites.json."""

import json
from functools import partial

from jobs import TOOL_DIR, WORK_DIR, ContentError, Job

_CODE = [TOOL_DIR / name for name in ("art.py", "atlas.py", "packing.py", "svg.py")]

# Few of these large pictures are shown at once, so each has its own page. All other atlases share pages.
_ROOMS, _SCREENS = "Rooms", "Screens"

# The shared sprites take more than a page, and a draw call ends wherever the next sprite lies on another page. So each
# family of sprites that are drawn one after another has pages of its own, and a sprite that is in none of these
# tables is in its atlas's family, "Interface" or "Board":
# - "Pieces": what moves on the board in play, drawn chip by chip, with what a move sets off among the chips, and what a
#   goal's row in the HUD and the popups draws around a piece as the goal's icon;
# - "Hud": the bar above the board, drawn over the pieces, with the pieces as the goals' icons;
# - "Board": the board's fixed pieces, its cells, borders and tints, each drawn as a layer under or over the pieces;
# - "Interface": the screens and the popups.
_PAGE_GROUPS = {
    "Pieces": {
        *(f"Board/Chip{name}" for name in ("Red", "Yellow", "Green", "Blue", "Purple", "Shadow", "Glow")),
        *(f"Board/{name}{badge}" for name in ("Bomb", "Plus", "Multiplier") for badge in ("", "Badge")),
        *(f"Board/{name}" for name in ("Bubble", "BubbleIcon", "Crate", "Key", "Exit")),
        *(f"Board/{name}" for name in ("Ring", "Dot", "Smoke", "Spark", "Shard", "Star", "Ray", "ChainLine", "Confetti")),
        *(f"Interface/{name}" for name in ("PanelInset", "RoundButtonGreen", "IconCheck")),
    },
    "Hud": {
        *(f"Interface/{name}" for name in ("HudBar", "StarLit", "SliderTrack", "SliderFill", "White")),
        *(f"Interface/Icon{name}" for name in ("Moves", "Close", "Settings", "Exit")),
        *(f"Interface/RoundButton{colour}" for colour in ("Teal", "Orange", "Red")),
    },
}
_INTERFACE = "Interface"

# A room's carousel pictures, and the layers that each leaves out.
# The carousel shows each room repaired: its picture leaves out the broken parts.
_CAROUSEL = {"Unlocked": "Broken"}
_CAROUSEL_REDUCTION = 2


def plan(content_dir, out_dir):
    sources = sorted(content_dir.glob("Art/*/*.svg"))
    rooms = [path for path in sources if path.parent.name == _ROOMS]
    groups = {}
    for path in sources:
        if path.parent.name not in (_ROOMS, _SCREENS):
            groups.setdefault(_page_group(path), []).append(path)
    groups |= {f"{path.parent.name}/{path.stem}": [path] for path in sources if path.parent.name in (_ROOMS, _SCREENS)}
    jobs = [Job(f"Art/{name}", paths + _CODE, partial(_build_group, name, paths)) for name, paths in groups.items()]

    pictures = {
        f"Art/{_ROOMS}/{room.stem}/{state}": out_dir / _picture_path(room, state)
        for room in rooms
        for state in _CAROUSEL
    }
    jobs.append(Job("Art/Carousel", [*pictures.values(), *_CODE], partial(_build_carousel, pictures), stage=1))

    parts = [out_dir / _entries_path(name) for name in (*groups, "Carousel")]
    jobs.append(Job("Art/Sprites", parts + _CODE, partial(_build_index, parts), stage=2))
    return jobs


def _page_group(path):
    name = f"{path.parent.name}/{path.stem}"
    group = next((group for group, names in _PAGE_GROUPS.items() if name in names), None)
    return group or (_INTERFACE if path.parent.name == _INTERFACE else "Board")


def _entries_path(group):
    return f"{WORK_DIR}/Art/{group}.entries"


def _picture_path(room, state):
    return f"{WORK_DIR}/Art/{_ROOMS}/{room.stem}.{state}"


def _build_group(group, paths):
    from concurrent.futures import ThreadPoolExecutor

    # The threads only wait for the renderer's processes.
    with ThreadPoolExecutor(4) as pool:
        rendered = list(pool.map(_render, paths))
    files = _pages(group, [sprite for sprites, _ in rendered for sprite in sprites])
    for _, pictures in rendered:
        files |= pictures
    return files


def _render(path):
    """A source's sprites and, for a room, the files of its carousel pictures."""
    from svg import Drawing

    drawing = Drawing(path)
    is_room = path.parent.name == _ROOMS
    if is_room:
        _check_room_layers(drawing)
    if not drawing.layer_names:
        return [drawing.sprite()], {}
    layers = drawing.render_layers()
    sprites = [drawing.trimmed_sprite(name, image) for name, image in layers.items()]
    return sprites, _carousel_pictures(path, layers) if is_room else {}


def _check_room_layers(drawing):
    parts = range(len(drawing.layer_names) // 2)
    expected = ["Background", *(f"{state}{part}" for part in parts for state in ("Broken", "Fixed"))]
    if drawing.layer_names != expected:
        raise ContentError(drawing.path, f"a room's layers must be {', '.join(expected)}")


def _carousel_pictures(room, layers):
    from PIL import Image

    from atlas import encode_png

    files = {}
    for state, hidden in _CAROUSEL.items():
        picture = Image.new("RGBA", layers["Background"].size)
        for name, image in layers.items():
            if not name.startswith(hidden):
                picture.alpha_composite(image)
        size = [side // _CAROUSEL_REDUCTION for side in picture.size]
        files[_picture_path(room, state)] = encode_png(picture.resize(size, Image.Resampling.LANCZOS))
    return files


def _build_carousel(pictures):
    from PIL import Image

    from atlas import Sprite

    return _pages("Carousel", [Sprite(name, path, Image.open(path)) for name, path in pictures.items()])


def _pages(group, sprites):
    from atlas import draw_pages

    files, entries = draw_pages(sprites, group)
    return files | {_entries_path(group): json.dumps(entries)}


def _build_index(parts):
    entries = {name: entry for part in parts for name, entry in json.loads(part.read_text()).items()}
    lines = [f"  {json.dumps(name)}: {json.dumps(entries[name])}" for name in sorted(entries)]
    return {"Art/Sprites.json": "{\n" + ",\n".join(lines) + "\n}\n"}
