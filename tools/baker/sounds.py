"""Bakes the recipes in assets/sounds into Ogg files of one loudness; assets/sounds/README.md describes them."""

import json
import pathlib
import random
import re
import shlex
import tempfile

from files import ASSETS, BakeError, in_parallel, run_tool

SOURCES = ASSETS / "sounds"
KINDS = ("tunes", "effects")
SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
RAW = ["-r", RATE, "-c", 2, "-b", 32, "-e", "signed-integer"]
HEADROOM_DB = 24  # Layers are mixed this far below full scale, so that no sum or filter can clip.
LOUDNESS_DB = -17
CEILING_DB = -2  # Leaves room for the peaks that the encoder adds.
EAR = "highpass 90 treble 4 1700"  # Roughly how much each frequency counts to the ear.
TAIL_SECONDS = 3
OGG_QUALITY = 5


class Studio:
    """The steps of making one sound. Each takes and returns files in a scratch folder."""

    def __init__(self, name, folder):
        self.subject = f"sound '{name}'"
        self.folder = folder
        self.count = 0
        self.random = random.Random(name)

    def new_file(self, suffix=".wav"):
        self.count += 1
        return self.folder / f"{self.count}{suffix}"

    def sox(self, inputs, effects=""):
        result = self.new_file()
        run_tool(self.subject, ["sox", "-R", *inputs, *RAW, result, *shlex.split(effects)])
        return result

    def mix(self, parts, effects=""):
        if len(parts) == 1:
            return self.sox(parts, effects)
        return self.sox(["-m", *(word for part in parts for word in ("-v", 1, part))], effects)

    def measure(self, sound, effects, figure):
        """One line of the statistics of sox, which it prints to standard error."""
        command = shlex.join(["sox", str(sound), "-n", *shlex.split(effects)])
        report = run_tool(self.subject, ["sh", "-c", f"{command} 2>&1"]).decode()
        return float(re.search(rf"^{figure} +(\S+)", report, re.MULTILINE)[1])

    def perform(self, score):
        midi, result = self.new_file(".mid"), self.new_file()
        remarks = run_tool(score, ["abc2midi", SOURCES / score, "-o", midi]).decode()
        if complaint := re.search(r"^(Error|Warning).*", remarks, re.MULTILINE):
            raise BakeError(f"{score}: {complaint[0]}")
        run_tool(score, ["fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-g", 0.2, "-r", RATE, "-O", "float",
                         "-F", result, SOUND_FONT, midi])
        return result

    def scatter(self, sound, count, over, speed, spread=12):
        """Copies of `sound` at random moments, speeds, strengths and places between the speakers."""
        draw = self.random.uniform
        copies = []
        for index in range(count):
            moment, right = over * (index + draw(0, 1)) / count, draw(0.1, 0.9)
            copies.append(self.sox([sound], f"gain {-draw(0, spread):.2f} speed {draw(*speed):.4f} rate -l {RATE} "
                                            f"remix 1v{(1 - right) ** 0.5:.3f} 2v{right ** 0.5:.3f} pad {moment:.4f}"))
        return self.mix(copies)

    def layer(self, layer):
        if "score" in layer:
            sound = self.perform(layer["score"])
        else:
            sound = self.sox(["-r", RATE, "-c", 2, "-n"], f"synth {layer['synth']} gain -{HEADROOM_DB}")
        sound = self.sox([sound], layer.get("shape", ""))
        for stage in layer.get("scatter", []):
            sound = self.scatter(self.sox([sound], f"gain -n -{HEADROOM_DB}"), **stage)
        sound = self.sox([sound], f"{layer.get('then', '')} gain -n {layer.get('gain', 0) - HEADROOM_DB}")
        moments = layer.get("at", [0])
        return self.mix([self.sox([sound], f"pad {moment}") for moment in moments])

    def fold(self, sound, seconds):
        """Lays what rings on after `seconds` over the start, so that the end runs into the beginning."""
        length = round(seconds * RATE)
        return self.mix([sound, self.sox([sound], f"trim {length}s")], f"trim 0 {length}s")

    def level(self, sound, offset):
        """The gain that brings the loudest moment to the common loudness, as far as the peaks allow."""
        loudness = self.measure(sound, f"pad 1 1 {EAR} stats -w 0.125", "RMS Pk dB")
        peak = self.measure(sound, "stats", "Pk lev dB")
        return min(LOUDNESS_DB + offset - loudness, CEILING_DB - peak)

    def record(self, recipe, path):
        layers = [self.layer(layer) for layer in recipe["layers"]]
        sound = self.mix(layers, f"pad 0 {TAIL_SECONDS} highpass 30 {recipe.get('finish', '')}")
        if "loop" in recipe:
            sound = self.fold(sound, recipe["loop"])
        else:
            sound = self.sox([sound], "gain -n -6 reverse silence 1 1s -56d fade h 0.01 reverse")
        gain = self.level(sound, recipe.get("loudness", 0))
        run_tool(self.subject, ["sox", "-R", sound, "-C", OGG_QUALITY, path, "gain", f"{gain:.2f}"])


def read_recipes(kind):
    source = SOURCES / f"{kind}.json"
    try:
        return json.loads(source.read_text())
    except ValueError as error:
        raise BakeError(f"{source}: {error}") from error


def bake_sound(name, recipe, cache):
    def make(path):
        with tempfile.TemporaryDirectory() as folder:
            Studio(name, pathlib.Path(folder)).record(recipe, path)

    try:
        scores = [(SOURCES / layer["score"]).read_text() for layer in recipe["layers"] if "score" in layer]
        return cache.get((name, recipe, scores, pathlib.Path(__file__).read_text()), ".ogg", make)
    except (KeyError, TypeError) as error:
        raise BakeError(f"sound '{name}': a field is missing or wrong: {error}") from error


def bake(cache, output):
    def describe(sound):
        kind, name, recipe = sound
        baked, file = bake_sound(name, recipe, cache), f"sounds/{name}.ogg"
        output.copy(baked, file)
        seconds = float(run_tool(name, ["sox", "--info", "-D", baked]))
        return {"name": name, "kind": kind, "file": file, "seconds": seconds, "seamless": "loop" in recipe}

    sounds = [(kind, name, recipe) for kind in KINDS for name, recipe in read_recipes(kind).items()]
    output.write("sounds/index.json", json.dumps(in_parallel(describe, sounds), indent=1).encode())
