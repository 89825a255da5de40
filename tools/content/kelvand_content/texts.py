"""The texts of the game in its five languages, and the name parts that are combined per language."""

import re

from .model import ContentError

LANGS = ("KR", "JP", "US", "CN", "TW")
PLACEHOLDER = re.compile(r"\{(\d+)(?::[^}]*)?\}")


def read_rows(path):
    """Reads a text source: one entry a line, key and the five languages separated by " | "."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = [p.strip() for p in line.split(" | ")]
            if len(parts) != 1 + len(LANGS):
                raise ContentError(f"{path} line {number}: expected a key and {len(LANGS)} languages, got {len(parts)} fields")
            rows.append((parts[0], dict(zip(LANGS, (p.replace("\\n", "\n") for p in parts[1:]))), number))
    return rows


def placeholders(text):
    return sorted({int(m.group(1)) for m in PLACEHOLDER.finditer(text)})


class Lang(dict):
    """One text in every language; format() fills placeholders per language."""

    def fill(self, **parts):
        return Lang({lang: fill(self[lang], {k: (v[lang] if isinstance(v, dict) else str(v)) for k, v in parts.items()})
                     for lang in LANGS})


def fill(template, values):
    def part(match):
        if match.group(1) not in values:
            raise ContentError(f"the pattern {template!r} needs a part {{{match.group(1)}}} that is not given")
        return values[match.group(1)]
    return re.sub(r"\{([a-z_]+)\}", part, template)


class Texts:
    def __init__(self):
        self.by_id = {}
        self.origin = {}

    def add(self, text_id, langs, origin):
        if text_id in self.by_id:
            if dict(self.by_id[text_id]) == dict(langs):
                return text_id
            raise ContentError(f"text {text_id} ({origin}) is already given by {self.origin[text_id]}")
        self.by_id[text_id] = Lang(langs)
        self.origin[text_id] = origin
        return text_id

    def check(self):
        for text_id, langs in self.by_id.items():
            origin = self.origin[text_id]
            for lang in LANGS:
                if not langs.get(lang):
                    raise ContentError(f"text {text_id} ({origin}): no {lang} translation")
            first = placeholders(langs[LANGS[0]])
            for lang in LANGS[1:]:
                if placeholders(langs[lang]) != first:
                    raise ContentError(f"text {text_id} ({origin}): placeholders of {lang} {placeholders(langs[lang])} differ from {LANGS[0]} {first}")

    def json(self):
        import json
        rows = [{"ID": i, **{lang: self.by_id[i][lang] for lang in LANGS}} for i in sorted(self.by_id)]
        return json.dumps({"Datas": rows}, ensure_ascii=False, indent=1, sort_keys=False) + "\n"


class Parts:
    """Name parts by key, each a Lang."""

    def __init__(self, rows):
        self.parts = {}
        for key, langs, number in rows:
            if key in self.parts:
                raise ContentError(f"name part {key} is given twice (line {number})")
            self.parts[key] = Lang(langs)

    def __getitem__(self, key):
        if key not in self.parts:
            raise ContentError(f"name part {key} is missing from the name parts")
        return self.parts[key]

    def get(self, key):
        return self.parts.get(key)
