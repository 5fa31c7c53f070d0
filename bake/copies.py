"""Sources that the game reads as they are written."""
from job import Job, sources

FOLDERS = ["animators", "fonts", "materials", "pages", "scenes", "settings", "shaders", "templates"]


def copy(bench, source):
    bench.output(source.removeprefix("assets/")).write_bytes(bench.source(source).read_bytes())


def jobs(root):
    for folder in FOLDERS:
        for source in sources(root, f"assets/{folder}", "*"):
            yield Job(source, copy, (source,))
