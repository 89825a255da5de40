"""Reads a score file into its sounds: effects, music and aliases (one id sounding like another)."""
from effect import Effect
from music import Music
from scoretext import ScoreError, lines, params


class Alias:
    def __init__(self, sound_id, target, path, line):
        self.id = sound_id
        self.target = target
        self.path = path
        self.line = line


def read(path):
    sounds = []
    current = None
    in_section = False
    for where, number, indented, words in lines(path):
        line = (where, number)
        head = words[0]
        if not indented and head in ('effect', 'music', 'alias'):
            if in_section:
                raise ScoreError(path, line, 'the section above has no "end"')
            if len(words) < 2:
                raise ScoreError(path, line, f'{head} needs a sound id')
            if head == 'alias':
                if len(words) != 3:
                    raise ScoreError(path, line, 'alias needs a new id and the id it sounds like')
                sounds.append(Alias(words[1], words[2], path, line))
                current = None
                continue
            kind = Effect if head == 'effect' else Music
            current = kind(words[1], params(words[2:]), path, line)
            sounds.append(current)
        elif isinstance(current, Effect) and indented:
            current.add_layer(words, line)
        elif isinstance(current, Music):
            if head in ('instrument', 'drum') and not in_section:
                current.add_part(words, line, head == 'drum')
            elif head == 'section':
                current.begin_section(words, line)
                in_section = True
            elif head == 'end':
                current.end_section()
                in_section = False
            elif head == 'song':
                current.set_song(words, line)
            elif in_section:
                current.add_section_line(words, line)
            elif indented:
                current.add_drum_layer(words, line)
            else:
                raise ScoreError(path, line, f'unexpected "{head}" in music {current.id}')
        else:
            raise ScoreError(path, line, f'unexpected "{head}"; a score starts with effect, music or alias')
    if in_section:
        raise ScoreError(path, line, 'the last section has no "end"')
    for sound in sounds:
        if isinstance(sound, Music):
            sound.validate()
    return sounds
