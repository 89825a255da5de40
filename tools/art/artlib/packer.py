"""Places sprites on atlas pages with a shelf packer: rows of sprites sorted tallest first."""

MIN_PAGE = 64


class Placement:
    def __init__(self, name, x, y, width, height):
        self.name, self.x, self.y, self.width, self.height = name, x, y, width, height


def _shelf(sizes, page_width, page_height, padding):
    """Places as many of `sizes` (name, w, h) as fit; returns (placements, leftover, used_height)."""
    placed, leftover = [], []
    x = y = shelf_height = 0
    for name, width, height in sizes:
        cell_w, cell_h = width + 2 * padding, height + 2 * padding
        if cell_w > page_width or cell_h > page_height:
            leftover.append((name, width, height))
            continue
        if x + cell_w > page_width:
            x, y, shelf_height = 0, y + shelf_height, 0
        if y + cell_h > page_height:
            leftover.append((name, width, height))
            continue
        placed.append(Placement(name, x + padding, y + padding, width, height))
        x += cell_w
        shelf_height = max(shelf_height, cell_h)
    return placed, leftover, y + shelf_height


def _candidate_sizes(max_page):
    sizes = []
    side = MIN_PAGE
    while side <= max_page:
        sizes.append((side, side))
        if side * 2 <= max_page:
            sizes.append((side * 2, side))
        side *= 2
    return sorted(sizes, key=lambda s: (s[0] * s[1], s[0] != s[1], -s[0]))


def pack(sizes, max_page, padding):
    """Packs (name, w, h) into as few pages as it can, each the smallest power-of-two size that holds its sprites.

    Returns a list of pages, each ((page_w, page_h), [Placement]). Raises ValueError naming a sprite too large for
    any page."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    for name, width, height in order:
        if width + 2 * padding > max_page or height + 2 * padding > max_page:
            raise ValueError(f"sprite '{name}' is {width} x {height} px, larger than a {max_page} px page")
    pages = []
    remaining = order
    while remaining:
        for page_size in _candidate_sizes(max_page):
            placed, leftover, _ = _shelf(remaining, page_size[0], page_size[1], padding)
            if not leftover:
                break
        else:
            page_size = (max_page, max_page)
            placed, leftover, _ = _shelf(remaining, max_page, max_page, padding)
        pages.append((page_size, placed))
        remaining = leftover
    return pages
