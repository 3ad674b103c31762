"""What the asset builders share: options, a cache keyed by content, and the parallel run."""

import argparse
import hashlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A mistake in an asset's source, told in one line."""


@dataclass(frozen=True)
class Job:
    """One file to make. `recipe` holds everything that its content depends on."""

    name: str
    recipe: bytes
    make: Callable[[Path], None]


def parse_options(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("sources", type=Path, help="the folder of the sources")
    parser.add_argument("output", type=Path, help="the folder to fill")
    parser.add_argument("--only", nargs="+", metavar="FILE", help="build just these source files")
    return parser.parse_args()


def cache_folder(output):
    """Checkouts can share one cache by naming it in FORNELO_ASSET_CACHE."""
    folder = Path(os.environ.get("FORNELO_ASSET_CACHE") or output.parent / "asset-cache")
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def run_job(job, output, cache):
    """Brings one output up to date, and says whether it had to be made."""
    target = output / job.name
    cached = cache / (hashlib.sha256(job.recipe).hexdigest() + target.suffix)
    must_make = not cached.exists()
    if must_make:
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            fresh = Path(scratch) / cached.name
            job.make(fresh)
            fresh.replace(cached)
    if not target.exists() or target.read_bytes() != cached.read_bytes():
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(cached, target)
    return must_make


def remove_strays(jobs, output, suffixes):
    wanted = {output / job.name for job in jobs}
    for path in output.rglob("*"):
        if path.suffix in suffixes and path not in wanted:
            path.unlink()


def build(description, collect_jobs, suffixes):
    """The main function of a builder, which owns the output files with these `suffixes`."""
    options = parse_options(description)
    try:
        jobs = collect_jobs(options.sources, options.only)
        names = [job.name for job in jobs]
        doubled = sorted({name for name in names if names.count(name) > 1})
        if doubled:
            raise SourceError(f"made twice: {', '.join(doubled)}")
        cache = cache_folder(options.output)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            made = sum(pool.map(lambda job: run_job(job, options.output, cache), jobs))
    except SourceError as error:
        sys.exit(f"error: {error}")
    if not options.only:
        remove_strays(jobs, options.output, suffixes)
    print(f"{description}: {len(jobs)} files, {made} made anew")
