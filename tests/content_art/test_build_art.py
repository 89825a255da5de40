"""The art build end to end on small fixtures: atlas layout, slicing, caching, determinism and its errors."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "art"
sys.path.insert(0, str(TOOLS))

from artlib import packer  # noqa: E402


def svg(width, height, fill="#e33", extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {extra}>'
            f'<rect width="{width}" height="{height}" fill="{fill}"/></svg>')


def pixels(png_path):
    """Decodes with ImageMagick rather than our own code, so a broken writer cannot agree with itself."""
    out = subprocess.run(["convert", str(png_path), "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", str(png_path)], capture_output=True, text=True,
                          check=True).stdout.split()
    width = int(size[0])
    return lambda x, y: tuple(out[(y * width + x) * 4:(y * width + x) * 4 + 4])


class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="art_test_"))
        self.art = self.root / "art"
        self.out = self.root / "content"
        for folder in ("kit", "icons", "shared", "rigs"):
            (self.art / folder).mkdir(parents=True)
        self.write("kit/panel.svg", svg(20, 10, "#00ff00", 'data-border="4,3,4,3"'))
        self.write("kit/pin.svg", svg(8, 6, "#0000ff", 'data-pivot="0.5,0"'))
        self.write("kit/pin_alias.svg", svg(8, 6, "#0000ff", 'data-pivot="0.5,0"'))  # same text: drawn once
        self.write("shared/palette.py", 'GEMS = {"ruby": "#ff0000", "jade": "#00aa00"}\n')
        self.write("icons/gems.recipe.py",
                   "import palette\n"
                   "def sprites():\n"
                   f"    return {{'gem_' + n: {svg(12, 12)!r}.replace('#e33', c) for n, c in palette.GEMS.items()}}\n")
        self.write("rigs/blob.json", json.dumps({
            "name": "blob", "bones": [{"name": "root"}, {"name": "eye", "parent": "root"}],
            "slots": [{"name": "body", "bone": "root", "attachment": "gem_ruby"}],
            "attachments": {"body": {"gem_ruby": {"sprite": "gem_ruby"}}},
            "animations": {"idle": {"duration": 1.0, "bones": {"eye": {"rotate": [[0, 0]]}}}}}))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, relative, text):
        path = self.art / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_build(self, cache="cache"):
        result = subprocess.run([sys.executable, str(TOOLS / "build_art.py"), str(self.art), str(self.out),
                                 "--cache", str(self.root / cache)], capture_output=True, text=True)
        return result

    def build_ok(self, cache="cache"):
        result = self.run_build(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def atlas(self, name):
        return json.loads((self.out / "atlas" / f"{name}.json").read_text())

    def test_atlas_matches_the_format_and_slices_are_extruded(self):
        self.build_ok()
        kit = self.atlas("kit")
        self.assertEqual((kit["image"], kit["scale"]), ("kit.png", 2))
        panel, pin = kit["sprites"]["panel"], kit["sprites"]["pin"]
        self.assertEqual(panel["rect"][2:], [40, 20])
        self.assertEqual((panel["border"], panel["pivot"]), ([4, 3, 4, 3], [0.5, 0.5]))
        self.assertEqual((pin["rect"][2:], pin["pivot"]), ([16, 12], [0.5, 0]))
        self.assertNotIn("border", pin)
        self.assertEqual(sorted(self.atlas("icons")["sprites"]), ["gem_jade", "gem_ruby"])

        at = pixels(self.out / "atlas" / "kit.png")
        x, y, w, h = panel["rect"]
        self.assertEqual(at(x + 5, y + 5), (0, 255, 0, 255))
        for px, py in ((x - 1, y + 5), (x + w, y + 5), (x + 5, y - 2), (x - 2, y + h + 1)):
            self.assertEqual(at(px, py), (0, 255, 0, 255), f"padding at {px},{py} not extruded")
        x, y, w, h = pin["rect"]
        self.assertEqual(at(x + 1, y + 1), (0, 0, 255, 255))
        self.assertEqual(at(x - 1, y + 1)[3], 0, "an unsliced sprite keeps a transparent margin")
        rig = json.loads((self.out / "skeleton" / "blob.json").read_text())
        self.assertEqual(rig["slots"][0]["attachment"], "gem_ruby")

    def test_only_changed_sources_are_redrawn_and_output_is_deterministic(self):
        self.assertIn("5 sprites in 2 atlases, 4 redrawn", self.build_ok())
        icons_png = (self.out / "atlas" / "icons.png").read_bytes()
        second = self.build_ok()
        self.assertIn("0 redrawn, 0 atlases repacked", second)

        self.write("kit/pin.svg", svg(8, 6, "#ffff00"))
        third = self.build_ok()
        self.assertIn("1 redrawn, 1 atlases repacked", third)
        self.assertEqual((self.out / "atlas" / "icons.png").read_bytes(), icons_png)

        kit_png = (self.out / "atlas" / "kit.png").read_bytes()
        shutil.rmtree(self.out)
        self.build_ok(cache="fresh_cache")
        self.assertEqual((self.out / "atlas" / "kit.png").read_bytes(), kit_png)
        self.assertEqual((self.out / "atlas" / "icons.png").read_bytes(), icons_png)

    def test_removed_sprites_and_atlases_leave_the_output(self):
        self.build_ok()
        (self.art / "kit" / "pin.svg").unlink()
        (self.art / "kit" / "pin_alias.svg").unlink()
        (self.art / "icons" / "gems.recipe.py").unlink()
        (self.art / "rigs" / "blob.json").unlink()
        self.build_ok()
        self.assertEqual(sorted(os.listdir(self.out / "atlas")), ["kit.json", "kit.png"])
        self.assertEqual(list(self.atlas("kit")["sprites"]), ["panel"])
        self.assertEqual(os.listdir(self.out / "skeleton"), [])

    def test_names_the_tables_use_must_have_assets(self):
        self.out.mkdir()
        cases = [
            ({"sprites": ["gem_ruby", "panel"], "skeletons": ["blob"]}, None),
            ({"sprites": {"gem_opal": "Item.icon"}}, "sprite 'gem_opal' is used by the tables (in Item.icon)"),
            ({"skeletons": ["ogre"]}, "skeleton 'ogre'"),
            ({"maps": ["cave"]}, "map 'cave'"),
        ]
        for names, message in cases:
            with self.subTest(names=names):
                (self.out / "names.json").write_text(json.dumps(names))
                result = self.run_build()
                if message is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                    self.assertEqual(len(result.stderr.strip().splitlines()), 1, result.stderr)

    def test_broken_sources_fail_with_one_line_naming_the_fault(self):
        rig = json.loads((self.art / "rigs" / "blob.json").read_text())
        cases = [
            ("icons/panel.svg", svg(4, 4), "sprite 'panel' is made twice"),
            ("kit/wide.svg", svg(10, 10, extra='data-border="6,0,6,0"'), "does not fit"),
            ("kit/bad.svg", "<svg", "not well-formed"),
            ("kit/huge.svg", svg(1100, 10), "larger than a 2048 px page"),
            ("rigs/blob.json", json.dumps({**rig, "attachments": {"body": {"gem_ruby": {"sprite": "gem_opal"}}}}),
             "uses sprite 'gem_opal'"),
            ("rigs/blob.json", json.dumps({**rig, "bones": [{"name": "eye", "parent": "root"}, {"name": "root"}]}),
             "comes before its parent"),
            ("icons/oops.recipe.py", "def sprites():\n    return 1 / 0\n", "ZeroDivisionError"),
        ]
        for relative, text, message in cases:
            with self.subTest(relative=relative, message=message):
                path = self.art / relative
                before = path.read_text() if path.exists() else None
                self.write(relative, text)
                result = self.run_build()
                if before is None:
                    path.unlink()
                else:
                    path.write_text(before)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertEqual(len(result.stderr.strip().splitlines()), 1, result.stderr)


class PackerTest(unittest.TestCase):
    def test_pages_split_when_full_and_sprites_never_overlap(self):
        sizes = [(f"s{i}", 20 + (i * 7) % 30, 10 + (i * 11) % 40) for i in range(60)]
        pages = packer.pack(sizes, 128, 2)
        self.assertGreater(len(pages), 1)
        self.assertEqual(sorted(p.name for _, placed in pages for p in placed), sorted(n for n, _, _ in sizes))
        for (width, height), placed in pages:
            for a in placed:
                self.assertTrue(a.x >= 2 and a.y >= 2 and a.x + a.width + 2 <= width and a.y + a.height + 2 <= height)
                # Odd sizes too start on even texels, so the page can be read at half size.
                self.assertTrue(a.x % 2 == 0 and a.y % 2 == 0, f"{a.name} starts at {a.x}, {a.y}")
                for b in placed:
                    if a is not b:
                        apart = (a.x + a.width + 4 <= b.x or b.x + b.width + 4 <= a.x
                                 or a.y + a.height + 4 <= b.y or b.y + b.height + 4 <= a.y)
                        self.assertTrue(apart, f"{a.name} and {b.name} are closer than two paddings")

    def test_small_sprites_fill_the_gap_beside_a_large_one(self):
        # Rows would put one small sprite beside the large one and start a second page for the rest.
        sizes = [("large", 90, 100)] + [(f"small{i}", 20, 20) for i in range(8)]
        pages = packer.pack(sizes, 128, 2)
        self.assertEqual(len(pages), 1)
        self.assertEqual(len(pages[0][1]), 9)

    def test_a_page_is_cut_to_the_sprites_it_holds(self):
        # Cells of 34 and 24 px side by side: 58 x 34, rounded up to whole groups of four pixels.
        [(size, _)] = packer.pack([("a", 30, 30), ("b", 20, 20)], 2048, 2)
        self.assertEqual(size, (60, 36))


if __name__ == "__main__":
    unittest.main()
