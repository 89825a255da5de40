"""Shop goods that are not plain currency: boosts, automations, permanent goods, dungeon sweep tickets and the
package offers (`package_<page>` and the two 'more' banners the growth and daily pages show)."""
import props
from colour import dark, light
from emblems import emblem
from style import ALERT, BRASS, BRASS_DARK, BRASS_LIGHT, INK, WHITE, WOOD, circle, group, icon, inked, path, rect, sparkle
from svg import Canvas, fmt


def corner(mark):
    return group(mark, transform="translate(13 13) scale(0.6)")


def auto_mark():
    """The circular arrows every automation carries."""
    d = "M-10,-2A10,10 0 0 1 8,-6M10,2A10,10 0 0 1 -8,6"
    return (circle(0, 0, 15, "#3aa8ff", width=2.4) + path(d, stroke=WHITE, width=3)
            + inked("M8,-12L10,-4L2,-5Z", WHITE, width=1.2) + inked("M-8,12L-10,4L-2,5Z", WHITE, width=1.2))


def ticket(number):
    body = (inked("M-20,-12H20V-4Q16,0 20,4V12H-20V4Q-16,0 -20,-4Z", "#ffd23e", width=2.6)
            + path("M-10,-12V12", stroke=BRASS_DARK, width=1.6, stroke_dasharray="3 3"))
    for i in range(number):
        body += emblem("gate", transform=f"translate({fmt(4 + (i - (number - 1) / 2) * 8)} 0) scale(0.22)")
    return body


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


def more_banner(mark):
    c = Canvas(120, 56, border=(24, 16, 24, 16))
    c.add(rect(2, 4, 116, 48, ALERT, rx=12, width=3), rect(7, 8, 106, 10, "#ff8a7c", rx=5, stroke=None, opacity=0.6))
    c.add(group(mark, transform="translate(28 29) scale(0.7)"))
    c.add(group(props.arrow_up(WHITE), transform="translate(94 29) rotate(90) scale(0.8)"))
    return c.svg()


GOODS = {
    "shop_auto_skill": lambda: emblem("book", transform="scale(0.9)") + corner(auto_mark()),
    "shop_boost_reinforce": lambda: group(props.hammer(), transform="rotate(-30)") + corner(emblem("bolt")),
    "shop_auto_wakeup": lambda: props.clock() + corner(auto_mark()),
    "shop_boost_exp": lambda: props.star("#7bff71", 16) + corner(props.arrow_up()),
    "shop_remove_ad": no_ads,
    "shop_auto_random_object": lambda: props.bag() + corner(auto_mark()),
    "shop_auto_lucky_box": lambda: chest() + corner(auto_mark()),
    "shop_auto_boost": lambda: group(props.hammer(), transform="rotate(-30)") + corner(auto_mark()),
    "shop_watch_ad": ad_screen,
    "package_limited": lambda: package("#ffd23e", "#c8303c") + corner(props.clock()),
    "package_growth": lambda: package("#5cbf3a", "#3a6ae8") + corner(props.arrow_up()),
    "package_daily": lambda: package("#ff9a40", "#7a3ac0") + corner(emblem("gold")),
    "package_equipment": lambda: package("#dbe6f0", "#5a4a6a") + corner(props.sword()),
    "package_artifact": lambda: package("#ffd23e", "#2e7a5a") + corner(emblem("artifact")),
    "package_costume": lambda: package("#ff6a9a", "#3aa8d0") + corner(emblem("helm")),
}


def sprites():
    out = {name: icon(Canvas(80, 80), draw(), design=52).svg() for name, draw in GOODS.items()}
    for n in (1, 2, 3):
        out[f"shop_sweep_{n}"] = icon(Canvas(80, 80), ticket(n), design=52).svg()
    out["Icon_Package_Daily_More"] = more_banner(package("#ff9a40", "#7a3ac0"))
    out["Icon_Package_Grow_More"] = more_banner(package("#5cbf3a", "#3a6ae8"))
    return out
