#!/usr/bin/env python3
"""Draws every picture of assets/art at its size and at twice that ("-hd").

A family is one SVG file. Each child <svg data-file="menu/logo.png" width height> of its root is
one picture; its x and y only place it on the family's page. A picture is drawn from a document of
its own that holds just what it refers to, so an edit redraws only the pictures that it touches.
"""

import copy
import re
import subprocess
import xml.etree.ElementTree as ElementTree
from functools import lru_cache, partial
from pathlib import PurePosixPath

from pipeline import Job, SourceError, build

SVG = "http://www.w3.org/2000/svg"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
URL_REFERENCE = re.compile(r"url\(#([^)]+)\)")
RESOLUTIONS = {"": 1, "-hd": 2}

ElementTree.register_namespace("", SVG)


@lru_cache(maxsize=None)
def read(path):
    try:
        return ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise SourceError(f"{path}: {error}") from error


def with_includes(path):
    """The file and all that it includes, each once."""
    files = [path]
    for file in files:
        included = (file.parent / link.get("href") for link in read(file).iter(INCLUDE))
        files.extend(other for other in included if other not in files)
    return files


def index_ids(path):
    elements = {}
    for file in with_includes(path):
        for element in read(file).iterfind(".//*[@id]"):
            if elements.setdefault(element.get("id"), element) is not element:
                raise SourceError(f"{path}: the id {element.get('id')} is taken twice")
    return elements


def references(tree):
    for element in tree.iter():
        for attribute, value in element.attrib.items():
            if attribute.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from URL_REFERENCE.findall(value)


def standalone(picture, elements):
    """The picture as a document of its own, with the definitions that it needs."""
    needed = [picture]
    for tree in needed:
        for name in references(tree):
            if name not in elements:
                raise SourceError(f"{picture.get('data-file')}: nothing has the id {name}")
            if elements[name] not in needed:
                needed.append(elements[name])

    document = copy.deepcopy(picture)
    document.tail = None
    for placement in ("x", "y"):
        document.attrib.pop(placement, None)
    ElementTree.SubElement(document, f"{{{SVG}}}defs").extend(needed[1:])
    return ElementTree.tostring(document)


def draw(name, document, zoom, target):
    command = ["rsvg-convert", "--zoom", str(zoom), "--output", target]
    result = subprocess.run(command, input=document, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{name}: {result.stderr.decode().strip()}")


def family_jobs(path):
    elements = index_ids(path)
    for picture in read(path).iterfind("*[@data-file]"):
        document = standalone(picture, elements)
        file = PurePosixPath(picture.get("data-file"))
        for suffix, zoom in RESOLUTIONS.items():
            name = str(file.with_stem(file.stem + suffix))
            yield Job(name, document + bytes([zoom]), partial(draw, name, document, zoom))


def collect_jobs(sources, only):
    families = [sources / name for name in only] if only else sorted(sources.glob("*.svg"))
    return [job for family in families for job in family_jobs(family)]


if __name__ == "__main__":
    build("Pictures", collect_jobs, {".png"})
