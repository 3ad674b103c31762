#!/usr/bin/env python3
"""Fails when a folder of src/ includes from one that stands on it, or SDL from outside the host."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
HOST_ONLY = ("SDL", "curl/", "sndfile")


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


if __name__ == "__main__":
    sys.exit("\n".join(wrong_includes()) or None)
