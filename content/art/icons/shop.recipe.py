"""Shop goods that are not plain currency, under the names the shop tables use: boosts (`icon_boost_<key>`),
goods (`icon_goods_<type>`), video offers (`shop_ad_<reward>`), package offers (`shop_pack_<page>`,
`shop_limited_<n>`, `shop_starter_<n>`) and the two 'more' banners of the growth and daily pages."""

import props
from colour import dark, light
from emblems import emblem
from style import ALERT, BRASS, BRASS_DARK, BRASS_LIGHT, INK, WHITE, circle, group, icon, inked, path, rect, sparkle
from svg import Canvas

CURRENCY_EMBLEMS = {"gold": "gold", "ruby": "ruby", "crystal": "crystal", "jelly": "jelly", "medal": "medal",
                    "divine": "divine_water"}


def corner(mark):
    return group(mark, transform="translate(13 13) scale(0.6)")


def auto_mark():
    """The circular arrows every automation carries."""
    d = "M-10,-2A10,10 0 0 1 8,-6M10,2A10,10 0 0 1 -8,6"
    return (circle(0, 0, 15, "#3aa8ff", width=2.4) + path(d, stroke=WHITE, width=3)
            + inked("M8,-12L10,-4L2,-5Z", WHITE, width=1.2) + inked("M-8,12L-10,4L-2,5Z", WHITE, width=1.2))


def ticket():
    return (inked("M-20,-12H20V-4Q16,0 20,4V12H-20V4Q-16,0 -20,-4Z", "#ffd23e", width=2.6)
            + path("M-10,-12V12", stroke=BRASS_DARK, width=1.6, stroke_dasharray="3 3")
            + emblem("gate", transform="translate(5 0) scale(0.3)"))


def ad_screen():
    return (rect(-18, -13, 36, 26, "#2e2224", rx=5, width=2.6) + inked("M-5,-7L8,0L-5,7Z", WHITE, width=1.6))


def no_ads():
    return ad_screen() + path("M-20,-16L20,16", stroke=INK, width=7) + path("M-20,-16L20,16", stroke=ALERT, width=3.5)


def chest(lid="#c8303c"):
    return (inked("M-18,-4H18V16H-18Z", "#a8683a", width=2.6) + inked("M-18,-4Q-18,-18 0,-18Q18,-18 18,-4Z", lid,
                                                                     width=2.6)
            + path("M-18,2H18", stroke=BRASS, width=3) + inked("M-4,-2H4V6H-4Z", BRASS_LIGHT, width=1.8)
            + sparkle(14, -18, 4))


def package(ribbon, box="#7a3ac0"):
    return (inked("M-18,-6H18V18H-18Z", box, width=2.6) + inked("M-20,-14H20V-6H-20Z", light(box, 0.2), width=2.4)
            + path("M0,-14V18", stroke=ribbon, width=6) + path("M0,-14V18", stroke=dark(ribbon, 0.2), width=1.2)
            + inked("M0,-14Q-12,-26 -14,-16Q-10,-12 0,-14Q12,-26 14,-16Q10,-12 0,-14Z", ribbon, width=2))


def hammer():
    return group(props.hammer(), transform="rotate(-30)")


def more_banner(mark):
    c = Canvas(120, 56, border=(24, 16, 24, 16))
    c.add(rect(2, 4, 116, 48, ALERT, rx=12, width=3), rect(7, 8, 106, 10, "#ff8a7c", rx=5, stroke=None, opacity=0.6))
    c.add(group(mark, transform="translate(28 29) scale(0.7)"))
    c.add(group(props.arrow_up(WHITE), transform="translate(94 29) rotate(90) scale(0.8)"))
    return c.svg()


def coin_heap(emblem_name):
    return (emblem(emblem_name, transform="translate(-9 6) scale(0.75)")
            + emblem(emblem_name, transform="translate(9 6) scale(0.75)")
            + emblem(emblem_name, transform="translate(0 -8) scale(0.85)"))


BOOSTS = {
    "auto_skill": lambda: emblem("book", transform="scale(0.9)") + corner(auto_mark()),
    "boost_reinforce": lambda: hammer() + corner(emblem("bolt")),
    "auto_wakeup": lambda: props.clock() + corner(auto_mark()),
}
GOODS = {
    "autoskill": BOOSTS["auto_skill"],
    "boostreinforce": BOOSTS["boost_reinforce"],
    "autowakeup": BOOSTS["auto_wakeup"],
    "boostexp": lambda: props.star("#7bff71", 16) + corner(props.arrow_up()),
    "reinforceexp": lambda: hammer() + corner(props.star("#7bff71")),
    "reinforcespeed": lambda: group(props.hammer(), transform="rotate(-30) translate(6 0)") + props.speed_lines(-12, 8),
    "dungeonsweep": ticket,
    "removead": no_ads,
    "autorandomobject": lambda: props.bag() + corner(auto_mark()),
    "autoluckybox": lambda: chest() + corner(auto_mark()),
    "autoboost": lambda: hammer() + corner(auto_mark()),
}
PACKS = {
    "shop_pack_growth": lambda: package("#5cbf3a", "#3a6ae8") + corner(props.arrow_up()),
    "shop_pack_daily": lambda: package("#ff9a40", "#7a3ac0") + corner(emblem("gold")),
    "shop_pack_equipment": lambda: package("#dbe6f0", "#5a4a6a") + corner(props.sword()),
    "shop_pack_artifact": lambda: package("#ffd23e", "#2e7a5a") + corner(emblem("artifact")),
    # Limited offers climb from a small box to a royal chest; starter packs are wrapped gifts with a star.
    "shop_limited_1": lambda: package("#ffd23e", "#c8303c") + corner(props.clock()),
    "shop_limited_2": lambda: package("#ffd23e", "#8a1a6a") + corner(props.clock()),
    "shop_limited_3": lambda: chest("#7a3ac0") + corner(props.clock()),
    "shop_limited_4": lambda: chest("#e8a020") + emblem("crown", transform="translate(0 -22) scale(0.35)")
    + corner(props.clock()),
    "shop_starter_1": lambda: package("#5cbf3a", "#a8683a") + corner(props.star("#ffe478")),
    "shop_starter_2": lambda: package("#3aa8ff", "#a8683a") + corner(props.star("#ffe478")),
    "shop_starter_3": lambda: package("#ff6a9a", "#a8683a") + corner(props.star("#ffe478")),
}


def sprites():
    def draw(body):
        return icon(Canvas(80, 80), body, design=52).svg()
    out = {}
    for key, make in BOOSTS.items():
        out[f"icon_boost_{key}"] = draw(make())
    for key, make in GOODS.items():
        out[f"icon_goods_{key}"] = draw(make())
    for name, make in PACKS.items():
        out[name] = draw(make())
    for name, emb in CURRENCY_EMBLEMS.items():
        out[f"shop_ad_{name}"] = draw(coin_heap(emb) + corner(props.video_badge()))
    out["shop_ad_boostexp"] = draw(GOODS["boostexp"]() + group(props.video_badge(), transform="translate(-13 13) scale(0.6)"))
    out["Icon_Package_Daily_More"] = more_banner(package("#ff9a40", "#7a3ac0"))
    out["Icon_Package_Grow_More"] = more_banner(package("#5cbf3a", "#3a6ae8"))
    return out
