"""Reads the SVG sources under assets/art/ and paints them. The formats are described in assets/art/README.md."""

import dataclasses
import json
import math
import os
import random
import xml.etree.ElementTree as ElementTree

import jinja2

from files import ASSETS, BakeError, run_tool

ART = ASSETS / "art"
SVG = "http://www.w3.org/2000/svg"
INK = "#17213f"
SHEET_DEFAULTS = {"scale": 1, "trim": False, "transient": False, "rgb565": False}

ElementTree.register_namespace("", SVG)


@dataclasses.dataclass
class Drawing:
    name: str
    svg: bytes
    view_box: list
    scale: float
    border: list
    trim: bool
    transient: bool
    rgb565: bool

    @property
    def pixel_size(self):
        return [max(1, round(side * self.scale)) for side in self.view_box[2:]]


def mix(colour, other, share):
    def channels(text):
        digits = text[1:] if len(text) == 7 else "".join(digit * 2 for digit in text[1:])
        return bytes.fromhex(digits)

    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(channels(colour), channels(other))).hex()


def template_engine():
    engine = jinja2.Environment(loader=jinja2.FileSystemLoader(ART), undefined=jinja2.StrictUndefined,
                                extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"])
    engine.globals.update(
        data=lambda path: json.loads((ASSETS / path).read_text(encoding="utf-8")), random=random.Random, math=math,
        ink=INK, outline=lambda width=3, colour=INK:
        f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"')
    engine.filters.update(mix=mix, darker=lambda colour, share=0.2: mix(colour, "#000", share),
                          lighter=lambda colour, share=0.2: mix(colour, "#fff", share))
    return engine


def sheet_settings(folder):
    """A folder's sheet.json laid over its parents'."""
    settings = dict(SHEET_DEFAULTS) if folder == ART else sheet_settings(folder.parent)
    if (folder / "sheet.json").exists():
        settings.update(json.loads((folder / "sheet.json").read_text(encoding="utf-8")))
    return settings


def drawings_in(source, engine):
    relative = source.relative_to(ART)
    folder, settings = relative.parent.as_posix(), sheet_settings(source.parent)
    try:
        text = engine.get_template(relative.as_posix()).render() if source.suffix == ".j2" else source.read_text("utf-8")
        for svg in ElementTree.fromstring(f'<all xmlns="{SVG}">{text}</all>'):
            view_box = [float(number) for number in svg.attrib["viewBox"].split()]
            svg.set("preserveAspectRatio", "none")
            svg.tail = None
            yield Drawing(f"{folder}/{svg.get('id', source.name.split('.')[0])}",
                          ElementTree.tostring(svg), view_box,
                          float(svg.get("data-scale", settings["scale"])),
                          [float(number) for number in svg.get("data-border", "0 0 0 0").split()],
                          settings["trim"], settings["transient"], settings["rgb565"])
    except (jinja2.TemplateError, ElementTree.ParseError, KeyError, TypeError, ValueError) as error:
        raise BakeError(f"art/{relative}: {type(error).__name__}: {error}") from error


def all_drawings(under=""):
    engine, drawings = template_engine(), {}
    for source in sorted([*(ART / under).rglob("*.svg"), *(ART / under).rglob("*.svg.j2")]):
        for drawing in drawings_in(source, engine):
            if drawings.setdefault(drawing.name, drawing) is not drawing:
                raise BakeError(f"art/{source.relative_to(ART)}: there is already a picture named {drawing.name}")
    return list(drawings.values())


class Painter:
    """Turns drawings into PNG files, with the game's own fonts and no others."""

    def __init__(self, cache, font_folder):
        self.cache = cache
        setting = f"<fontconfig><dir>{font_folder}</dir><cachedir>{cache.folder}/fonts</cachedir></fontconfig>"
        path = cache.get(setting, ".conf", lambda path: path.write_text(setting))
        self.environment = {**os.environ, "FONTCONFIG_FILE": str(path)}

    def paint(self, drawing):
        width, height = drawing.pixel_size
        return self.cache.get((drawing.svg, width, height), ".png", lambda path: run_tool(
            drawing.name, ["rsvg-convert", "-w", width, "-h", height, "-o", path],
            input=drawing.svg, env=self.environment))
