"""Packs rectangles onto as few and as small pages as it can."""

from collections import namedtuple

Box = namedtuple("Box", "x y width height")
Page = namedtuple("Page", "width height boxes")

_WIDTH_STEP = 128


def pack(sizes, limit, area_limit):
    """Lays out {key: (width, height)} on pages of at most `limit` a side and `area_limit` pixels; a page's boxes are
    {key: Box}."""
    waiting = dict(sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])))
    pages = []
    while waiting:
        widths = [*range(_WIDTH_STEP, limit, _WIDTH_STEP), limit]
        trials = [page for width in widths if (page := _fill(waiting, width, min(limit, area_limit // width)))]
        if not trials:
            raise ValueError(f"{next(iter(waiting))} does not fit on a page")
        page = min(trials, key=lambda page: (-_used_area(page), page.width * page.height, page.height))
        pages.append(page)
        waiting = {key: size for key, size in waiting.items() if key not in page.boxes}
    return pages


def _used_area(page):
    return sum(box.width * box.height for box in page.boxes.values())


def _fill(sizes, page_width, page_height):
    """Puts each size that still fits as high up as it goes. `free` holds the largest empty boxes, which overlap."""
    free = [Box(0, 0, page_width, page_height)]
    boxes = {}
    for key, (width, height) in sizes.items():
        corners = [(space.y, space.x) for space in free if space.width >= width and space.height >= height]
        if corners:
            y, x = min(corners)
            boxes[key] = Box(x, y, width, height)
            free = _carve(free, boxes[key])
    if not boxes:
        return None
    right = max(box.x + box.width for box in boxes.values())
    bottom = max(box.y + box.height for box in boxes.values())
    return Page(right, bottom, boxes)


def _carve(free, taken):
    spaces = {part for space in free for part in _around(space, taken)}
    return [space for space in spaces if not any(other != space and _holds(other, space) for other in spaces)]


def _around(space, taken):
    """The largest boxes of `space` that `taken` leaves empty."""
    left, top = taken.x - space.x, taken.y - space.y
    right = space.width - left - taken.width
    bottom = space.height - top - taken.height
    if max(left, right) >= space.width or max(top, bottom) >= space.height:
        return [space]
    parts = (
        space._replace(width=left),
        space._replace(height=top),
        space._replace(x=taken.x + taken.width, width=right),
        space._replace(y=taken.y + taken.height, height=bottom),
    )
    return [part for part in parts if part.width > 0 and part.height > 0]


def _holds(outer, inner):
    return (
        outer.x <= inner.x
        and outer.y <= inner.y
        and inner.x + inner.width <= outer.x + outer.width
        and inner.y + inner.height <= outer.y + outer.height
    )
