#!/usr/bin/env bash
# The 反比例 lesson on a bare X server with real mouse clicks and keys: the
# switch, Ｂ on the track, eastbound and westbound runs at 6 km a minute with
# their times in the table and their dots on the graph, and H back to 比例.
set -euo pipefail
program="$1"
x_tools=()
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x 1600x800
start_app

# Whether any pixel of the client rectangle is not white: "ink" or "blank".
ink() {
  local mean
  mean="$(convert "$work/shot.png" -crop "$3x$4+$(($1 + 8))+$(($2 + 29))" +repage -colorspace Gray -format "%[fx:minima]" info:)"
  if [[ "$mean" == "1" ]]; then echo blank; else echo ink; fi
}

shot
check "no Ｂ in 比例" "rgb(128,0,0)" "$(pixel 898 192)"
click 692 473   # 反比例
click 280 468   # 表
click 772 456   # グラフ
graph_shown() { [[ "$(geometry)" == "8,29 1400x509" && "$(pixel 898 192)" == "rgb(0,0,0)" ]]; }
wait_until "the switch and the graph pane" shows graph_shown
settled
shot
check "dot at Ｂ" "rgb(0,0,0)" "$(pixel 898 192)"
check "the graph pane beside the stage" "8,29 1400x509" "$(geometry)"
check "no time yet at x = 6" "blank" "$(ink 926 360 56 30)"

# 6 km a minute over 12 km: 200 pixels a minute, 5.5 s edge to edge.
click 238 92
xdotool key ctrl+a type "6"
sleep 0.1
click 190 456   # スタート
wait_run_end east
check "the time at x = 6" "ink" "$(ink 926 360 56 30)"
check "the dot (6, 2)" "rgb(255,0,0)" "$(pixel $((1000 + 196 + 6 * 28)) $((280 - 28)))"

click 97 476    # 西へ
west_at_start() { [[ "$(pixel 960 175)" == "rgb(255,255,0)" ]]; }
wait_until "the westbound train at its start" shows west_at_start
click 190 456   # スタート
wait_run_end west
check "the time at x = -6" "ink" "$(ink 62 360 56 30)"
check "the dot (-6, -2)" "rgb(255,0,0)" "$(pixel $((1000 + 196 - 6 * 28)) $((280 + 28)))"

xdotool key h
back_in_proportion() { [[ "$(pixel 898 192)" == "rgb(128,0,0)" ]]; }
wait_until "H to go back to 比例" shows back_in_proportion
settled
shot
check "H goes back to 比例, Ｂ gone" "rgb(128,0,0)" "$(pixel 898 192)"
check "the table starts afresh" "blank" "$(ink 62 360 56 30)"
exit "$fail"
