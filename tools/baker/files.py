"""Where the baker reads and writes."""

import concurrent.futures
import hashlib
import json
import os
import pathlib
import subprocess
import threading

BAKER = pathlib.Path(__file__).resolve().parent
ASSETS = BAKER.parents[1] / "assets"


class BakeError(Exception):
    """A source that cannot be baked; the message names it."""


def run_tool(subject, command, **options):
    result = subprocess.run([str(word) for word in command], capture_output=True, **options)
    if result.returncode != 0:
        raise BakeError(f"{subject}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


class Cache:
    """Baked pieces under the hash of everything they were made from."""

    def __init__(self, folder):
        self.folder = folder.resolve()
        self.folder.mkdir(parents=True, exist_ok=True)

    def get(self, recipe, suffix, make):
        """The file for `recipe`; `make(path)` writes it the first time."""
        path = self.folder / (hashlib.sha256(repr(recipe).encode()).hexdigest()[:24] + suffix)
        if not path.exists():
            unfinished = path.with_name(f"{os.getpid()}-{threading.get_ident()}-{path.name}")
            make(unfinished)
            unfinished.replace(path)
        return path


class Output:
    """The baked folder. A file that already holds the right bytes is left alone."""

    def __init__(self, root):
        self.root = root.resolve()
        self.written = set()

    def write(self, relative, content):
        path = self.root / relative
        self.written.add(path)
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)

    def copy(self, source, relative):
        self.write(relative, source.read_bytes())

    def write_list(self, relative):
        """Names every file written so far, so that the game can tell at its start when one is missing."""
        names = sorted(str(path.relative_to(self.root)) for path in self.written)
        self.write(relative, json.dumps(names, indent=1).encode())

    def remove_stale(self):
        for path in list(self.root.rglob("*")):
            if path.is_file() and path not in self.written:
                path.unlink()
