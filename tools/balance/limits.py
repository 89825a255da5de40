"""What keeps each repeatable source of currency in bounds: offers, deliveries and repeatable achievements, read from
the tables as the content build makes them.

A source is without limit when it can be taken again and again without a cap a day and without a price that is
earned only by play: a free offer with no daily cap, a ring of uncapped offers that pays back more than it costs, a
delivery with no daily limit, a repeatable achievement whose target is nothing or whose value is raised rather
than counted (it would refill after every claim).

    tools/balance/limits.py [CONTENT_DIR]     prints each unbounded source; exit status 1 when there is one
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "content"))

from kelvand_content.achieve import CATEGORY as ACHIEVE_CATEGORY, SET_CATEGORIES  # noqa: E402
from kelvand_content.context import MONEY  # noqa: E402
from kelvand_content.generate import build  # noqa: E402
from kelvand_content.shop import BUY, GOODS_TYPE  # noqa: E402

MONEY_NAME = {v: k for k, v in MONEY.items()}
CATEGORY_NAME = {v: k for k, v in ACHIEVE_CATEGORY.items()}
FREE_BUYS = {BUY["Ads"], BUY["Free"]}
GOODS_SLOTS = 6


def offer_payout(offer, goods):
    """{currency: amount} that one purchase of the offer pays."""
    out = {}
    for i in range(GOODS_SLOTS):
        good = goods.get(offer.get(f"goods_{i}", 0))
        if good and good["type"] == GOODS_TYPE["Money"]:
            money = MONEY_NAME[good["goodsType"]]
            out[money] = out.get(money, 0) + good["goodsNum"]
    return out


def uncapped(offer):
    return offer.get("is_rebuy_able") and not offer.get("daily_buy_count") and offer["buy_type"] != BUY["Cash"]


def exchange_rings(edges):
    """Rings of exchanges that give back more of a currency than they take: [(path, gain)]."""
    rings = []

    def walk(start, here, path, rate):
        for to, r, name in edges.get(here, []):
            if name in path:
                continue
            if to == start and rate * r > 1:
                rings.append((path + [name], rate * r))
            elif to != start and len(path) < len(MONEY):
                walk(start, to, path + [name], rate * r)

    for money in edges:
        walk(money, money, [], 1.0)
    return rings


def unbounded(ctx):
    """Each source of currency without limit, as a line of text."""
    tables = ctx.tables
    goods = {g["id"]: g for g in tables["Goods"].rows}
    found = []
    edges = {}
    for offer in tables["Shop"].rows:
        pay = offer_payout(offer, goods)
        if not pay or not uncapped(offer):
            continue
        name = f"offer {offer['id']} ({offer['label']})"
        if offer["buy_type"] in FREE_BUYS or not offer.get("cost"):
            found.append(f"{name}: free and without a daily cap, pays {pay}")
            continue
        cost_money = MONEY_NAME.get(offer.get("cost_type", 0), "None")
        for money, amount in pay.items():
            edges.setdefault(cost_money, []).append((money, amount / offer["cost"], name))
    for ring, gain in exchange_rings(edges):
        found.append(f"a ring of uncapped offers pays back {gain:.2f} times its price: {' -> '.join(ring)}")
    for delivery in tables["Delivery_Item"].rows:
        if delivery.get("in_use") and (not delivery.get("isLimit") or delivery.get("daily_limit_value", 0) <= 0):
            found.append(f"delivery {delivery['id']} (item {delivery['item_id']}): no daily limit")
    for row in tables["Achieve"].rows:
        if not row.get("isRepeat") or not row.get("rewardType") or not row.get("rewardValue"):
            continue
        category = CATEGORY_NAME.get(row["category"], str(row["category"]))
        if row.get("recodeValue", 0) <= 0:
            found.append(f"repeatable achievement {row['id']} ({category}): its target is nothing")
        elif category in SET_CATEGORIES:
            found.append(f"repeatable achievement {row['id']} ({category}): its value refills after every claim")
    return found


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "..", "content")
    found = unbounded(build(src))
    for line in found:
        print(f"without limit: {line}")
    if not found:
        print("every offer, delivery and repeatable achievement that pays currency has a limit")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
