"""Makes painted drawings ready for the game's texture pages and writes pictures.json, the list of them all."""

import json
import math

from PIL import Image, ImageChops

import art
from files import BAKER, BakeError, in_parallel

LONGEST_SIDE = 4096
# As wide as one pixel of the smallest mipmap, which every side is a multiple of too.
GUTTER = 4
# A larger picture is cut into bands, which the game decodes one by one.
BAND_AREA = 400_000
RECIPE = (BAKER / "pictures.py").read_text()


def trimmed(drawing, image):
    """The part of the image to keep."""
    if drawing.trim and (used := image.getchannel("A").getbbox()):
        return used[0] - 1, used[1] - 1, used[2] + 1, used[3] + 1
    return 0, 0, *image.size


def bounds_of(drawing, crop):
    """The rectangle around the pivot, in units with y up."""
    left, top, width, height = drawing.view_box
    unit_x, unit_y = width / drawing.pixel_size[0], height / drawing.pixel_size[1]
    bounds = left + crop[0] * unit_x, -top - crop[3] * unit_y, left + crop[2] * unit_x, -top - crop[1] * unit_y
    return [round(number, 2) for number in bounds]


def with_gutter(image):
    """Repeats the picture's own edge around it, so that filtering never reaches a neighbour."""
    right, bottom = (GUTTER + side for side in image.size)
    width, height = (end + -end % GUTTER + GUTTER for end in (right, bottom))
    padded = Image.new("RGBA", (width, height))
    padded.paste(image, (GUTTER, GUTTER))
    for source, start, end in ((GUTTER, 0, GUTTER), (right - 1, right, width)):
        padded.paste(padded.crop((source, 0, source + 1, height)).resize((end - start, height), Image.NEAREST), (start, 0))
    for source, start, end in ((GUTTER, 0, GUTTER), (bottom - 1, bottom, height)):
        padded.paste(padded.crop((0, source, width, source + 1)).resize((width, end - start), Image.NEAREST), (0, start))
    return padded


def bleed(image):
    """Gives clear pixels their neighbours' colour; filtering would otherwise darken every edge."""
    alpha = image.getchannel("A")
    colour, known = image.convert("RGB"), alpha.point(lambda value: 255 if value else 0)
    for step in (1, 2, 4):
        for shift in ((step, 0), (-step, 0), (0, step), (0, -step)):
            colour = Image.composite(colour, ImageChops.offset(colour, *shift), known)
            known = ImageChops.lighter(known, ImageChops.offset(known, *shift))
    colour.putalpha(alpha)
    return colour


def as_rgb565(image):
    """An opaque picture in the colours that 16 bits a pixel can hold, with an ordered dither so that gradients
    do not turn into steps. Each channel keeps the 8-bit value whose top bits are its level, so a driver that drops
    the low bits shows the very same picture."""
    bayer = (0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5)

    def channel(levels):
        tile = Image.new("L", (4, 4))
        tile.putdata([int((rank + 0.5) / 16 * 255 / levels) for rank in bayer])
        row = Image.new("L", (image.width + 4, 4))
        for left in range(0, image.width, 4):
            row.paste(tile, (left, 0))
        spread = Image.new("L", image.size)
        for top in range(0, image.height, 4):
            spread.paste(row, (0, top))
        return spread, [round(min(levels, value * levels // 255) * 255 / levels) for value in range(256)]

    (red, red_levels), (green, green_levels) = channel(31), channel(63)
    dithered = ImageChops.add(image.convert("RGB"), Image.merge("RGB", (red, green, red)))
    return dithered.point(red_levels + green_levels + red_levels)


def is_hollow(drawing, image):
    """Whether a picture that stretches in nine slices is clear all over its middle, which need not be drawn."""
    if not any(drawing.border):
        return False
    left, top, right, bottom = (round(side * drawing.scale) for side in drawing.border)
    middle = image.getchannel("A").crop((left, top, image.width - right, image.height - bottom))
    return middle.width > 0 and middle.height > 0 and middle.getextrema()[1] == 0


def taper_of(drawing, image):
    """The shares of the width at the top and at the bottom of the narrowest trapezoid, upright about the middle and
    no wider than the picture, that holds every pixel that is not clear, when it saves a fifth of the picture or more;
    else None. A cone of light is drawn in that shape and not as its whole rectangle."""
    if any(drawing.border) or image.width < 16 or image.height < 16 or image.getchannel("A").getextrema()[0] == 255:
        return None
    alpha, middle = image.getchannel("A"), image.width / 2
    # The half width that a row needs, with a pixel to spare for filtering, holds at its top edge and its bottom edge.
    needs = [0.0] * (image.height + 1)
    for row in range(image.height):
        used = alpha.crop((0, row, image.width, row + 1)).getbbox()
        if used:
            half = min(middle, max(middle - used[0], used[2] - middle) + 1)
            needs[row] = max(needs[row], half)
            needs[row + 1] = max(needs[row + 1], half)
    points = [(edge / image.height, half) for edge, half in enumerate(needs) if half > 0]
    hull = []
    for point in points:
        while len(hull) >= 2 and ((hull[-1][0] - hull[-2][0]) * (point[1] - hull[-2][1]) -
                                  (hull[-1][1] - hull[-2][1]) * (point[0] - hull[-2][0])) >= 0:
            hull.pop()
        hull.append(point)
    # The best line lies on two of the bounds: an edge of the hull, or one of its corners and a side held at
    # nothing or at the picture's width.
    candidates = [(top, bottom) for top in (0, middle) for bottom in (0, middle)]
    for (t1, h1), (t2, h2) in zip(hull, hull[1:]):
        slope = (h2 - h1) / (t2 - t1)
        candidates.append((h1 - slope * t1, h1 + slope * (1 - t1)))
    for t, h in hull:
        for side in (0, middle):
            if t > 0:
                candidates.append((side, side + (h - side) / t))
            if t < 1:
                candidates.append((side + (h - side) / (1 - t), side))

    def holds(line):
        top, bottom = line
        return -1e-6 <= min(top, bottom) and max(top, bottom) <= middle + 1e-6 and all(
            top + (bottom - top) * t >= h - 1e-6 for t, h in hull)

    best = min(filter(holds, candidates), key=sum)
    if (best[0] + best[1]) / 2 > 0.8 * middle:
        return None
    # Rounded up, so that the trapezoid never shrinks past a pixel that it holds.
    return [min(1.0, math.ceil(max(0.0, half) / middle * 10000) / 10000) for half in best]


def bands_of(image):
    rows = BAND_AREA // image.width // GUTTER * GUTTER
    return [image.crop((0, top, image.width, min(top + rows, image.height))) for top in range(0, image.height, rows)]


def prepare(painter, cache, drawing):
    """The picture's entry in the list, with its files in the cache."""
    recipe = (RECIPE, drawing)

    def make(path):
        image = Image.open(painter.paint(drawing)).convert("RGBA")
        crop = trimmed(drawing, image)
        padded = with_gutter(image := image.crop(crop))
        if max(padded.size) > LONGEST_SIDE:
            raise BakeError(f"{drawing.name}: larger than {LONGEST_SIDE} pixels")
        lowest = [low for low, _ in padded.getextrema()]
        opaque = lowest[3] == 255
        rgb565 = opaque and drawing.rgb565
        pixels = as_rgb565(padded) if rgb565 else padded.convert("RGB") if opaque else bleed(padded)
        files = [cache.get((recipe, number), ".png", lambda target: band.save(target, compress_level=3)).name
                 for number, band in enumerate(bands_of(pixels))]
        optional = {"border": any(drawing.border) and drawing.border, "opaque": opaque, "plain": min(lowest) == 255,
                    "hollow": is_hollow(drawing, image), "taper": taper_of(drawing, image),
                    "transient": drawing.transient, "rgb565": rgb565}
        path.write_text(json.dumps({"files": files, "size": padded.size, "pixels": [GUTTER, GUTTER, *image.size],
                                    "bounds": bounds_of(drawing, crop),
                                    **{key: value for key, value in optional.items() if value}}))

    return json.loads(cache.get(recipe, ".json", make).read_text())


def bake(painter, cache, output):
    drawings = sorted(art.all_drawings(), key=lambda drawing: -drawing.pixel_size[0] * drawing.pixel_size[1])
    entries = dict(zip((drawing.name for drawing in drawings),
                       in_parallel(lambda drawing: prepare(painter, cache, drawing), drawings)))
    for name, entry in entries.items():
        for number, cached in enumerate(entry["files"]):
            entry["files"][number] = f"pictures/{name}{f'.{number}' if number else ''}.png"
            output.copy(cache.folder / cached, entry["files"][number])
    output.write("pictures.json", json.dumps(entries, sort_keys=True).encode())
