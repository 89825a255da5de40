"""The shared grammar of score files: comments, key=value parameters, note names and clear errors."""
import os
import re

NOTE_RE = re.compile(r'^([A-Ga-g])([#b]?)(-?\d)$')
_COMMENT_RE = re.compile(r'(?:^|(?<=\s))#')
_STEPS = {'c': 0, 'd': 2, 'e': 4, 'f': 5, 'g': 7, 'a': 9, 'b': 11}


class ScoreError(Exception):
    def __init__(self, path, line, message):
        if isinstance(line, tuple):     # (file, line) of a line that came through an include
            path, line = line
        super().__init__(f'{path}:{line}: {message}')


def midi_of(name):
    """'A4' is 69; sharps and flats as 'F#3' or 'Bb2'. Gives None for text that is not a note."""
    m = NOTE_RE.match(name)
    if not m:
        return None
    letter, accidental, octave = m.groups()
    step = _STEPS[letter.lower()] + (1 if accidental == '#' else -1 if accidental == 'b' else 0)
    return 12 * (int(octave) + 1) + step


def hz_of_midi(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def number(text):
    """A number, or a note name standing for its frequency in hertz."""
    midi = midi_of(text)
    if midi is not None:
        return hz_of_midi(midi)
    return float(text)


def value(text):
    """A parameter value: a number, a note, a comma-separated list of them, or a word."""
    if ',' in text:
        return [value(part) for part in text.split(',') if part]
    try:
        return number(text)
    except ValueError:
        return text


def params(words):
    """Parses key=value words; a bare word is a flag set to True."""
    out = {}
    for word in words:
        key, eq, raw = word.partition('=')
        out[key] = value(raw) if eq else True
    return out


def lines(path, _depth=0):
    """Yields (path, line number, indented, words) for every line that is not blank or a comment.

    `include <file>` stands for the lines of that file, named relative to the including one."""
    if _depth > 8:
        raise ScoreError(path, 0, 'includes nest too deep')
    with open(path, encoding='utf-8') as src:
        for number_, raw in enumerate(src, 1):
            # '#' starts a comment at the line start or after a space; elsewhere it is a sharp, as in F#4.
            text = _COMMENT_RE.split(raw, 1)[0].rstrip()
            if not text.strip():
                continue
            words = text.split()
            if words[0] == 'include' and len(words) == 2:
                included = os.path.join(os.path.dirname(path), words[1])
                if not os.path.isfile(included):
                    raise ScoreError(path, number_, f'cannot include "{words[1]}"')
                yield from lines(included, _depth + 1)
            else:
                yield path, number_, text[0] in ' \t', words


def as_list(v):
    return v if isinstance(v, list) else [v]
