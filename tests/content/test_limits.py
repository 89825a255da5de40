"""The check that no offer, delivery or repeatable achievement pays currency without limit: the shipped tables pass,
and each way of breaking a limit is caught."""

import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "balance"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from kelvand_content.context import MONEY  # noqa: E402
from kelvand_content.generate import build  # noqa: E402
from kelvand_content.shop import BUY  # noqa: E402
import limits  # noqa: E402


def first(rows, **match):
    return next(r for r in rows if all(r.get(k) == v for k, v in match.items()))


def money_good(ctx, offer):
    return first(ctx.tables["Goods"].rows, id=offer["goods_0"])


def free_video_uncapped(ctx):
    first(ctx.tables["Shop"].rows, buy_type=BUY["Ads"])["daily_buy_count"] = 0


def gold_ruby_ring(ctx):
    # Ruby buys gold with a daily cap; lifting the cap and adding an uncapped way back that pays more closes a ring.
    shop = ctx.tables["Shop"].rows
    gold = next(o for o in shop if o["buy_type"] == BUY["Money"] and o.get("daily_buy_count")
                and money_good(ctx, o).get("goodsType") == MONEY["Gold"])
    gold["daily_buy_count"] = 0
    ruby = next(o for o in shop if o["buy_type"] == BUY["Money"] and o is not gold and o.get("daily_buy_count")
                and money_good(ctx, o).get("goodsType") == MONEY["Crystal"])
    ruby["daily_buy_count"] = 0
    ruby["cost_type"] = MONEY["Gold"]
    ruby["cost"] = 1
    money_good(ctx, ruby)["goodsType"] = MONEY["Ruby"]
    money_good(ctx, ruby)["goodsNum"] = gold["cost"]


def delivery_unlimited(ctx):
    ctx.tables["Delivery_Item"].rows[0]["isLimit"] = 0


def repeat_for_nothing(ctx):
    first(ctx.tables["Achieve"].rows, isRepeat=1, label="NormalMonster")["recodeValue"] = 0


def repeat_of_raised_value(ctx):
    row = first(ctx.tables["Achieve"].rows, isRepeat=1, label="NormalMonster")
    row["category"] = limits.ACHIEVE_CATEGORY["FieldClear"]


class LimitsTest(unittest.TestCase):
    def test_the_shipped_tables_keep_every_source_in_bounds(self):
        self.assertEqual(limits.unbounded(build(os.path.join(ROOT, "content"))), [])

    def test_each_broken_limit_is_found(self):
        cases = [
            (free_video_uncapped, "free and without a daily cap"),
            (gold_ruby_ring, "a ring of uncapped offers"),
            (delivery_unlimited, "no daily limit"),
            (repeat_for_nothing, "its target is nothing"),
            (repeat_of_raised_value, "refills after every claim"),
        ]
        for breaks, words in cases:
            with self.subTest(breaks.__name__):
                ctx = build(os.path.join(ROOT, "content"))
                breaks(ctx)
                found = limits.unbounded(ctx)
                self.assertTrue(any(words in line for line in found), found)

    def test_a_capped_exchange_is_no_ring(self):
        edges = {"Ruby": [("Gold", 200.0, "a")], "Gold": [("Ruby", 0.004, "b")]}
        self.assertEqual(limits.exchange_rings(edges), [])
        edges["Gold"] = [("Ruby", 0.01, "b")]
        self.assertEqual(len(limits.exchange_rings(edges)), 2)  # found from either currency


if __name__ == "__main__":
    unittest.main()
