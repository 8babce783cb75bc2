#!/usr/bin/env bash
# The hide box on a bare X server with real clicks and keys: a covered run
# at " 2" leaves five cards in the table's y row and no digit; a click on
# the card of minute 3 shows its 6 and nothing else; the down arrow lifts
# the next card in the order they were written.
set -euo pipefail
program="$1"
x_tools=()
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x 1280x800
start_app

# The colours of the y row's stage pixels right of the table's rule, one
# line per pixel, as "x y #RRGGBB".
row() {
  convert "$work/shot.png" -crop 945x29+63+387 +repage txt:- |
    awk -F'[ ,:]+' 'NR > 1 { print $1 + 55, $2 + 358, $0 }' | grep -o '^[0-9]* [0-9]* .*#[0-9A-F]\{6\}' |
    awk '{ print $1, $2, $NF }'
}
# How many pixels of the y row between x from and to have the colour.
count() { row | awk -v a="$1" -v b="$2" -v c="$3" '$1 >= a && $1 < b && $3 == c' | wc -l; }

click 280 468   # 表
click 444 436   # かくす
click 190 456   # スタート
wait_run_end east
orange="#FFC070"
for k in 0 1 2 3 4; do
  n="$(count $((480 + 100 * k)) $((525 + 100 * k)) "$orange")"
  if ((n < 200)); then echo "FAIL: no card at minute $k ($n pixels)"; fail=1; else echo "ok: card at minute $k"; fi
done
# Off the cards the row is white: no digit shows.
check "no ink beside the cards" "0" "$(row | awk '$3 != "#FFFFFF" && !($1 >= 480 && ($1 - 480) % 100 < 45)' | wc -l)"
before="$(row)"

lifted() { (($(count "$1" "$2" "$orange") == 0)); }
click 795 372   # the card of minute 3
wait_until "the card of minute 3 to lift" shows lifted 780 825
check "no card left at minute 3" "0" "$(count 780 825 "$orange")"
if (($(count 780 825 "#000000") < 20)); then echo "FAIL: no value at minute 3"; fail=1; else echo "ok: value at minute 3"; fi
check "nothing else changed" "" "$(diff <(echo "$before") <(row) | grep '^[<>]' | awk '$2 < 780 || $2 >= 825' || true)"

xdotool key Down
wait_until "the key to lift minute 0's card" shows lifted 480 525
check "the key lifts minute 0 first" "0" "$(count 480 525 "$orange")"
if (($(count 580 625 "$orange") < 200)); then echo "FAIL: minute 1 lifted too"; fail=1; else echo "ok: minute 1 still covered"; fi

click 944 456   # 終了
wait "$app" || true
app=""
exit "$fail"
