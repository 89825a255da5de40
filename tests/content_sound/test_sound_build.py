"""Checks the built sounds and the sound tools.

    test_sound_build.py <built sound dir>
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(ROOT, 'tools', 'sound')
sys.path.insert(0, TOOLS)

import dsp   # noqa: E402
import score   # noqa: E402
import wavfile   # noqa: E402
from scoretext import ScoreError   # noqa: E402

BUILT = None

# Every sound the game code plays by name.
GAME_SOUNDS = [
    'BGM_Title', 'taptostart_start', 'Effect_Event_Blacksmith_Hammering', 'Effect_Event_User_Hammering',
    'Effect_Event_Up_Level', 'Effect_Event_Up_Grade', 'Effect_Event_Buy', 'Effect_Event_Equip_Sign_Up',
    'Effect_Event_Error_Currency_Not_Enough', 'Effect_Event_Notice_Achieve_Complete',
    'Effect_Event_Gain_Gold', 'Effect_Event_Gain_Luby', 'Effect_Event_Gain_Crystal', 'Effect_Event_Gain_Jelly',
    'Effect_Event_Gain_Medal', 'Effect_Event_Gain_Divine_Water', 'Effect_Event_Slime_Dungeon_Gate_Open',
    'Effect_Fight_Object_Bomb_01',
]


def built(name):
    return os.path.join(BUILT, name)


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(built('sounds.json'), encoding='utf-8') as src:
            cls.index = json.load(src)

    def test_every_game_sound_is_built_with_its_entry(self):
        for sound_id in GAME_SOUNDS:
            self.assertIn(sound_id, self.index)
        for sound_id, entry in self.index.items():
            with self.subTest(sound_id):
                rate, channels = wavfile.read(built(sound_id + '.wav'))
                self.assertEqual(rate, 44100)
                self.assertAlmostEqual(entry['seconds'], len(channels[0]) / rate, places=3)
                if entry['kind'] == 'music':
                    self.assertTrue(entry['loop'])
                    self.assertEqual(len(channels), 2)
                    self.assertGreaterEqual(entry['seconds'], 30.0)
                else:
                    self.assertEqual(entry['kind'], 'effect')
                    self.assertFalse(entry['loop'])
                    self.assertGreater(entry['seconds'], 0.0)   # a clip's duration of 0 would silence it

    def test_levels_ends_and_seams(self):
        music_ids = [i for i, e in self.index.items() if e['kind'] == 'music']
        effect_ids = [i for i, e in self.index.items() if e['kind'] == 'effect']
        for sound_id in music_ids + effect_ids:
            with self.subTest(sound_id):
                _, channels = wavfile.read(built(sound_id + '.wav'))
                self.assertLessEqual(dsp.db(dsp.peak(channels)), -1.0 + 0.01)
                for c in channels:
                    self.assertLess(abs(sum(c) / len(c)), 1e-3, 'DC offset')
                    if sound_id in effect_ids:
                        self.assertLess(max(abs(c[0]), abs(c[-1])), 1e-3, 'effects start and end at silence')
                    else:
                        steps = sorted(abs(c[i + 1] - c[i]) for i in range(0, len(c) - 1, 11))
                        self.assertLess(abs(c[0] - c[-1]), 3 * steps[int(len(steps) * 0.99)], 'click at the seam')
                if sound_id in effect_ids:
                    self.assertGreater(dsp.short_term_loudness(channels), -23.0)
                    self.assertLess(dsp.short_term_loudness(channels), -13.0)


def write(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(text)
    return path


TUNE = """music Test_Tune tempo=120 meter=4 reverb=.3
instrument lead tone wave=square a=.01 d=.2 s=.6 r=.6 amp=.4
instrument bass tone wave=tri r=.05 amp=.4 pattern=0,2 step=1 octave=2
drum kick
  tone f=150 to=45 glide=.07 d=.15
section A bars=2
  chords: C | G
  lead: C5:1 E5:1 G5:2 | B4:2 D5:1 G5:1 |
  bass ~
  kick: x...x...
end
song A
"""


class Tools(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def run_build(self, *args):
        return subprocess.run([sys.executable, os.path.join(TOOLS, 'build.py'), *args],
                              capture_output=True, text=True)

    def test_rendering_is_identical_run_to_run(self):
        path = write(self.dir, 'tune.score', TUNE + 'effect Test_Ping length=.3\n  partials f=A5 decays=.1\n')
        outputs = []
        for run in ('a', 'b'):
            out = os.path.join(self.dir, run)
            result = self.run_build('render', path, out, os.path.join(out, 'frag.json'))
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(out, 'Test_Tune.wav'), 'rb') as a, open(os.path.join(out, 'Test_Ping.wav'), 'rb') as b:
                outputs.append((a.read(), b.read()))
        self.assertEqual(outputs[0], outputs[1])

    def test_what_rings_past_the_end_of_a_tune_returns_at_its_start(self):
        tune = score.read(write(self.dir, 'tune.score', TUNE))[0]
        left, right = tune.render()
        self.assertEqual(len(left), 2 * 4 * 22050)
        # The last note's release and the hall ring on: the first instant is not silent and meets the end smoothly.
        self.assertGreater(dsp.peak([left[:200]]), 1e-3)
        self.assertLess(abs(left[0] - left[-1]), 0.05)

    def test_score_mistakes_are_reported_with_their_place(self):
        cases = [
            ('lead: C5:1 E5:2 | G5:1 |', 'tune.score:8: "|" falls at beat 3'),
            ('pad ~', 'unknown part "pad"'),
            ('kick: x..z', 'unknown drum step "z"'),
            ('lead: C5:4 | D5:4 | E5:4 |', 'lead runs 12 beats in a 8-beat section'),
            ('lead: H5:1', '"H5" is not a note'),
        ]
        for line, message in cases:
            with self.subTest(line):
                text = TUNE.replace('  lead: C5:1 E5:1 G5:2 | B4:2 D5:1 G5:1 |', '  ' + line)
                with self.assertRaises(ScoreError) as caught:
                    score.read(write(self.dir, 'tune.score', text))
                self.assertIn(message, str(caught.exception))
        for text, message in [('effect X length=0\n', 'needs a length above 0'),
                              ('effect X length=.2\n  tone f=A4 at=.5 d=.1\n', 'past the length'),
                              ('effect X length=.2\n  wobble f=A4\n', 'unknown layer "wobble"')]:
            with self.subTest(text):
                path = write(self.dir, 'fx.score', text)
                with self.assertRaises(ScoreError) as caught:
                    score.read(path)[0].render()
                self.assertIn(message, str(caught.exception))

    def test_index_fails_on_a_sound_the_tables_name_but_no_score_makes(self):
        path = write(self.dir, 'fx.score', 'effect Fx_A length=.2\n  tone f=A5 d=.05\nalias Fx_B Fx_A\n')
        fragment = os.path.join(self.dir, 'fx.json')
        self.assertEqual(self.run_build('render', path, self.dir, fragment).returncode, 0)
        names = write(self.dir, 'names.json', json.dumps({'sounds': ['Fx_A', 'Fx_B', '']}))
        result = self.run_build('index', self.dir, names, fragment)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(self.dir, 'sounds.json'), encoding='utf-8') as src:
            self.assertEqual(sorted(json.load(src)), ['Fx_A', 'Fx_B'])

        write(self.dir, 'names.json', json.dumps({'sounds': ['Fx_A', 'Fx_Missing']}))
        result = self.run_build('index', self.dir, names, fragment)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('Fx_Missing', result.stderr)

        result = self.run_build('index', self.dir, os.path.join(self.dir, 'none.json'), fragment, fragment)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('defined in both', result.stderr)


if __name__ == '__main__':
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    BUILT = sys.argv.pop(1)
    unittest.main()
