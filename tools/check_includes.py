#!/usr/bin/env python3
"""Fails when a folder of src/ includes from one that stands on it, or a library that only the host
uses (SDL, libcurl, libsndfile, libpng, libjpeg) from outside the host;
and when a .cpp says `using namespace` outside a function, where it would reach into the files that
a unity build compiles with it."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
HOST_ONLY = ("SDL", "curl/", "sndfile", "png.h", "jpeglib.h", "jerror.h")


def wrong_includes():
    layers = re.findall(r"^fornelo_library\((\w+)", (SOURCES / "CMakeLists.txt").read_text(), re.M)
    for rank, layer in enumerate(layers):
        forbidden = tuple(f"{later}/" for later in layers[rank + 1 :])
        if layer != "host":
            forbidden += HOST_ONLY
        for file in sorted((SOURCES / layer).rglob("*.*")):
            for included in re.findall(r'^#include ["<](.+?)[">]', file.read_text(), re.M):
                if included.startswith(forbidden):
                    yield f"{file}: {layer} may not include {included}"


def open_namespaces():
    for folder in ("src", "tests", "bench", "tools"):
        for file in sorted((ROOT / folder).rglob("*.cpp")):
            for number, line in enumerate(file.read_text().splitlines(), 1):
                # Code outside a function starts at the margin.
                if line.startswith("using namespace "):
                    yield f"{file}:{number}: using namespace outside a function"


if __name__ == "__main__":
    sys.exit("\n".join([*wrong_includes(), *open_namespaces()]) or None)
