"""Draws sprites onto atlas pages."""

import io
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

from jobs import ContentError
from packing import pack

PAGE_LIMIT = 2048
# The game decodes a page whole, within one frame, so a page holds at most this many pixels: some 30 ms of decoding on
# a desktop for the least compressible art. The game refuses a downloaded page larger than this, by its own constant
# of the same value, `Sprite::PageMaxPixels`.
PAGE_AREA_LIMIT = 1280 * 720

# A texel of the second mip level covers four pixels. With every sprite aligned to that and wrapped in that much
# of its own edge, no level down to there mixes neighbours, and tiles meet without a seam.
MARGIN = 4


@dataclass
class Sprite:
    name: str
    source: Path
    image: Image.Image
    pivot: tuple = (0.5, 0.5)
    border: tuple = (0, 0, 0, 0)
    offset: tuple | None = None


def draw_pages(sprites, page_name):
    """Returns the pages, {path: PNG}, and the sprites' entries for the index, {name: entry}."""
    for sprite in sprites:
        width, height = _cell_size(sprite)
        if max(width, height) > PAGE_LIMIT:
            raise ContentError(sprite.source, f"a sprite is at most {PAGE_LIMIT - 2 * MARGIN} pixels a side")
        if width * height > PAGE_AREA_LIMIT:
            raise ContentError(
                sprite.source,
                f"a sprite with its margin of {MARGIN} pixels is at most {PAGE_AREA_LIMIT} pixels in area, not "
                f"{width}x{height}",
            )

    by_name = {sprite.name: sprite for sprite in sprites}
    cells = {sprite.name: _cell_size(sprite) for sprite in sprites}
    files, entries = {}, {}
    for number, page in enumerate(pack(cells, PAGE_LIMIT, PAGE_AREA_LIMIT)):
        path = f"Art/Pages/{page_name}{number}.png"
        pixels = np.zeros((page.height, page.width, 4), np.uint8)
        for name, box in page.boxes.items():
            sprite = by_name[name]
            pixels[box.y : box.y + box.height, box.x : box.x + box.width] = _cell(sprite.image, box)
            entries[name] = {
                "page": path,
                "pageSize": [page.width, page.height],
                "rect": [box.x + MARGIN, box.y + MARGIN, *sprite.image.size],
                "pivot": sprite.pivot,
                "border": sprite.border,
            }
            if sprite.offset is not None:
                entries[name]["offset"] = sprite.offset
        files[path] = encode_png(Image.fromarray(pixels))
    return files, entries


def encode_png(image):
    data = io.BytesIO()
    # The usual level rather than a quicker one: a page is encoded once, but decoded whenever it is loaded, and the
    # smaller file is the quicker to decode, by a tenth or more for the large pages.
    image.save(data, "PNG", compress_level=6)
    return data.getvalue()


def _cell_size(sprite):
    return tuple(side + -side % MARGIN + 2 * MARGIN for side in sprite.image.size)


def _cell(image, box):
    below, beside = box.height - image.height - MARGIN, box.width - image.width - MARGIN
    pixels = np.pad(np.asarray(image), ((MARGIN, below), (MARGIN, beside), (0, 0)), mode="edge")
    _bleed(pixels)
    return pixels


def _bleed(pixels):
    """Spreads colour into the clear pixels around a shape; filtering would otherwise give it a dark fringe."""
    colours = pixels[..., :3]
    known = pixels[..., 3] > 0
    for _ in range(2 * MARGIN):
        for target, source in (np.s_[1:], np.s_[:-1]), (np.s_[:-1], np.s_[1:]):
            for lines, known_lines in (colours, known), (colours.swapaxes(0, 1), known.T):
                gained = np.nonzero(known_lines[source] & ~known_lines[target])
                lines[target][gained] = lines[source][gained]
                known_lines[target][gained] = True
