"""The shop: the three forge boosts, dungeon sweeps, single offers, video offers, costumes and the package pages."""

from .context import MONEY
from .model import Column, ContentError, Table

GOODS_TYPE = {"None": 0, "AutoSkill": 1, "BoostReinforce": 2, "AutoWakeup": 3, "Money": 4, "ReinforceExp": 5,
              "ReinforceSpeed": 6, "DungeonSweep": 7, "RemoveAd": 8, "AutoBoost": 9, "AutoRandomObject": 10,
              "AutoLuckyBox": 11, "Item": 12, "BoostExp": 13}
SHOP_COLUMNS = [
    Column(0, "id"), Column(1, "shop_type", lo=1, hi=6), Column(2, "package_type", lo=0, hi=7), Column(3, "is_package_leader", "flag"),
    Column(4, "label", "text"), Column(5, "nameid", ref="text"), Column(7, "descid", ref="text"), Column(8, "gain_type", lo=0, hi=3),
    Column(9, "gain_item_id", ref="Item.id"), Column(10, "gain_character_type", lo=0, hi=2), Column(11, "gain_level", lo=0),
] + [Column(12 + i, f"goods_{i}", ref="Goods.id") for i in range(6)] + [
    Column(18, "sort_order"), Column(19, "buy_type", lo=1, hi=6), Column(21, "cost_type", lo=0, hi=6), Column(22, "cost", lo=0),
    Column(23, "add_reward_type", lo=0, hi=2), Column(24, "is_rebuy_able", "flag"), Column(25, "rebuy_cooltime", lo=0),
    Column(26, "daily_buy_count", lo=0), Column(27, "icon_image", "text"), Column(28, "open_stage_num", lo=0),
    Column(30, "open_tooltip_id", ref="text"), Column(31, "first_ads_id", "text"), Column(32, "second_ads_id", "text"),
    Column(34, "third_ads_id", "text"), Column(35, "appear_shop_id", ref="Shop.id"), Column(36, "disappear_shop_id", ref="Shop.id"),
]
GOODS_COLUMNS = [Column(0, "id"), Column(1, "type", lo=1, hi=13), Column(2, "label", "text"), Column(3, "descid", ref="text"),
                 Column(4, "goodsType", lo=0, hi=6), Column(5, "goodsItemId", ref="Item.id"), Column(6, "goodsNum", "int64", lo=0),
                 Column(7, "iconImage", "text")]
SHOP_TYPE = {"Auto": 1, "Package": 2, "Normal": 3, "Sweep": 4, "Ad": 5, "Costume": 6}
PACKAGE = {"Single": 0, "Limited": 1, "Equipment": 2, "Growth": 3, "Daily": 4, "Artifact": 5, "Ad": 6, "Costume": 7}
BUY = {"Cash": 1, "LeaderFirst": 2, "Money": 3, "Ads": 4, "Free": 5, "DailyFree": 6}


class ShopBuilder:
    def __init__(self, ctx, items):
        self.ctx, self.items = ctx, items
        self.src = ctx.source("shop")
        self.shop = ctx.add_table(Table("Shop", 158, SHOP_COLUMNS))
        self.goods = ctx.add_table(Table("Goods", 401, GOODS_COLUMNS))
        self.sort = 0

    def good(self, kind, value):
        gid = 900001 + len(self.goods.rows)
        if kind in MONEY:
            money = kind.lower()
            desc = self.ctx.shared_text("goods", f"goods.money.{money}", self.ctx.part(f"money.{money}"))
            self.goods.add(id=gid, type=GOODS_TYPE["Money"], label=kind, descid=desc, goodsType=MONEY[kind], goodsNum=value,
                           iconImage=self.ctx.asset("sprites", f"icon_{'divine_water' if kind == 'Divine' else money}"))
        elif kind == "Item":
            item = self.items.by_id[value]
            self.goods.add(id=gid, type=GOODS_TYPE["Item"], label="item", descid=item["nameid"], goodsItemId=value, goodsNum=1,
                           iconImage=item.get("iconName") or item["imageName"])
        else:
            desc = self.ctx.shared_text("goods", f"goods.{kind}", self.ctx.template(f"goods.{kind}"))
            self.goods.add(id=gid, type=GOODS_TYPE[kind], label=kind, descid=desc, goodsNum=value,
                           iconImage=self.ctx.asset("sprites", f"icon_goods_{kind.lower()}"))
        return gid

    def offer(self, offer_id, shop_type, package, name, desc, goods, buy, cost_type="None", cost=0, rebuy=0, minutes=0,
              daily=0, icon="", leader=0, gain=(0, 0, 0, 0), open_stage=0, tooltip=0, sort=None, ads=("", "", "")):
        if len(goods) > 6:
            raise ContentError(f"Shop id {offer_id}: an offer holds at most 6 goods")
        if buy == "Cash" and not (daily or not rebuy):
            raise ContentError(f"Shop id {offer_id} column buy_type: an offer for real money must be one-time or limited per day")
        self.sort += 1
        ids = [self.good(k, v) for k, v in goods]
        return self.shop.add(id=offer_id, shop_type=SHOP_TYPE[shop_type], package_type=PACKAGE[package], is_package_leader=leader,
                             label=name["US"], nameid=self.ctx.text("shop", name, f"shop {offer_id}"),
                             descid=self.ctx.text("shop", desc, f"shop {offer_id} description"), gain_type=gain[0],
                             gain_item_id=gain[1], gain_character_type=gain[2], gain_level=gain[3],
                             **{f"goods_{i}": g for i, g in enumerate(ids)}, sort_order=self.sort if sort is None else sort,
                             buy_type=BUY[buy], cost_type=MONEY[cost_type], cost=cost, is_rebuy_able=rebuy,
                             rebuy_cooltime=minutes, daily_buy_count=daily, icon_image=self.ctx.asset("sprites", icon),
                             open_stage_num=open_stage, open_tooltip_id=tooltip, first_ads_id=ads[0], second_ads_id=ads[1],
                             third_ads_id=ads[2])

    def t(self, key, **fill):
        return self.ctx.template(key).fill(**fill)

    def build(self):
        s = self.src
        for n, b in enumerate(s["boosts"]):
            if b["minutes"] >= 60:
                raise ContentError(f"Shop boost {b['key']} column rebuy_cooltime: a boost lasts under an hour")
            tip = self.ctx.text("tooltip", self.t("tooltip.open_stage", n=str(b["open_stage"])), f"boost {b['key']} lock")
            self.offer(10001 + n, "Auto", "Single", self.ctx.part(f"boost.{b['key']}"), self.t(f"boost_desc.{b['key']}"),
                       b["goods"], "Money", "Ruby", b["cost"], rebuy=1, minutes=b["minutes"], icon=f"icon_boost_{b['key']}",
                       open_stage=b["open_stage"], tooltip=tip, ads=(f"boost_{b['key']}", "", "forge"))
        for dungeon_id, cost in s["sweeps"]:
            self.offer(40000 + dungeon_id, "Sweep", "Single", self.t("shop.sweep"), self.t("shop.sweep_desc"), [["DungeonSweep", 1]],
                       "DailyFree", "Ruby", cost, rebuy=1, icon="icon_goods_dungeonsweep")
        n = 0
        for money in ("Gold", "Ruby", "Crystal", "Jelly", "Medal", "Divine"):
            spec = s["single"][money]
            for size, amount in enumerate(spec["amount"]):
                n += 1
                name = self.t(f"shop.pack.{money.lower()}")
                if spec.get("cash"):
                    self.offer(20000 + n, "Normal", "Single", name, self.t("shop.cash_desc"), [[money, amount]], "Cash",
                               rebuy=1, daily=1, icon=f"shop_{money.lower()}_{size + 1}")
                else:
                    self.offer(20000 + n, "Normal", "Single", name, self.t("shop.single_desc"), [[money, amount]], "Money",
                               "Ruby", spec["price"][size], rebuy=1, daily=spec["daily"], icon=f"shop_{money.lower()}_{size + 1}")
        for n, (kind, amount, daily, minutes) in enumerate(s["ads"]):
            name = self.t("shop.ad_boost") if kind == "BoostExp" else self.t(f"shop.pack.{kind.lower()}")
            self.offer(30001 + n, "Ad", "Ad", name, self.t("shop.ad_desc"), [[kind, amount]], "Ads", rebuy=1, minutes=minutes,
                       daily=daily, icon=f"shop_ad_{kind.lower()}", ads=("shop_video", "", "shop"))
        for n, (kind, cost) in enumerate(s["permanent"]):
            self.offer(30101 + n, "Ad", "Ad", self.ctx.part(f"perm.{kind}"), self.t(f"perm_desc.{kind}"), [[kind, 1]], "Money",
                       "Ruby", cost, icon=f"icon_goods_{kind.lower()}")
        for n, item_id in enumerate(range(172001, 172010)):
            item = self.items.by_id[item_id]
            self.offer(50001 + n, "Costume", "Costume", self.ctx.texts.by_id[item["nameid"]], self.t("shop.costume_desc"),
                       [["Item", item_id]], "Money", "Medal", item["BuyCost"], icon=item["iconName"])
        self.build_packages()
        return self

    def build_packages(self):
        s = self.src
        for n, (stage, cost, goods) in enumerate(s["limited"]):
            name = self.t("shop.limited", n=str(n + 1)) if stage else self.ctx.part(f"starter.{n + 1}")
            extra = {0: [["Jelly", 300]], 1: [["Crystal", 800]], 2: [["Medal", 800]]}.get(n, [])
            if stage:
                tip = self.ctx.text("tooltip", self.t("tooltip.open_stage", n=str(stage)), f"limited {n + 1} lock")
                self.offer(60001 + n, "Package", "Limited", name, self.t("shop.limited_desc"), goods, "Money", "Ruby", cost,
                           icon=f"shop_limited_{n % 4 + 1}", open_stage=stage, tooltip=tip)
            else:
                self.offer(60001 + n, "Package", "Limited", name, self.t("shop.starter_desc"), goods + extra, "Cash",
                           icon=f"shop_starter_{n + 1}")
        eq = s["equipment"]
        self.offer(61001, "Package", "Equipment", self.ctx.part("pack.equipment"), self.t("shop.pack_leader_desc"), eq["goods"],
                   "Money", "Ruby", eq["cost"], leader=1, icon="shop_pack_equipment", sort=1)
        n = 0
        for cat in (101, 102, 103, 111, 112, 113):
            for chain in (0, 1):
                for level in eq["level"]:
                    n += 1
                    item = self.items.by_id[cat * 1000 + chain * 100 + 1]
                    name = self.t("shop.item_goal", item=self.ctx.texts.by_id[item["nameid"]])
                    self.offer(61001 + n, "Package", "Equipment", name, self.t("shop.follower_desc"), eq["goods"], "LeaderFirst",
                               gain=(1, item["id"], 0, level), icon=item.get("iconName") or item["imageName"], sort=1 + n)
        gr = s["growth"]
        self.offer(62001, "Package", "Growth", self.ctx.part("pack.growth"), self.t("shop.pack_leader_desc"), gr["leader"],
                   "Money", "Ruby", gr["cost"], leader=1, icon="shop_pack_growth", sort=1)
        for n, level in enumerate(gr["levels"]):
            self.offer(62002 + n, "Package", "Growth", self.t("shop.level_goal"), self.t("shop.follower_desc"),
                       [[k, v * (1 + n // 4)] for k, v in gr["goods"]], "LeaderFirst", gain=(2, 0, 1, level),
                       icon="Icon_Package_Grow_More", sort=2 + n)
        da = s["daily"]
        self.offer(63001, "Package", "Daily", self.ctx.part("pack.daily"), self.t("shop.pack_leader_desc"), da["goods"], "Money",
                   "Ruby", da["cost"], leader=1, icon="shop_pack_daily", sort=1)
        for day in range(2, 8):
            self.offer(63000 + day, "Package", "Daily", self.t("shop.day", n=str(day)), self.t("shop.follower_desc"),
                       [[k, v * day // 2] for k, v in da["goods"]], "LeaderFirst", gain=(3, 0, 0, 0),
                       icon="Icon_Package_Daily_More", sort=day)
        ar = s["artifact"]
        self.offer(64001, "Package", "Artifact", self.ctx.part("pack.artifact"), self.t("shop.pack_leader_desc"), ar["goods"],
                   "Money", "Ruby", ar["cost"], leader=1, icon="shop_pack_artifact", sort=1)
        n = 0
        for item_id in (131001, 131011, 131021):
            item = self.items.by_id[item_id]
            for level in ar["levels"]:
                n += 1
                name = self.t("shop.item_goal", item=self.ctx.texts.by_id[item["nameid"]])
                self.offer(64001 + n, "Package", "Artifact", name, self.t("shop.follower_desc"), ar["goods"], "LeaderFirst",
                           gain=(1, item_id, 0, level), icon=item["imageName"], sort=1 + n)
