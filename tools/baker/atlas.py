"""Packs painted drawings into pages and writes atlas.json, the list of every picture."""

import itertools
import json

from PIL import Image, ImageChops

import art
from files import BAKER, BakeError, in_parallel

PAGE_SIDE = 2048
LONGEST_SIDE = 4096
OWN_PAGE_AREA = 600_000
GUTTER = 4


class Piece:
    def __init__(self, drawing, file):
        self.drawing, self.image = drawing, Image.open(file).convert("RGBA")
        self.crop = (0, 0, *self.image.size)
        if drawing.trim and (used := self.image.getchannel("A").getbbox()):
            self.crop = (used[0] - 1, used[1] - 1, used[2] + 1, used[3] + 1)
            self.image = self.image.crop(self.crop)
        if max(self.image.size) > LONGEST_SIDE:
            raise BakeError(f"{drawing.name}: larger than {LONGEST_SIDE} pixels")

    def describe(self, x, y):
        """The picture's place on its page and its rectangle around the pivot, in units with y up."""
        left, top, width, height = self.drawing.view_box
        unit_x, unit_y = width / self.drawing.pixel_size[0], height / self.drawing.pixel_size[1]
        bounds = [left + self.crop[0] * unit_x, -top - self.crop[3] * unit_y,
                  left + self.crop[2] * unit_x, -top - self.crop[1] * unit_y]
        entry = {"pixels": [x, y, *self.image.size], "bounds": [round(number, 2) for number in bounds]}
        if any(self.drawing.border):
            entry["border"] = self.drawing.border
        return entry


def shelve(pieces):
    """Yields pages of (piece, x, y): large pieces alone, the others in rows, tallest first."""
    page, x, y, row_height = [], 0, 0, 0
    for piece in sorted(pieces, key=lambda piece: (-piece.image.height, piece.drawing.name)):
        if piece.image.width * piece.image.height > OWN_PAGE_AREA or max(piece.image.size) > PAGE_SIDE - 2 * GUTTER:
            yield [(piece, 0, 0)]
            continue
        width, height = (side + 2 * GUTTER for side in piece.image.size)
        if x + width > PAGE_SIDE:
            x, y, row_height = 0, y + row_height, 0
        if y + height > PAGE_SIDE:
            yield page
            page, x, y, row_height = [], 0, 0, 0
        page.append((piece, x + GUTTER, y + GUTTER))
        x, row_height = x + width, max(row_height, height)
    if page:
        yield page


def with_repeated_edges(image):
    """Fills the gutter with the picture's own edge, so that filtering never reaches a neighbour."""
    width, height = image.size
    padded = Image.new("RGBA", (width + 2 * GUTTER, height + 2 * GUTTER))
    padded.paste(image, (GUTTER, GUTTER))
    for source, target in ((GUTTER, 0), (GUTTER + width - 1, GUTTER + width)):
        padded.paste(padded.crop((source, 0, source + 1, padded.height)).resize((GUTTER, padded.height)), (target, 0))
    for source, target in ((GUTTER, 0), (GUTTER + height - 1, GUTTER + height)):
        padded.paste(padded.crop((0, source, padded.width, source + 1)).resize((padded.width, GUTTER)), (0, target))
    return padded


def bleed(page):
    """Gives clear pixels their neighbours' colour; filtering would otherwise darken every edge."""
    alpha = page.getchannel("A")
    colour, known = page.convert("RGB"), alpha.point(lambda value: 255 if value else 0)
    for step in (1, 2, 4):
        for shift in ((step, 0), (-step, 0), (0, step), (0, -step)):
            colour = Image.composite(colour, ImageChops.offset(colour, *shift), known)
            known = ImageChops.lighter(known, ImageChops.offset(known, *shift))
    colour.putalpha(alpha)
    return colour


def compose(placed):
    margin = GUTTER if placed[0][1] else 0
    page = Image.new("RGBA", (max(x + piece.image.width for piece, x, _ in placed) + margin,
                              max(y + piece.image.height for piece, _, y in placed) + margin))
    for piece, x, y in placed:
        page.paste(with_repeated_edges(piece.image), (x - GUTTER, y - GUTTER))
    return page


def pack_sheet(cache, drawings, files):
    """The sheet's pages, each described and with its picture in the cache."""
    recipe = ((BAKER / "atlas.py").read_text(), drawings)

    def make(path):
        pages = []
        for placed in shelve(map(Piece, drawings, files)):
            image = compose(placed)
            opaque = image.getchannel("A").getextrema()[0] == 255
            file = cache.get((recipe, len(pages)), ".png",
                             lambda target: (image if opaque else bleed(image)).save(target, compress_level=3))
            pages.append({"file": file.name, "size": image.size, "opaque": opaque, "transient": drawings[0].transient,
                          "pictures": {piece.drawing.name: piece.describe(x, y) for piece, x, y in placed}})
        path.write_text(json.dumps(pages))

    return json.loads(cache.get(recipe, ".json", make).read_text())


def bake(painter, cache, output):
    drawings = sorted(art.all_drawings(), key=lambda drawing: drawing.sheet)
    files = dict(zip((drawing.name for drawing in drawings), in_parallel(painter.paint, drawings)))
    sheets = [list(group) for _, group in itertools.groupby(drawings, lambda drawing: drawing.sheet)]
    packed = in_parallel(lambda sheet: pack_sheet(cache, sheet, [files[drawing.name] for drawing in sheet]), sheets)

    for sheet, pages in zip(sheets, packed):
        for number, page in enumerate(pages):
            cached, page["file"] = page["file"], f"atlas/{sheet[0].sheet.replace('/', '-')}-{number}.png"
            output.copy(cache.folder / cached, page["file"])
    output.write("atlas.json", json.dumps(list(itertools.chain(*packed))).encode())
