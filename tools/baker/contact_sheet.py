"""Lays pictures side by side with their names, for looking at art while it is being drawn."""

import fnmatch
import math
import re

from PIL import Image, ImageDraw

import art
from files import BakeError, in_parallel

WIDTH, HEIGHT, CAPTION, MARGIN = 1600, 1000, 14, 4


def draw(painter, pattern, target):
    folder = re.split(r"[*?\[]", pattern)[0].rpartition("/")[0]
    drawings = [drawing for drawing in art.all_drawings(folder) if fnmatch.fnmatch(drawing.name, pattern)]
    if not drawings:
        raise BakeError(f"no picture matches {pattern}")
    columns = min(len(drawings), math.ceil(math.sqrt(len(drawings) * WIDTH / HEIGHT)))
    cell = WIDTH // columns
    images = [Image.open(file).convert("RGBA") for file in in_parallel(painter.paint, drawings)]
    for image in images:
        image.thumbnail((cell - 2 * MARGIN, cell - 2 * MARGIN))
    row_height = max(image.height for image in images) + CAPTION + 2 * MARGIN

    sheet = Image.new("RGBA", (WIDTH, row_height * math.ceil(len(images) / columns)), "#7f93b8")
    for number, (drawing, image) in enumerate(zip(drawings, images)):
        x, y = number % columns * cell, number // columns * row_height
        sheet.alpha_composite(image, (x + (cell - image.width) // 2, y + CAPTION + MARGIN))
        ImageDraw.Draw(sheet).text((x + MARGIN, y + 2), drawing.name.rpartition("/")[2], fill="black")
    sheet.save(target)
