"""Places sprites on atlas pages: a skyline packer (each sprite goes where its top ends lowest, then leftmost),
with a shelf packer (rows of sprites, tallest first) as the fallback when it holds more. Sprites are sorted tallest
first either way, so the same sources always give the same layout."""

MIN_PAGE = 64
PAGE_ALIGN = 4  # pages are trimmed to what they hold, rounded up to this


def _cell(width, height, padding):
    """The room a sprite takes: rounded up to even texels, so that with an even padding every sprite starts on an
    even texel and the page can be read at half size without mixing two sprites in one texel."""
    return width + width % 2 + 2 * padding, height + height % 2 + 2 * padding


class Placement:
    def __init__(self, name, x, y, width, height):
        self.name, self.x, self.y, self.width, self.height = name, x, y, width, height


def _shelf(sizes, page_width, page_height, padding):
    """Places as many of `sizes` (name, w, h) as fit; returns (placements, leftover, used_height)."""
    placed, leftover = [], []
    x = y = shelf_height = 0
    for name, width, height in sizes:
        cell_w, cell_h = _cell(width, height, padding)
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


def _skyline(sizes, page_width, page_height, padding):
    """Like `_shelf`, but sprites settle into the lowest gap that takes them, so small sprites fill in beside
    wide ones instead of starting a new row."""
    line = [[0, 0, page_width]]  # segments [x, y, width] of the skyline, left to right
    placed, leftover = [], []
    for name, width, height in sizes:
        cell_w, cell_h = _cell(width, height, padding)
        best = None
        for i, (x, _, _) in enumerate(line):
            if x + cell_w > page_width:
                break
            top, span, j = 0, 0, i
            while span < cell_w:
                top = max(top, line[j][1])
                span += line[j][2]
                j += 1
            if top + cell_h <= page_height and (best is None or (top + cell_h, x) < (best[0] + cell_h, best[1])):
                best = (top, x, i)
        if best is None:
            leftover.append((name, width, height))
            continue
        top, x, i = best
        placed.append(Placement(name, x + padding, top + padding, width, height))
        # The new segment covers [x, x + cell_w); trim or drop what it covers.
        rest, covered_end = [], x + cell_w
        for seg in line[i:]:
            sx, sy, sw = seg
            if sx + sw <= covered_end:
                continue
            if sx < covered_end:
                seg = [covered_end, sy, sx + sw - covered_end]
            rest.append(seg)
        line = line[:i] + [[x, top + cell_h, cell_w]] + rest
        merged = []
        for seg in line:
            if merged and merged[-1][1] == seg[1]:
                merged[-1][2] += seg[2]
            else:
                merged.append(list(seg))
        line = merged
    used = max((p.y + p.height + padding for p in placed), default=0)
    return placed, leftover, used


def _best_fit(sizes, page_width, page_height, padding):
    """The packing, of the two, that leaves the least area over."""
    results = [method(sizes, page_width, page_height, padding) for method in (_skyline, _shelf)]
    return min(results, key=lambda r: sum(w * h for _, w, h in r[1]))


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
    """Packs (name, w, h) into as few pages as it can: each packed in the smallest power-of-two size that holds its
    sprites, then trimmed to the sprites it holds.

    Returns a list of pages, each ((page_w, page_h), [Placement]). Raises ValueError naming a sprite too large for
    any page."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    for name, width, height in order:
        if max(_cell(width, height, padding)) > max_page:
            raise ValueError(f"sprite '{name}' is {width} x {height} px, larger than a {max_page} px page")
    pages = []
    remaining = order
    while remaining:
        for page_size in _candidate_sizes(max_page):
            placed, leftover, _ = _best_fit(remaining, page_size[0], page_size[1], padding)
            if not leftover:
                break
        else:
            page_size = (max_page, max_page)
            placed, leftover, _ = _best_fit(remaining, max_page, max_page, padding)
        pages.append((_trimmed(page_size, placed, padding), placed))
        remaining = leftover
    return pages


def _trimmed(page_size, placed, padding):
    """The page cut down to the sprites it holds: a page of wide backdrops need not be a power of two wide."""
    def fit(extent, limit):
        return min(limit, -(-extent // PAGE_ALIGN) * PAGE_ALIGN)
    right = max(p.x + p.width + padding for p in placed)
    bottom = max(p.y + p.height + padding for p in placed)
    return fit(right, page_size[0]), fit(bottom, page_size[1])
