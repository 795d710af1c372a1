"""Bakes the sources under assets/ into what the game loads: pictures, sounds, fonts and data files."""

import argparse
import pathlib
import sys

import art
import contact_sheet
import pictures
import sounds
from files import ASSETS, BakeError, Cache, Output

FONTS = {
    "Lalezar.ttf": "@expo-google-fonts/lalezar/Lalezar_400Regular.ttf",
    "Vazirmatn.ttf": "vazirmatn/fonts/ttf/Vazirmatn-SemiBold.ttf",
    "Emoji.ttf": "@expo-google-fonts/noto-emoji/600SemiBold/NotoEmoji_600SemiBold.ttf",
}
BAKED_FOLDERS = {"art", "sounds", "fonts"}


def copy_data(output):
    for source in ASSETS.rglob("*"):
        relative = source.relative_to(ASSETS)
        if source.is_file() and relative.parts[0] not in BAKED_FOLDERS and source.suffix != ".md":
            output.copy(source, relative)


def main():
    parser = argparse.ArgumentParser(prog="baker", description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS.parent / "build/assets")
    parser.add_argument("--cache", type=pathlib.Path, default=ASSETS.parent / "build/bake-cache")
    parser.add_argument("--show", nargs=2, metavar=("PATTERN", "FILE.png"),
                        help="only draw a contact sheet of the pictures whose names match, such as 'kits/*'")
    arguments = parser.parse_args()
    cache, output = Cache(arguments.cache), Output(arguments.out)

    for name, source in FONTS.items():
        output.copy(ASSETS / "fonts/node_modules" / source, f"fonts/{name}")
    painter = art.Painter(cache, output.root / "fonts")

    if arguments.show:
        contact_sheet.draw(painter, *arguments.show)
        return
    copy_data(output)
    pictures.bake(painter, cache, output)
    sounds.bake(cache, output)
    output.write_list("files.json")
    output.remove_stale()


if __name__ == "__main__":
    try:
        main()
    except (BakeError, OSError) as error:
        sys.exit(f"baker: {error}")
