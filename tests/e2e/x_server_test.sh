#!/usr/bin/env bash
# Drives the real program on a bare X server with real mouse clicks and
# reads its screen pixel by pixel: the window's place, the track, a board
# run's ticks, and 終了, also at the deepest nesting.
set -euo pipefail
program="$1"
x_tools=()
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x 1280x800
start_app


check "client area place and size" "8,29 1000x509" "$(geometry)"

shot
check "track" "rgb(128,0,0)" "$(pixel 100 192)"
check "dot at A over the track" "rgb(0,0,0)" "$(pixel 498 192)"
check "beam at the start" "rgb(255,255,0)" "$(pixel 40 175)"
check "panel behind the exit button" "rgb(128,64,64)" "$(pixel 950 420)"

# Speed 20 typed into the speed box, then the three boxes and start.
click 238 92
xdotool key ctrl+a type "20"
sleep 0.1
click 280 444   # 数直線
click 280 468   # 表
click 368 444   # 数値
click 190 456   # スタート
wait_run_end east
for tick in 500 600 700 800 900; do
  check "tick at $tick" "rgb(0,0,0)" "$(pixel "$tick" 212)"
done
check "no tick at the edge" "rgb(255,255,255)" "$(pixel 998 212)"
check "axis" "rgb(0,0,0)" "$(pixel 250 220)"
check "table rule" "rgb(0,0,0)" "$(pixel 250 350)"

# Stop a second, slower run after Ａ (5 km a minute: 4 ms a frame), then
# step forward: the front stands on the next whole minute, found from where
# the beam starts on row 175.
first_yellow() { convert "$work/shot.png" -crop 1000x1+8+204 +repage txt:- | grep -m1 -i "#FFFF00" | cut -d, -f1 || true; }
front_past() { local x; x="$(first_yellow)"; [[ -n $x ]] && ((x > $1)); }
on_a_whole_minute() { local x; x="$(first_yellow)"; [[ -n $x ]] && (((x - 1) % 100 == 0)); }
click 238 92
xdotool key ctrl+a type "5"
sleep 0.1
click 190 456   # スタート
wait_until "the front past Ａ" shows front_past 520
click 436 464   # ストップ
wait_run_end east
click 584 464   # 進む
wait_until "the step" shows on_a_whole_minute
first_yellow="$(first_yellow)"
if [[ -z "$first_yellow" ]]; then
  echo "FAIL: no beam after the step"; fail=1
else
  check "front on a whole minute after 進む" "0" "$(((first_yellow - 1) % 100))"
fi

# A class hammering 初期設定 at the slowest speed nests its handlers as deep
# as the program allows, where it holds the rest of their clicks; 終了 still
# ends it at once.
click 238 92
xdotool key ctrl+a type "0.01"
sleep 0.1
xdotool mousemove $((72 + 8)) $((440 + 29)) click --repeat 1500 --delay 1 1
click 944 456   # 終了
# Held with the clicks, 終了 would wait for all of them, hours at 0.01.
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_until "the program to end" ended
ended=ended
kill -0 "$app" 2>/dev/null && ended=running
check "終了 ends the program past 1500 quick clicks at 0.01" "ended" "$ended"
if [[ $ended == running ]]; then
  stop_app
  exit "$fail"
fi
status=0
wait "$app" || status=$?
app=""
check "exit status of 終了" "0" "$status"
exit "$fail"
