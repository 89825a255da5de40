#!/usr/bin/env bash
# The online services driven by touches against a loopback game server: a coupon is redeemed, a newer version stops
# the game at the title, a cloud save survives a wipe and comes back through its preview, another player's sign-in on
# this device is asked about, and a video offer pays for a video watched to the end and not for one closed early.
# The battle goes on paying gold and rubies meanwhile, so the amounts checked exactly are in holy water, which
# nothing pays while the player only looks on.
# Usage: online_flows.sh PLAYTEST TEST_SERVER_PY [SHOT_FOLDER]
set -u
playtest=$1 server_py=$2 shots=${3:-}
work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -z "${KEEP:-}" ] && rm -rf "$work" || echo "kept $work"
}
trap cleanup EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
ok() { echo "ok   $*"; }
b64() { printf '%s' "$1" | base64 -w0; }
shot() { [ -n "$shots" ] && echo "shot $shots/$1.png"; }

# The game server: its answers are rewritten between the flows.
: >"$work/requests.log"
echo '{}' >"$work/routes.json"
coproc SERVER { /usr/bin/python3 "$server_py" "$work/routes.json" "$work/requests.log"; }
server_pid=$SERVER_PID
read -r port <&"${SERVER[0]}" || { echo "FAIL the test server did not start"; exit 1; }
url="http://127.0.0.1:$port"

ok_reply() { printf '{"result": 1, "msg": "%s"}' "$(b64 "$1")"; }
routes() {  # app version, coupon items
    local mail version coupon
    mail=$(ok_reply "{\"URL\": \"$(b64 "$url/mail/")\"}")
    version=$(ok_reply "{\"APP_VERSION\": \"$(b64 "$1")\", \"LINK_URL\": \"$(b64 "https://store.example/kelvand")\"}")
    coupon=$(ok_reply "{\"items\": \"$2\"}")
    /usr/bin/python3 - "$work/routes.json" "$mail" "$version" "$coupon" <<'PY'
import json, sys
path, mail, version, coupon = sys.argv[1:]
login = json.dumps({"result": 1, "msg": __import__("base64").b64encode(b'{"_id": "17"}').decode()})
json.dump({"/ms": {"body": mail}, "/vr": {"body": version}, "/mail/login_user": {"body": login},
           "/mail/use_coupon": {"body": coupon}}, open(path, "w"))
PY
}
settings() {  # file, player id
    cat >"$1" <<JSON
{
    "plugin": {"MS": "$(b64 "$url/ms")", "VR": "$(b64 "$url/vr")", "SR": "desktop", "GK": "kelvand"},
    "gamesService": {"playerId": "$2", "playerName": "Smith"},
    "developerPanel": true
}
JSON
}
run() {  # name, data folder, settings, script; the script's output goes to $work/<name>.out
    local name=$1 data=$2 file=$3
    printf '%s\n' "$4" >"$work/$name.play"
    "$playtest" --data "$data" --settings "$file" "$work/$name.play" >"$work/$name.out" 2>"$work/$name.err"
}
# A stored value of the last save text a script printed (empty when the key is not stored).
value_of() {  # file, key
    /usr/bin/python3 -c 'import json,sys; print(json.loads(open(sys.argv[1]).read().splitlines()[-1]).get(sys.argv[2],""))' "$1" "$2"
}
# Whether two save texts hold the same keys with the same values (the order of the key list aside).
same_save() {  # file, file
    /usr/bin/python3 - "$1" "$2" <<'PY'
import json, sys
def read(path):
    save = json.loads(open(path, encoding="utf-8-sig").read().splitlines()[-1])
    save["AllKeys"] = sorted(save.get("AllKeys", "").split(","))
    return save
sys.exit(0 if read(sys.argv[1]) == read(sys.argv[2]) else 1)
PY
}

settings "$work/smith.json" "smith-1"
settings "$work/rival.json" "rival-2"

# A coupon: the code reaches the server and its two entries for one currency are both paid; the entry of a currency
# that does not exist is passed over.
routes "1.0.0" "kelvandrino_spring_6_1000,kelvandrino_spring_9_5,kelvandrino_spring_6_25"
if run coupon "$work/coupon" "$work/smith.json" "start
skip
tap Options
wait 1
tap Coupon
wait 1
tap Input
type SPRING-2027
tap Submit
wait 3
expect Coupon reward received!
$(shot coupon)
tap Receive
save"; then
    if grep '"path": "/mail/use_coupon"' "$work/requests.log" | grep -q "$(b64 SPRING-2027)"; then
        ok "coupon: sent and credited (holy water $(value_of "$work/coupon.out" Divine))"
    else
        fail "coupon: the code never reached the server"
    fi
    [ "$(value_of "$work/coupon.out" Divine)" = "1025" ] ||
        fail "coupon: holy water is $(value_of "$work/coupon.out" Divine), wanted 1025"
else
    fail "coupon: $(tail -3 "$work/coupon.err")"
fi

# A newer version: the title says so and goes no further.
routes "9.0.0" ""
# (The reply may take a while on a loaded machine; the message then stays, so a long first wait costs nothing.)
if run version "$work/version" "$work/smith.json" "wait 10
expect A new version is out. Please update to play.
$(shot version)
tap 320,700
wait 2
expect A new version is out. Please update to play."; then
    ok "version: stopped at the title"
else
    fail "version: $(tail -3 "$work/version.err")"
fi
routes "1.0.0" ""

# A cloud save, a wipe, and the save back through the preview: the restored store is the saved game to the letter, and
# the next start plays on from it.
cloud="$work/cloud"
cloud_file="$cloud/services/games/smith-1/GameSaveFile"
if run saved "$cloud" "$work/smith.json" "start
skip
tap Options
wait 1
tap Cheat
wait 1
tap CheatDivine
back
tap Options
wait 1
tap Save
wait 1
tap Ok
wait 2
expect Saved.
tap Ok
save"; then
    before=$(value_of "$work/saved.out" Divine)
    [ "$before" = "1000000000" ] || fail "cloud: the cheat left holy water at $before"
    [ "$(value_of "$cloud_file" Divine)" = "$before" ] ||
        fail "cloud: the saved game holds holy water $(value_of "$cloud_file" Divine), the game $before"
    rm -f "$cloud"/preferences*.db
    if run restored "$cloud" "$work/smith.json" "start
skip
wait 2
$(shot preview)
tap Submit
expect Save loaded. The game will restart.
save
tap Ok" && run after "$cloud" "$work/smith.json" "start
skip
save"; then
        same_save "$work/restored.out" "$cloud_file" || fail "cloud: the restored store differs from the saved game"
        after=$(value_of "$work/after.out" Divine)
        if [ "$after" = "$before" ] && [ "$(value_of "$work/after.out" InitUserID)" = "smith-1" ]; then
            ok "cloud: $before holy water saved, wiped and restored"
        else
            fail "cloud: restored holy water $after, saved $before"
        fi
    else
        fail "cloud: restore $(tail -3 "$work/restored.err" "$work/after.err" 2>/dev/null)"
    fi
else
    fail "cloud: save $(tail -3 "$work/saved.err")"
fi

# Another player on this device: asked, and "no" keeps the save as it was, still the first player's.
if run rival "$cloud" "$work/rival.json" "start
skip
expect This device holds another account's game. Continue with this account?
$(shot other_player)
tap Cancel
save"; then
    if [ "$(value_of "$work/rival.out" Divine)" = "$before" ] && [ "$(value_of "$work/rival.out" InitUserID)" = "smith-1" ]; then
        ok "other player: asked, and the save stayed"
    else
        fail "other player: holy water $(value_of "$work/rival.out" Divine), owner $(value_of "$work/rival.out" InitUserID)"
    fi
else
    fail "other player: $(tail -3 "$work/rival.err")"
fi

# "Yes" wipes this device's save; the cloud save of the other player stays for later.
if run wipe "$cloud" "$work/rival.json" "start
skip
tap Ok" && run fresh "$cloud" "$work/rival.json" "start
skip
save"; then
    if [ -z "$(value_of "$work/fresh.out" Divine)" ] && [ "$(value_of "$work/fresh.out" InitUserID)" = "rival-2" ]; then
        ok "other player: yes wiped the device"
    else
        fail "other player: after the wipe holy water $(value_of "$work/fresh.out" Divine)"
    fi
else
    fail "other player: wipe $(tail -3 "$work/wipe.err" "$work/fresh.err" 2>/dev/null)"
fi

# A video offer of the shop: a video closed early pays nothing and leaves the offer; one watched to the end pays it.
if run video "$work/video" "$work/smith.json" "start
skip
tap TabBar/Shop
wait 1
tap TabShop/Tab_광고
wait 1
tap ShopItem_30006/Row/Buy
wait 1
$(shot video)
tap AdCard/Close
wait 1
expect The purchase did not go through.
tap Ok
save
tap ShopItem_30006/Row/Buy
wait 6
expect Purchase complete!
save"; then
    closed=$(head -1 "$work/video.out" | /usr/bin/python3 -c 'import json,sys; print(json.loads(sys.stdin.read()).get("Divine", ""))')
    watched=$(value_of "$work/video.out" Divine)
    case "$closed" in "" | 0) [ "$watched" = "10" ] ;; *) false ;; esac &&
        ok "video: nothing for a closed video, 10 holy water for a watched one" ||
        fail "video: holy water $closed after the closed video, $watched after the watched one"
else
    fail "video: $(tail -3 "$work/video.err")"
fi

[ "$fails" -eq 0 ]
