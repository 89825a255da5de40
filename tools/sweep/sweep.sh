#!/usr/bin/env bash
# Walks the scripted player through every tab, page and popup of the game, for one language and one screen size,
# writing a screenshot of each and the lint findings of each screen.
#
#   tools/sweep/sweep.sh [--lang KR|JP|US|CN|TW] [--size WxH] [--out DIR] [--only GROUP] [--lint-only] [--parallel]
#
# Screenshots go to DIR/<group>_<nn>_<name>.png; DIR/lint.txt lists every finding by screen, and the exit status is 1
# when any screen has one or any group stopped early (its script names the step that failed). --lint-only takes no
# screenshots; --parallel plays the groups at once.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lang=US size=640x1138 out="" only="" shots=1 parallel=0
# Popups grow open in a quarter of a second; a screenshot waits for the last sparkle, the lint only for the layout.
settle=0.8
while [ $# -gt 0 ]; do
    case $1 in
        --lang) lang=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --lint-only) shots=0 settle=0.4; shift ;;
        --parallel) parallel=1; shift ;;
        *) echo "usage: $0 [--lang CODE] [--size WxH] [--out DIR] [--only GROUP] [--lint-only] [--parallel]" >&2; exit 2 ;;
    esac
done
playtest=${PLAYTEST:-$root/build/playtest}
[ -n "$out" ] || out=$(mktemp -d)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/tests/play/late_game_save.py" "$work/late.json"
: >"$out/lint.txt"
status=0
pids=()

# Each group is a script of steps; `screen NAME` lets the popups finish opening, takes the shot and lints the screen.
run_group() {
    local group=$1 save=$2
    [ -z "$only" ] || [ "$only" = "$group" ] || return 0
    local n=0 script="$work/$group.txt"
    : >"$script"
    while IFS= read -r line; do
        if [[ $line == screen\ * ]]; then
            n=$((n + 1))
            local name
            name=$(printf '%s_%02d_%s' "$group" "$n" "${line#screen }")
            printf 'wait %s\n' "$settle" >>"$script"
            [ "$shots" = 0 ] || printf 'shot %s/%s.png\n' "$out" "$name" >>"$script"
            printf '# screen %s\nlint report\n' "$name" >>"$script"
        else
            printf '%s\n' "$line" >>"$script"
        fi
    done
    if [ "$parallel" = 1 ]; then
        play_group "$group" "$save" &
        pids+=($!)
    else
        play_group "$group" "$save" || status=1
    fi
}

# Plays one group's script and files its findings under DIR/<group>.lint; fails on any.
play_group() {
    local group=$1 save=$2 script="$work/$1.txt" report="$work/$1.lint" bad=0
    : >"$report"
    local args=(--lang "$lang" --size "$size")
    [ "$save" = late ] && args+=(--save "$work/late.json")
    if ! "$playtest" "${args[@]}" "$script" >"$work/$group.out" 2>"$work/$group.err"; then
        echo "$group: stopped: $(head -c 600 "$work/$group.err")" >>"$report"
        bad=1
    fi
    # Pairs each lint line with the screen it was taken on.
    /usr/bin/python3 - "$script" "$work/$group.out" "$report" <<'PY' || bad=1
import json, sys
script, out, report = sys.argv[1:]
screens = [l.split(" ", 2)[2].strip() for l in open(script) if l.startswith("# screen ")]
found = [json.loads(l)["lint"] for l in open(out) if l.startswith('{"lint"')]
bad = False
with open(report, "a") as r:
    for screen, problems in zip(screens, found):
        for p in problems:
            r.write(f"{screen}: {p}\n")
            bad = True
sys.exit(1 if bad else 0)
PY
    return $bad
}

# A new player's town: the forge, the stage picker, the automation, the inventory, the options and the currencies.
run_group town new <<'S'
start
skip
wait 1
screen forge
tap SideViewHUD/StageBanner
screen stage_picker
back
tap Town/Tabs/TabReinforce/Boosts/AutoSkill
screen automation
back
tap Town/Tabs/TabReinforce/Bottom/InfoItem/Icon/Icon
screen inventory
back
tap Options
screen options
tap Panel_Option/Body/Coupon
screen coupon
back
tap Panel_Option/Body/Credit
screen credits
back
back
tap CurrencyBar/gold
screen currencies
back
S

# Far into the game: every tab and its pages.
run_group tabs late <<'S'
start
skip
wait 1
screen forge
tap TabBar/Skill
screen skill_hero
tap TabSkill/Tab_대장장이
screen skill_smith
tap TabSkill/Tab_정령
screen skill_spirit
tap TabBar/Artifact
screen artifact_normal
tap TabArtifact/Tab_고급
screen artifact_rare
tap TabBar/Character
screen character_hero
tap TabCharacter/Tab_대장장이
screen character_smith
tap TabCharacter/Tab_정령
screen character_spirit
tap TabBar/Dungeon
screen dungeons
tap TabBar/Shop
screen shop_limited
tap Package/Tab_장비
screen shop_gear
tap Package/Tab_성장
screen shop_growth
tap Package/Tab_데일리
screen shop_daily
tap Package/Tab_아티팩트
screen shop_artifact
tap TabShop/Tab_일반
screen shop_single
tap TabShop/Tab_광고
screen shop_video
tap TabShop/Tab_코스튬
screen shop_outfits
tap TabBar/Achieve
screen missions
tap TabBar/Delivery
screen orders
tap Tab_제작
screen crafting
S

# Far into the game: the gear, the hero, the spirit and the runes.
run_group hero late <<'S'
start
skip
wait 1
tap Town/Tabs/TabReinforce/Bottom/InfoItem/Icon/Icon
screen inventory_weapons
tap Panel_Inven/Body/Contents/Shield
screen inventory_shields
tap Panel_Inven/Body/Contents/Ring
screen inventory_rings
tap Panel_Inven/Body/Contents/Aura
screen inventory_auras
tap Panel_Inven/Body/Contents/Costume
screen inventory_outfits
tap Panel_Inven/Body/Contents/Rune
screen inventory_runes
back
tap Town/Tabs/TabReinforce/Bottom/InfoItem/Icon/Icon
tap Panel_Inven/Body/Contents/Preview/Grades
screen grades
back
tap Panel_Inven/Body/Contents/Preview/Licence
screen collection
back
tapif Panel_Inven/Close
tap TabBar/Character
tap Character/Slot_1
screen hero_slot
back
tap Character/Evolve
screen evolution
back
tap Character/PageRight
screen hero_runes
tap Character/Slot_1
screen rune_bag
tap Slots/000
screen rune_detail
tap Panel_InvenRune/Body/Contents/Enchant
screen rune_enchant
back
tap Slots/002
tap Panel_InvenRune/Body/Contents/Sell
screen rune_sell
back
back
tap TabCharacter/Tab_정령
tap Spirit/Dress
screen spirit_dress
back
S

# Far into the game: the dungeons' doors, and the blessing and the draws of the artifacts.
run_group dungeon late <<'S'
start
skip
wait 1
tap TabBar/Dungeon
tap DungeonItem1/Enter
screen dungeon_enter_1
back
tap DungeonItem2/Enter
screen dungeon_enter_2
back
tap DungeonItem3/Enter
screen dungeon_enter_3
back
tap DungeonItem4/Enter
screen dungeon_enter_4
back
tap TabBar/Artifact
tap GroupNormal/Divine/Stats
screen blessing
back
tap TabBar/Shop
tap ShopItem_60001/Row/Buy
screen purchase
S

# Far into the game: what hands things out and asks: the time-away reward, a rare draw, an evolution, leaving.
run_group rewards late <<'S'
start
skip
wait 1
away 7200
screen away_reward
tap Panel_AccessReward/Body/Normal
wait 1
tap TabBar/Artifact
tap TabArtifact/Tab_고급
tap TabArtifact/GroupAdvanced/Draw/BuyAdvanced
screen rare_draw
tap Panel_ItemReward/Body/Normal
tap TabBar/Character
tap Character/Evolve
tap Panel_Evolution/Body/Main/Evolve
screen evolved
back
tap TabBar/Forge
back
screen leave
tap Panel_Message/Body/Cancel
S

for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for group in town tabs hero dungeon rewards; do
    [ -f "$work/$group.lint" ] && cat "$work/$group.lint" >>"$out/lint.txt"
done
exit $status
