"""Reads recipes into maps, lists and texts that remember where they were written, and resolves `extends`."""
import contextlib
import os

import yaml

from job import BakeError

FOLDER = "assets/models"
LIBRARY = f"{FOLDER}/lib"
SECTIONS = {"extends", "let", "parts", "shapes", "bones", "clips", "variants", "scale", "seed"}


class Map(dict):
    place = ""


class List(list):
    place = ""


class Text(str):
    """Every scalar stays text until it is evaluated, so that 008800 can be a colour."""
    place = ""


def placed(value, place):
    value.place = place
    return value


def fail(where, message):
    raise BakeError(f"{where.place}: {message}")


@contextlib.contextmanager
def blame(where):
    """Reports a value of the wrong form, wherever it is noticed, against the entry that holds it."""
    try:
        yield
    except (ValueError, TypeError, LookupError, ArithmeticError, AttributeError, RecursionError) as error:
        fail(where, str(error))


def check_keys(entry, allowed):
    if not isinstance(entry, Map):
        fail(entry, "expected a map")
    for key in entry:
        if key not in allowed:
            fail(key, f"unknown key '{key}'")


def as_list(value):
    return value if isinstance(value, list) else [value]


def merge(base, over):
    """Maps merge key by key and `shapes` add up; a part, like everything else, is replaced whole."""
    merged = placed(Map(base), over.place)
    for key, value in over.items():
        old = base.get(key)
        if key == "shapes" and old is not None:
            value = placed(List(as_list(old) + as_list(value)), value.place)
        elif isinstance(old, Map) and isinstance(value, Map):
            value = placed(Map({**old, **value}), value.place) if key in ("parts", "keys") else merge(old, value)
        merged[key] = value
    return merged


def load(bench, name):
    """The recipe with everything that it extends merged in, each file once."""
    files = {}
    _collect(bench, name, files, ())
    merged = Map()
    for file, recipe in files.items():
        merged = merge(merged, placed(Map({k: v for k, v in recipe.items() if k != "variants" or file == name}),
                                      recipe.place))
    return merged


def _collect(bench, name, files, trail):
    recipe = _parse(bench.source(name).read_bytes(), name)
    check_keys(recipe, SECTIONS)
    for base in as_list(recipe.get("extends", [])):
        candidates = (os.path.normpath(f"{folder}/{base}.yaml") for folder in (LIBRARY, os.path.dirname(name), FOLDER))
        found = next((file for file in candidates if (bench.root / file).is_file()), None)
        if found is None:
            fail(base, f"no recipe '{base}' to extend")
        if found in (*trail, name):
            fail(base, f"'{base}' extends itself")
        if found not in files:
            _collect(bench, found, files, (*trail, name))
    files[name] = recipe


def _parse(source, name):
    try:
        document = yaml.compose(source, Loader=yaml.CSafeLoader)
    except yaml.MarkedYAMLError as error:
        raise BakeError(f"{name}:{error.problem_mark.line + 1}: {error.problem}") from None
    except yaml.YAMLError:
        raise BakeError(f"{name}:1: not a text file") from None
    if document is None:
        raise BakeError(f"{name}:1: the recipe is empty")
    return _convert(document, name)


def _convert(node, name):
    if isinstance(node, yaml.MappingNode):
        value = Map()
        for key, item in node.value:
            key = _convert(key, name)
            if not isinstance(key, Text) or key in value:
                fail(key, f"'{key}' is given twice or is no key")
            value[key] = _convert(item, name)
    elif isinstance(node, yaml.SequenceNode):
        value = List(_convert(item, name) for item in node.value)
    else:
        value = Text(node.value)
    return placed(value, f"{name}:{node.start_mark.line + 1}")
