"""What every baker works with: a job, and the workbench that records what the job reads and writes."""
import contextlib
import functools
import hashlib
import subprocess
from dataclasses import dataclass
from typing import Callable


class BakeError(Exception):
    """A broken source. The message starts with the file and, where known, the line."""


@dataclass
class Job:
    """`make(bench, *args)` runs in another process, so it is a module-level function and `args` are plain values."""
    name: str
    make: Callable
    args: tuple = ()


def digest(path):
    return _digest(path, path.stat().st_mtime_ns) if path.is_file() else ""


@functools.cache
def _digest(path, _changed):
    return hashlib.sha1(path.read_bytes()).hexdigest()


def sources(root, folder, pattern):
    """The files below `folder` that match, as sorted paths relative to the root."""
    return sorted(str(path.relative_to(root)) for path in (root / folder).rglob(pattern) if path.is_file())


class Workbench:
    def __init__(self, root, out):
        self.root, self.out = root, out
        self.inputs, self.outputs = {}, set()

    def source(self, name):
        """The path of a file below the root, recorded as an input."""
        path = self.root / name
        if not path.is_file():
            raise BakeError(f"{name}: no such file")
        self.inputs[name] = digest(path)
        return path

    def output(self, name):
        """The path to write a resource to, recorded as an output."""
        path = self.out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        self.outputs.add(name)
        return path

    @contextlib.contextmanager
    def blame(self, job):
        """Reports a failure that no baker foresaw against the source that was read last."""
        try:
            yield
        except BakeError:
            raise
        except Exception as error:
            raise BakeError(f"{next(reversed(self.inputs), job)}: {type(error).__name__}: {error}") from error

    @staticmethod
    def tool(place, *command, stdin=None):
        """Runs a program and returns its output; its failure is reported against the source `place`."""
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
        if done.returncode:
            raise BakeError(f"{place}: {command[0]}: {done.stderr.decode(errors='replace').strip()}")
        return done.stdout
