"""Puts the pictures that pelmora-sheets drew side by side: a grid to a folder, and a strip of frames to a clip."""

import argparse
import math
import pathlib

from PIL import Image, ImageDraw

WIDTH, CAPTION, MARGIN, BACKGROUND = 1600, 16, 4, "#7f93b8"
CLIPS_TO_A_SHEET, LABEL_WIDTH = 9, 120


def frame_number(file):
    return int(file.stem)


def grid(cells):
    """`cells` are (caption, picture) pairs; as many columns as keep the sheet about as wide as it is high."""
    columns = min(len(cells), math.ceil(math.sqrt(len(cells) * 1.6)))
    side = WIDTH // columns
    sheet = Image.new("RGBA", (WIDTH, (side + CAPTION) * math.ceil(len(cells) / columns)), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    for number, (caption, picture) in enumerate(cells):
        x, y = number % columns * side, number // columns * (side + CAPTION)
        picture.thumbnail((side - 2 * MARGIN, side - 2 * MARGIN))
        sheet.alpha_composite(picture, (x + (side - picture.width) // 2, y + CAPTION))
        pen.text((x + MARGIN, y + 2), caption, fill="black")
    return sheet


def strips(clips):
    """One row to a clip, its frames from left to right."""
    frames = max(len(list(clip.glob("*.png"))) for clip in clips)
    side = (WIDTH - LABEL_WIDTH) // frames
    sheet = Image.new("RGBA", (WIDTH, side * len(clips)), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    for row, clip in enumerate(clips):
        pen.text((MARGIN, row * side + side // 2), clip.name, fill="black")
        for column, file in enumerate(sorted(clip.glob("*.png"), key=frame_number)):
            picture = Image.open(file).convert("RGBA")
            picture.thumbnail((side, side))
            sheet.alpha_composite(picture, (LABEL_WIDTH + column * side, row * side))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, help="what pelmora-sheets --out wrote into")
    folder = parser.parse_args().folder
    for part in sorted(path for path in folder.iterdir() if path.is_dir()):
        clips = sorted(path for path in part.iterdir() if path.is_dir())
        if clips:
            for number, first in enumerate(range(0, len(clips), CLIPS_TO_A_SHEET), 1):
                save(strips(clips[first:first + CLIPS_TO_A_SHEET]), folder / f"{part.name}-{number}.png")
        else:
            files = sorted(part.glob("*.png"))
            save(grid([(file.stem, Image.open(file).convert("RGBA")) for file in files]), folder / f"{part.name}.png")


def save(sheet, file):
    sheet.save(file)
    print(file)


if __name__ == "__main__":
    main()
