"""Evaluates the scalars of a recipe: numbers, colours, names and arithmetic on them."""
import ast
import functools
import math
import operator
import re
from dataclasses import dataclass

import numpy as np

from .recipe import Text, blame, fail

HEX = re.compile(r"#?([0-9a-fA-F]{6})")
OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.Mod: operator.mod, ast.FloorDiv: operator.floordiv, ast.Pow: math.pow, ast.USub: operator.neg,
    ast.Not: operator.not_, ast.Lt: operator.lt, ast.LtE: operator.le, ast.Gt: operator.gt, ast.GtE: operator.ge,
    ast.Eq: operator.eq, ast.NotEq: operator.ne,
}


@dataclass(frozen=True)
class Color:
    """sRGB from 0 to 1. `fixed` is the share that does not take the material's tint."""
    rgb: tuple
    fixed: float = 1.0

    def __mul__(self, shade):
        return Color(tuple(channel * shade for channel in self.rgb), self.fixed)


def mix(a, b, t):
    if isinstance(a, Color):
        return Color(tuple(mix(x, y, t) for x, y in zip(a.rgb, b.rgb)), mix(a.fixed, b.fixed, t))
    return a + (b - a) * t


def gap(bearing, others):
    """Degrees from a bearing to the nearest of the others."""
    return float(np.abs((np.atleast_1d(others) - bearing + 180) % 360 - 180).min(initial=180))


FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
    "min": min, "max": max, "abs": abs, "mix": mix, "gap": gap,
    "tint": lambda color, share=1: Color(color.rgb, 1 - share),
}
CONSTANTS = {"true": 1.0, "false": 0.0, "white": Color((1, 1, 1)), "black": Color((0, 0, 0))}


@functools.cache
def _syntax(text):
    try:
        return ast.parse(text.strip(), mode="eval").body
    except SyntaxError:
        raise ValueError(f"cannot read '{text}'") from None


class Scope:
    """The names that an entry can see. A `let` is evaluated when first used, so its order does not matter."""

    def __init__(self, random, pending=(), known=(), outer=None):
        self.random, self._pending, self._known, self._outer = random, dict(pending), dict(known), outer

    def inner(self, pending=(), known=()):
        return Scope(self.random, pending, known, self)

    def has(self, name):
        return name in self._known or name in self._pending or (self._outer is not None and self._outer.has(name))

    def lookup(self, name):
        if name not in self._known and name in self._pending:
            self._known[name] = self.value(self._pending.pop(name))
        if name in self._known:
            return self._known[name]
        if self._outer is not None:
            return self._outer.lookup(name)
        if name in CONSTANTS:
            return CONSTANTS[name]
        raise ValueError(f"unknown name '{name}'")

    def value(self, raw):
        if isinstance(raw, list):
            return [self.value(item) for item in raw]
        if isinstance(raw, dict):
            fail(raw, "expected a value, not a map")
        if not isinstance(raw, Text):
            return raw
        if digits := HEX.fullmatch(raw):
            return Color(tuple(byte / 255 for byte in bytes.fromhex(digits[1])))
        with blame(raw):
            return self._evaluate(_syntax(str(raw)))

    def word(self, raw):
        """The name of a bone or a part: the text itself, unless it is a quoted text or a name that holds one."""
        if re.fullmatch(r"\w+", raw) and not (self.has(raw) and isinstance(self.lookup(raw), str)):
            return str(raw)
        return self.value(raw)

    def _evaluate(self, node):
        value = self._evaluate
        match node:
            case ast.Constant(value=int() | float() | str()):
                return node.value
            case ast.Name():
                return self.lookup(node.id)
            case ast.UnaryOp() if type(node.op) in OPERATORS:
                return OPERATORS[type(node.op)](value(node.operand))
            case ast.BinOp() if type(node.op) in OPERATORS:
                return OPERATORS[type(node.op)](value(node.left), value(node.right))
            case ast.Compare(ops=[comparison]) if type(comparison) in OPERATORS:
                return OPERATORS[type(comparison)](value(node.left), value(node.comparators[0]))
            case ast.BoolOp():
                return (all if isinstance(node.op, ast.And) else any)(value(item) for item in node.values)
            case ast.IfExp():
                return value(node.body if value(node.test) else node.orelse)
            case ast.Subscript():
                return value(node.value)[int(value(node.slice))]
            case ast.Call(func=ast.Name(id="rand")):
                return self.random.uniform(*map(value, node.args))
            case ast.Call(func=ast.Name(id="pick")):
                choices = [value(argument) for argument in node.args]
                return self.random.choice(choices[0] if len(choices) == 1 else choices)
            case ast.Call(func=ast.Name(id=name)) if name in FUNCTIONS:
                return FUNCTIONS[name](*map(value, node.args))
        raise ValueError(f"cannot evaluate '{ast.unparse(node)}'")


class Options:
    """Typed reading of one map of a recipe."""

    def __init__(self, entry, scope):
        self.entry, self.scope, self.random = entry, scope, scope.random

    def __contains__(self, key):
        return key in self.entry

    def value(self, key, default=None):
        if key not in self.entry and default is None:
            fail(self.entry, f"'{key}' is missing")
        return self.scope.value(self.entry.get(key, default))

    def array(self, key, default=None):
        try:
            numbers = np.array(self.value(key, default), dtype=float)
        except (TypeError, ValueError):
            numbers = np.array(np.nan)
        if not np.isfinite(numbers).all():
            fail(self.entry[key], f"'{key}' needs numbers")
        return numbers

    def number(self, key, default=None):
        return float(self.vector(key, 1, default)[0])

    def count(self, key, default=None, least=0):
        count = round(self.number(key, default))
        if not least <= count <= 2000:
            fail(self.entry[key], f"'{key}' must be between {least} and 2000")
        return count

    def vector(self, key, size, default=None):
        """A single number stands for all components."""
        numbers = self.array(key, default)
        if numbers.shape not in ((), (size,)):
            fail(self.entry[key], f"'{key}' needs {size} number{'s' * (size > 1)}")
        return np.broadcast_to(numbers, size).copy()

    def points(self, key, size, least=2):
        points = self.array(key)
        if points.ndim != 2 or points.shape[1] != size or len(points) < least:
            fail(self.entry[key], f"'{key}' needs at least {least} points of {size} numbers")
        return points

    def colors(self, key):
        """One colour or several, as rows of red, green, blue and the fixed share."""
        colors = self.value(key)
        colors = colors if isinstance(colors, list) else [colors]
        if not colors or not all(isinstance(color, Color) for color in colors):
            fail(self.entry[key], f"'{key}' needs a colour")
        return np.array([(*color.rgb, color.fixed) for color in colors])
