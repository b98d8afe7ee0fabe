"""Renders an SVG source to its sprites."""

import copy
import io
import math
import subprocess
from xml.etree import ElementTree

from PIL import Image

from atlas import Sprite
from jobs import ContentError

_DEFS = "{http://www.w3.org/2000/svg}defs"
_LAYER = "data-sprite"


class Drawing:
    """A parsed source: one picture, or a stack of named layers."""

    def __init__(self, path):
        self.path = path
        self.name = f"Art/{path.parent.name}/{path.stem}"
        try:
            self._root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise ContentError(path, error) from None
        self.layer_names = [child.get(_LAYER) for child in self._root if _LAYER in child.attrib]
        if len(set(self.layer_names)) != len(self.layer_names):
            raise ContentError(path, f"two layers have the same {_LAYER}")

    def sprite(self):
        """The whole picture."""
        image = self._render(self._root)
        pivot = self._numbers("data-pivot", (0.5, 0.5))
        border = left, bottom, right, top = self._numbers("data-border", (0, 0, 0, 0))
        if min(border) < 0 or left + right > image.width or bottom + top > image.height:
            raise ContentError(self.path, "data-border does not fit inside the picture")
        return Sprite(self.name, self.path, image, pivot, border)

    def render_layers(self):
        """{layer name: image}, back to front, each the size of the whole picture."""
        return {name: self._render(self._showing_only(name)) for name in self.layer_names}

    def trimmed_sprite(self, layer_name, image):
        bounds = image.getchannel("A").getbbox()
        if bounds is None:
            raise ContentError(self.path, f"the layer {layer_name} is empty")
        left, top, right, bottom = bounds
        offset = ((left + right - image.width) / 2, (image.height - top - bottom) / 2)
        return Sprite(f"{self.name}/{layer_name}", self.path, image.crop(bounds), offset=offset)

    def _showing_only(self, layer_name):
        """The other layers become definitions, so that this one can still refer to their shapes."""
        root = copy.copy(self._root)
        for index, child in enumerate(self._root):
            if child.get(_LAYER, layer_name) != layer_name:
                root[index] = ElementTree.Element(_DEFS)
                root[index].append(child)
        return root

    def _render(self, root):
        try:
            result = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(root), capture_output=True)
        except FileNotFoundError:
            raise ContentError(self.path, "rsvg-convert is not installed") from None
        if result.returncode != 0:
            raise ContentError(self.path, result.stderr.decode(errors="replace"))
        return Image.open(io.BytesIO(result.stdout)).convert("RGBA")

    def _numbers(self, attribute, default):
        if attribute not in self._root.attrib:
            return default
        try:
            numbers = [float(word) for word in self._root.get(attribute).split()]
        except ValueError:
            numbers = []
        if len(numbers) != len(default) or not all(map(math.isfinite, numbers)):
            raise ContentError(self.path, f"{attribute} takes {len(default)} numbers")
        return tuple(int(number) if number.is_integer() else number for number in numbers)
