"""Tests of the content generator: the shipped design builds exactly what the game reads, the same bytes every
time, and a broken source stops the build with one line naming the place."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from kelvand_content.generate import TABLES, build, write  # noqa: E402
from kelvand_content.model import Column, ContentError, Table, csv_line  # noqa: E402
from kelvand_content.texts import Texts  # noqa: E402

GENERATOR = os.path.join(ROOT, "tools", "content", "generate_content.py")
SOURCES = os.path.join(ROOT, "content")
ROWS = {"Item": 590, "Level": 220, "Grade": 10, "Blacksmith": 2, "Character": 4, "NPC": 1020, "Item_Rune": 42,
        "Rune_Ability": 96, "Main_Aartifact": 46, "Divine_Bless": 6, "Stage": 196, "Dungeon": 4, "Dungeon_Reinforce": 51,
        "User_Hammering_Random_Object": 24, "Object": 5, "Skill": 715, "Skill_Effect": 715, "Main_Skill": 32, "Shop": 158,
        "Goods": 401, "Reward": 82, "Reward_Item_Group": 174, "Lucky_Box": 6, "Access_Reward": 105, "Delivery_Item": 13,
        "Achieve": 1125, "Tutorial": 24, "Currency": 6, "Global_Variable": 46}


def read_csv(path):
    """Splits a table file the way the game's reader does for cells without line breaks."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n")[:-1]:
            cells, value, quoted, i = [], "", False, 0
            while i < len(line):
                ch = line[i]
                if quoted:
                    if ch == '"' and line[i + 1:i + 2] == '"':
                        value += '"'
                        i += 1
                    elif ch == '"':
                        quoted = False
                    else:
                        value += ch
                elif ch == '"' and not value:
                    quoted = True
                elif ch == ",":
                    cells.append(value)
                    value = ""
                else:
                    value += ch
                i += 1
            cells.append(value)
            rows.append(cells)
    return rows


class ShippedContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        cls.ctx = build(SOURCES)
        write(cls.ctx, cls.out)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def table(self, name):
        return read_csv(os.path.join(self.out, "table", name + ".u8csv"))

    def test_every_table_has_the_rows_the_game_reads(self):
        self.assertEqual(set(ROWS), set(TABLES))
        for name, count in ROWS.items():
            self.assertEqual(len(self.table(name)), count, name)

    def test_two_runs_write_the_same_bytes(self):
        again = tempfile.mkdtemp()
        try:
            write(build(SOURCES), again)
            for folder, _, files in os.walk(self.out):
                for f in files:
                    mine = os.path.join(folder, f)
                    theirs = os.path.join(again, os.path.relpath(mine, self.out))
                    with open(mine, "rb") as a, open(theirs, "rb") as b:
                        self.assertEqual(a.read(), b.read(), f)
        finally:
            shutil.rmtree(again)

    def test_texts_cover_every_interface_id_and_every_table_text(self):
        with open(os.path.join(self.out, "table", "String_Kelvand.json"), encoding="utf-8") as f:
            rows = json.load(f)["Datas"]
        ids = {r["ID"] for r in rows}
        wanted = set(range(100001, 100248)) | set(range(110001, 110011)) | set(range(120001, 120015))
        self.assertFalse(wanted - ids)
        self.assertNotIn(100248, ids)
        item_names = [int(r[6]) for r in self.table("Item")]
        self.assertFalse(set(item_names) - ids)
        for r in rows:
            self.assertTrue(all(r[lang] for lang in ("KR", "JP", "US", "CN", "TW")), r["ID"])

    def test_items_have_names_of_their_own(self):
        with open(os.path.join(self.out, "table", "String_Kelvand.json"), encoding="utf-8") as f:
            text = {r["ID"]: r for r in json.load(f)["Datas"]}
        names = [text[int(r[6])]["US"] for r in self.table("Item")]
        self.assertEqual(len(names), len(set(names)))
        self.assertEqual(text[2102201]["US"], "Ember Halberd")
        self.assertEqual(text[2102201]["JP"], "残り火のハルバード")

    def test_rules_the_game_takes_for_granted(self):
        items = {int(r[0]): r for r in self.table("Item")}
        self.assertNotIn(101057, items)
        self.assertNotIn(102057, items)
        owned = [r for r in items.values() if r[8] == "2"]
        self.assertEqual(sorted(int(r[1]) for r in owned), [1, 2])
        achieve = self.table("Achieve")
        self.assertEqual(achieve[0][1], "1")
        marker = [r for r in achieve if r[0] == "1018582"]
        self.assertEqual(len(marker), 1)
        self.assertEqual(marker[0][20], "0")
        self.assertFalse([r for r in achieve if r[18] == "1018582"])
        dungeons = {r[0]: r for r in self.table("Dungeon")}
        self.assertEqual(dungeons["1"][1], "2")
        self.assertEqual(dungeons["1"][13], "0")
        stage = self.table("Stage")
        self.assertTrue([r for r in stage if r[2] == "1001" and r[3] == "0"])
        ladder = [r[36] for r in stage if r[2] == "4001"]
        self.assertEqual(len(ladder), len(set(ladder)))
        boosts = [r for r in self.table("Shop") if r[1] == "1"][:3]
        self.assertTrue(all(0 < int(r[25]) < 60 for r in boosts))

    def test_names_file_lists_what_the_tables_name(self):
        with open(os.path.join(self.out, "names.json"), encoding="utf-8") as f:
            names = json.load(f)
        self.assertLessEqual({"sprites", "sounds", "skeletons", "maps"}, set(names))
        for kind, values in names.items():
            self.assertEqual(values, sorted(set(values)), kind)
        self.assertIn("sword_tin_1_0", names["sprites"])
        self.assertIn("sword_tin_1_0_line", names["sprites"])
        self.assertIn("field_meadow", names["maps"])
        self.assertIn("enemy_meadow_rabbit", names["skeletons"])
        self.assertIn("BGM_Field_Meadow", names["sounds"])


class Checks(unittest.TestCase):
    def test_a_value_outside_its_field_names_table_row_and_column(self):
        t = Table("Goods", None, [Column(0, "id"), Column(6, "goodsNum", "int64"), Column(7, "cost", "int32")])
        t.add(id=1, goodsNum=2 ** 40, cost=5)
        t.add(id=2, goodsNum=1, cost=2 ** 31)
        with self.assertRaisesRegex(ContentError, r"^Goods row 1 \(id 2\) column cost: 2147483648 does not fit int32$"):
            t.check_fields()

    def test_a_wrong_row_count_fails(self):
        t = Table("Grade", 10, [Column(0, "grade")])
        t.add(grade=1)
        with self.assertRaisesRegex(ContentError, "1 rows, the game reads exactly 10"):
            t.check_fields()

    def test_texts_need_every_language_and_the_same_placeholders(self):
        cases = [
            ({"KR": "a {0}", "JP": "", "US": "a {0}", "CN": "a {0}", "TW": "a {0}"}, "no JP translation"),
            ({"KR": "a {0}", "JP": "a {0}", "US": "a {0} {1}", "CN": "a {0}", "TW": "a {0}"}, r"placeholders of US \[0, 1\]"),
            ({"KR": "{0:N0}", "JP": "{0}", "US": "{0}", "CN": "{0}", "TW": "{1}"}, r"placeholders of TW \[1\]"),
        ]
        for langs, message in cases:
            texts = Texts()
            texts.add(7, langs, "fixture")
            with self.assertRaisesRegex(ContentError, message):
                texts.check()

    def test_cells_are_quoted_for_the_reader(self):
        self.assertEqual(csv_line(["a", "b,c", 'say "hi"', ""]), 'a,"b,c","say ""hi""",')
        self.assertEqual(read_csv_line(csv_line(["x,y", '"q"'])), ["x,y", '"q"'])


def read_csv_line(line):
    path = tempfile.mktemp()
    with open(path, "w", encoding="utf-8") as f:
        f.write(line + "\n")
    try:
        return read_csv(path)[0]
    finally:
        os.remove(path)


class BrokenSources(unittest.TestCase):
    """Each fixture breaks one source and expects the build to stop with one line naming the fault."""

    def run_broken(self, path, old, new):
        work = tempfile.mkdtemp()
        try:
            src = os.path.join(work, "content")
            shutil.copytree(SOURCES, src)
            target = os.path.join(src, path)
            with open(target, encoding="utf-8") as f:
                text = f.read()
            self.assertIn(old, text)
            with open(target, "w", encoding="utf-8") as f:
                f.write(text.replace(old, new, 1))
            result = subprocess.run([sys.executable, GENERATOR, src, os.path.join(work, "out")], capture_output=True,
                                    text=True)
            return result
        finally:
            shutil.rmtree(work)

    def test_faults_stop_the_build(self):
        cases = [
            ("tables/achieve.json", '["ItemLevel", 101001, 1, "Gold", 300]', '["ItemLevel", 909090, 1, "Gold", 300]',
             r"Achieve row 0 \(id 2000001\) column targetItemId: 909090 names no Item.id"),
            ("texts/ui.txt", "100001 | 확인 | 確認 |", "100001 | 확인 |  |", r"text 100001 .*no JP translation"),
            ("texts/ui.txt", "| 残り時間 {0} |", "| 残り時間 |", r"text 100173 .*placeholders of JP \[\] differ"),
            ("tables/shop.json", '"cost": 30, "minutes": 30', '"cost": 3000000000, "minutes": 30',
             r"Shop row 0 \(id 10001\) column cost: 3000000000 does not fit int32"),
            ("tables/shop.json", '"minutes": 45', '"minutes": 90', "a boost lasts under an hour"),
        ]
        for path, old, new, message in cases:
            with self.subTest(message=message):
                result = self.run_broken(path, old, new)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertRegex(lines[0], message)


if __name__ == "__main__":
    unittest.main()
