#!/usr/bin/env bash
# The window in full screen on a 1920 x 1080 screen, as a class sees it from
# the back, on a bare X server with real clicks and keys: the 反比例 lesson
# with its table and graph, read pixel by pixel. The graph's digits, the
# x axis's name and the captions 曲線 and 反比例 are at least as tall as the
# table's digits.
set -euo pipefail
program="$1"
x_tools=()
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x 1920x1080
start_app

click 692 473   # 反比例
click 280 468   # 表
click 772 456   # グラフ
click 780 479   # 曲線
sleep 0.3
xdotool mousemove 960 1070 key F11
for _ in $(seq 50); do [[ "$(geometry)" == "0,0 1920x1080" ]] && break; sleep 0.1; done
sleep 0.5
check "F11 fills the screen" "0,0 1920x1080" "$(geometry)"
import -window root "$work/full.png"

# The stage and the pane at the factor that fits their 1400 x 509 pixels,
# centred: the screen pixel of a stage or a pane coordinate.
factor="$(awk 'BEGIN{printf "%.10f", (1920 / 1400 < 1080 / 509) ? 1920 / 1400 : 1080 / 509}')"
top="$(awk -v f="$factor" 'BEGIN{printf "%d", int((1080 - 509 * f) / 2 + 0.5)}')"
at() { awk -v v="$1" -v f="$factor" 'BEGIN{printf "%d", int(v * f + 0.5)}'; }
pane_left=$(($(at 1000) + 1))
# The height of the dark pixels, text, in a box of stage or pane pixels.
ink_height() { # left top width height [pane]
  local x y w h
  x=$(($(at "$1") + ${5:-0}))
  y=$((top + $(at "$2")))
  w=$(at "$3")
  h=$(at "$4")
  convert "$work/full.png" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 40% -trim \
    -format "%h" info: 2>/dev/null
}
at_least() { # name height least
  if (($2 >= $3)); then echo "$1 at least as tall"; else echo "$1 is $2 pixels against $3"; fi
}

# The table's x row, printed 27 pixels high in bold: 6 at its column.
table=$(ink_height 926 308 40 38)
echo "the table's 6 is $table pixels high"
check "the table's digit is drawn" "yes" "$( ((table >= 25)) && echo yes || echo "no: $table")"
for region in "6 under the x axis:352 286 24 26" "12 at the top of the y axis:150 98 40 30" \
  "the x axis's name:250 312 150 32"; do
  name="${region%%:*}"
  read -r l t w h <<<"${region#*:}"
  height=$(ink_height "$l" "$t" "$w" "$h" "$pane_left")
  echo "$name: $height pixels"
  check "$name" "$name at least as tall" "$(at_least "$name" "$height" "$table")"
done
# The captions right of their marks.
for region in "曲線:774 466 50 26" "反比例:676 462 72 26"; do
  name="${region%%:*}"
  read -r l t w h <<<"${region#*:}"
  height=$(ink_height "$l" "$t" "$w" "$h")
  echo "$name: $height pixels"
  check "$name" "$name at least as tall" "$(at_least "$name" "$height" "$table")"
done
exit "$fail"
