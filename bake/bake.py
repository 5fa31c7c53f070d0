#!/usr/bin/python3
"""Turns assets/ and data/ into the files that the game loads.

Every module named in BAKERS has `jobs(root)`, which yields a `Job` for each thing it makes. A job runs again only
when a file that it read, or its baker's own code, has changed; the outputs of a job that is gone are removed.
"""
import argparse
import importlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from job import BakeError, Workbench, digest

HERE = Path(__file__).resolve().parent
BAKERS = [
    "copies",
    "desktop",
    "models",
    "overworld",
    "sounds",
    "sprites",
    "tables",
]
BUILDS_ON = {"overworld": ["models", "sprites"]}  # a change to their code makes its outputs stale too


def code_digest(baker):
    files = sorted((HERE / baker).rglob("*.py")) or [HERE / f"{baker}.py"]
    return "".join(digest(file)[:8] for file in files) + "".join(map(code_digest, BUILDS_ON.get(baker, [])))


def read_stamps(file):
    """Nothing is current when the last bake was cut short as it wrote them."""
    try:
        return json.loads(file.read_text())
    except (FileNotFoundError, ValueError):
        return {}


def is_current(stamp, signature, root, out):
    return (stamp is not None and stamp["signature"] == signature
            and all(digest(root / name) == known for name, known in stamp["inputs"].items())
            and all((out / name).exists() for name in stamp["outputs"]))


def run(job, signature, root, out):
    """Returns (stamp, None), or (None, message) when a source is broken."""
    bench = Workbench(root, out)
    try:
        with bench.blame(job.name):
            job.make(bench, *job.args)
    except BakeError as error:
        return None, str(error)
    return {"signature": signature, "inputs": bench.inputs, "outputs": sorted(bench.outputs)}, None


def bake(root, out):
    """Brings `out` up to date. Returns the names of the jobs that ran and the error messages."""
    stamp_file = out / "stamps.json"
    old = read_stamps(stamp_file)
    stamps, stale, errors = {}, [], []
    for baker in BAKERS:
        code = code_digest(baker)
        for job in importlib.import_module(baker).jobs(root):
            name, signature = f"{baker}:{job.name}", f"{code}{job.args!r}"
            if is_current(old.get(name), signature, root, out):
                stamps[name] = old[name]
            else:
                stale.append((name, job, signature))
    if stale:
        with ProcessPoolExecutor(min(len(stale), os.cpu_count())) as pool:
            running = [(name, pool.submit(run, job, signature, root, out)) for name, job, signature in stale]
            for name, future in running:
                stamp, error = future.result()
                if error:
                    errors.append(error)
                else:
                    stamps[name] = stamp
    wanted = {output for stamp in stamps.values() for output in stamp["outputs"]}
    for output in {output for stamp in old.values() for output in stamp["outputs"]} - wanted:
        (out / output).unlink(missing_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    stamp_file.write_text(json.dumps(stamps))
    return [name for name, _, _ in stale], errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=HERE.parent, help="the folder that holds assets/ and data/")
    parser.add_argument("--out", type=Path, default=HERE.parent / "build/resources")
    options = parser.parse_args()
    try:
        ran, errors = bake(options.root.resolve(), options.out.resolve())
    except BakeError as error:
        ran, errors = [], [str(error)]
    for error in sorted(set(errors)):
        print(error, file=sys.stderr)
    if ran:
        print(f"baked {len(ran) - len(errors)} of {len(ran)}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
