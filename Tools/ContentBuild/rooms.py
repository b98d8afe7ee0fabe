"""Content/Art/Rooms/<Name>.svg -> the template Rooms/<Name>, which puts the picture's layers back together."""

import json
from functools import partial
from itertools import count, takewhile

from jobs import TOOL_DIR, Job

_PIXELS_PER_UNIT = 100
# How far from the picture's centre a goal's bubble may stand and still be whole, in world units.
_GOAL_REACH = (4.1, 2.1)
# It stands below its part's middle, so that it hides little of it.
_GOAL_DROP = 0.9


def plan(content_dir, out_dir):
    names = sorted(path.stem for path in content_dir.glob("Art/Rooms/*.svg"))
    index = out_dir / "Art/Sprites.json"
    return [Job("Rooms", [index, TOOL_DIR / "rooms.py"], partial(_build, names, index), stage=3)] if names else []


def _build(names, index):
    sprites = json.loads(index.read_text())
    return {f"Rooms/{name}.template.json": json.dumps(_template(f"Art/Rooms/{name}", sprites), indent=2)
            for name in names}


def _template(room, sprites):
    def position(layer):
        return [pixels / _PIXELS_PER_UNIT for pixels in sprites[f"{room}/{layer}"]["offset"]]

    def picture(layer):
        return {"name": layer, "position": position(layer),
                "components": [{"type": "SpriteRenderer", "_sprite": f"{room}/{layer}", "_sortingLayer": "Room"}]}

    children, parts = [picture("Background")], []
    for part in takewhile(lambda part: f"{room}/Fixed{part}" in sprites, count()):
        x, y = position(f"Broken{part}")
        goal = [max(-reach, min(reach, value)) for value, reach in zip((x, y - _GOAL_DROP), _GOAL_REACH)]
        children += [picture(f"Broken{part}"), picture(f"Fixed{part}"), {"name": f"Goal{part}", "position": goal}]
        parts.append({"broken": [f"./Broken{part}"], "repared": [f"./Fixed{part}"], "goal": f"./Goal{part}",
                      "goalTrans": f"./Goal{part}"})
    return {"layer": "Room", "components": [{"type": "RoomController", "environments": parts}], "children": children}
