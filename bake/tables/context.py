"""What a table may refer to: the texts in data/text/, and the game's enumerations as its headers declare them."""
import functools
import re
from pathlib import Path

import yaml

from job import BakeError, sources

# The folders of data/text/, in the order of the game's language indexes.
LANGUAGES = ["en", "zh-Hans", "zh-Hant", "ja", "ko", "th", "ms", "id", "km", "vi", "es", "de", "fr", "lo", "my"]


def text_files(root):
    return tuple(sources(root, "data/text", "*.yaml"))


class Context:
    def __init__(self, bench, texts):
        self.bench, self.text_sources = bench, texts

    def table(self, name):
        """The contents of data/<name>.yaml, with `!text key`, `!key key` and `!enum Type.member` resolved."""
        source = f"data/{name}.yaml"

        class Loader(yaml.CSafeLoader):
            def construct_mapping(self, node, deep=False):
                seen = set()
                for key, _ in node.value:
                    if key.value in seen:
                        raise BakeError(f"{place(source, key)}: {key.value} is given twice")
                    seen.add(key.value)
                return super().construct_mapping(node, deep)

        def member(_loader, node):
            enum, _, member_name = node.value.partition(".")
            return self.member(enum, member_name, place(source, node))

        Loader.add_constructor("!text", lambda _, node: self.text(node.value, place(source, node)))
        Loader.add_constructor("!key", lambda _, node: self.language_key(node.value, place(source, node)))
        Loader.add_constructor("!enum", member)
        return self._read(source, yaml.load, Loader)

    def text(self, key, where=""):
        """The text in every language, by language index; English stands in for a missing translation."""
        if key not in self.english_places():
            raise BakeError(f"{where}: data/text/en has no text {key}")
        texts = self._texts()
        return [texts[language].get(key, texts["en"][key])[0] for language in LANGUAGES]

    @functools.cache
    def english_places(self):
        """Every key, with the file and line of its English text."""
        return {key: where for key, (_, where) in self._texts()["en"].items()}

    def language_key(self, key, where):
        """The number of a text of the language table. A name is numbered as the game's `NamedKey` does it."""
        if key.isdecimal():
            return int(key)
        if key in self.enum("LanguageKey") or not key.isascii():
            return self.member("LanguageKey", key, where)
        self.text(key, where)
        number = 2166136261
        for byte in key.encode():
            number = (number ^ byte) * 16777619 % 2**32
        return 10_000 + number % 2_000_000_000

    def member(self, enum, name, where):
        if name not in self.enum(enum):
            raise BakeError(f"{where}: {name} is no member of {enum}")
        return self.enum(enum)[name]

    @functools.cache
    def enum(self, name):
        """The members of one of the game's enumerations, with their values, in the order of the declaration."""
        declaration = re.compile(rf"(?:enum class {name}\b[^{{;]*\{{|ENGINE_(?:NESTED_)?ENUM\(\s*{name}\s*,)([^}})]*)")
        for header in sources(self.bench.root, "src", "*.h"):
            code = (self.bench.root / header).read_text(encoding="utf-8")
            found = name in code and declaration.search(re.sub(r"//.*", "", code))
            if found:
                self.bench.source(header)
                return enum_members(found.group(1))
        raise BakeError(f"src: no header declares the enumeration {name}")

    @functools.cache
    def _texts(self):
        """(text, place) by language and key."""
        texts = {language: {} for language in LANGUAGES}
        for source in self.text_sources:
            known = texts.get(Path(source).parent.name)
            if known is None:
                raise BakeError(f"{source}: the folder is none of {', '.join(LANGUAGES)}")
            # Nodes rather than values, so that a text such as No or 10 stays as it is written.
            document = self._read(source, yaml.compose, yaml.CSafeLoader)
            if document is not None and not isinstance(document, yaml.MappingNode):
                raise BakeError(f"{source}: expected lines of the form key: text")
            for key, text in document.value if document else []:
                where = place(source, key)
                if not isinstance(text, yaml.ScalarNode):
                    raise BakeError(f"{where}: the text of {key.value} needs quotes")
                if key.value in known:
                    raise BakeError(f"{where}: {key.value} is already given at {known[key.value][1]}")
                known[key.value] = (text.value, where)
        for known in texts.values():
            for key, (_, where) in known.items():
                if key not in texts["en"]:
                    raise BakeError(f"{where}: {key} has no English text")
        return texts

    def _read(self, source, parse, loader):
        try:
            return parse(self.bench.source(source).read_text(encoding="utf-8"), loader)
        except yaml.MarkedYAMLError as error:
            raise BakeError(f"{source}:{error.problem_mark.line + 1}: {error.problem}") from error


def place(source, node):
    return f"{source}:{node.start_mark.line + 1}"


def enum_members(body):
    members, value = {}, -1
    for entry in filter(str.strip, body.split(",")):
        name, _, given = entry.partition("=")
        value = int(given) if given else value + 1
        members[name.strip()] = value
    return members
