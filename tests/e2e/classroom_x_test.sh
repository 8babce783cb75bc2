#!/usr/bin/env bash
# The program as a class sees it on a bare X server: zoomed, in full
# screen, in a window made larger by hand, driven by keys alone, and on a
# high-density desktop. It reads the screen pixel by pixel.
set -euo pipefail
program="$1"
x_tools=(compare xrdb)
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

pixel() { # screen x y [shot]
  convert "$work/${3:-shot}.png" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgb/rgb/'
}
# How many pixels of a screen rectangle have a colour.
count() { # WxH+X+Y colour [shot]
  convert "$work/${3:-shot}.png" -crop "$1" +repage txt:- | grep -ci "$2" || true
}
# The screen pixel of a stage coordinate at a factor: floor(v * f + 0.5).
at() { awk -v v="$1" -v f="$2" 'BEGIN{printf "%d", int(v * f + 0.5)}'; }
# A click at stage pixel (x, y) of a stage shown at factor f from (left, top).
click_stage() { # x y f left top
  xdotool mousemove $(($4 + $(at "$1" "$3"))) $(($5 + $(at "$2" "$3"))) click 1
  sleep 0.15
}
board_run() { # f left top
  click_stage 238 92 "$1" "$2" "$3"
  xdotool key ctrl+a type "20"
  sleep 0.1
  for place in "280 444" "280 468" "368 444" "190 456"; do click_stage $place "$1" "$2" "$3"; done
  wait_run_end east "$1" "$2" "$3"
}
geometry_is() { [[ "$(geometry)" == "$1" ]]; }

echo "== zoomed to 2 and 1.5"
start_x 2400x1400
start_app --scale 2
check "window at twice the size" "8,29 2000x1018" "$(geometry)"
shot
check "track at its doubled rows" "rgb(128,0,0)" "$(pixel $((8 + 200)) $((29 + 383)))"
check "dot at Ａ" "rgb(0,0,0)" "$(pixel $((8 + 997)) $((29 + 385)))"
check "beam at start" "rgb(255,255,0)" "$(pixel $((8 + 80)) $((29 + 350)))"
check "exit panel" "rgb(128,64,64)" "$(pixel $((8 + 1900)) $((29 + 840)))"
board_run 2 8 29
for tick in 500 600 700 800 900; do
  check "tick at $tick, doubled" "rgb(0,0,0)" "$(pixel $((8 + 2 * tick)) $((29 + 2 * 212)))"
done
check "no yellow left after the run at 2" "0" "$(count 2000x1018+8+29 '#FFFF00')"
stop_app
start_app --scale 1.5
board_run 1.5 8 29
check "no yellow left after the run at 1.5" "0" "$(count 1500x764+8+29 '#FFFF00')"
stop_app
start_app
xdotool mousemove 400 300 key ctrl+plus
wait_until "the zoom to 125 %" geometry_is "8,29 1250x636"
check "Ctrl+plus zooms to 125 %" "8,29 1250x636" "$(geometry)"
stop_app
start_app
check "the zoom is remembered" "8,29 1250x636" "$(geometry)"
xdotool mousemove 400 300 key ctrl+0
wait_until "the zoom back to 100 %" geometry_is "8,29 1000x509"
check "Ctrl+0 goes back to 100 %" "8,29 1000x509" "$(geometry)"
stop_app

echo "== full screen on 1920 x 1080"
start_x 1920x1080
start_app
xdotool mousemove 400 300 key F11
wait_until "full screen" geometry_is "0,0 1920x1080"
check "F11 fills the screen" "0,0 1920x1080" "$(geometry)"
settled
shot
check "white margin above the stage" "rgb(255,255,255)" "$(pixel 960 50)"
check "exit panel at 1.92 from row 51" "rgb(128,64,64)" "$(pixel "$(at 950 1.92)" $((51 + $(at 420 1.92))))"
click_stage 280 444 1.92 0 51   # 数直線
axis_shown() { [[ "$(pixel "$(at 250 1.92)" $((51 + $(at 220 1.92))))" == "rgb(0,0,0)" ]]; }
wait_until "the axis" shows axis_shown
check "the click pressed 数直線: axis" "rgb(0,0,0)" "$(pixel "$(at 250 1.92)" $((51 + $(at 220 1.92))))"
xdotool key Escape
wait_until "the window back" geometry_is "8,29 1000x509"
check "Esc gives back the window" "8,29 1000x509" "$(geometry)"
stop_app
start_app --fullscreen
wait_until "full screen at start" geometry_is "0,0 1920x1080"
check "--fullscreen starts in full screen" "0,0 1920x1080" "$(geometry)"
stop_app

echo "== a window made larger by hand"
start_x 1280x800
start_app
xdotool windowsize "$window" 1250 750
wait_until "the larger window" geometry_is "8,29 1250x750"
check "larger by hand" "8,29 1250x750" "$(geometry)"
settled
click_stage 190 456 1 8 29   # スタート at " 2": the train runs out past 東
wait_run_end east
check "nothing beside the stage" "187500" "$(count 250x750+1008+29 '#FFFFFF')"
check "nothing below the stage (the parked train)" "241000" "$(count 1000x241+8+538 '#FFFFFF')"
check "nothing scaled" "rgb(128,64,64)" "$(pixel $((8 + 950)) $((29 + 420)))"
stop_app

echo "== a lesson by keys alone"
start_app
click_stage 280 444 1 8 29   # 数直線, so that the run can be stopped
# The beam's first pixel on stage row 175: where the front stands.
beam_start() { convert "$work/shot.png" -crop 1000x1+8+204 +repage txt:- | grep -m1 -i "#FFFF00" | cut -d, -f1 || true; }
front_past() { local x; x="$(beam_start)"; [[ -n $x ]] && ((x > $1)); }
on_a_whole_minute() { local x; x="$(beam_start)"; [[ -n $x ]] && (((x - 1) % 100 == 0)); }
front_at() { [[ "$(beam_start)" == "$1" ]]; }
at_start() { [[ "$(pixel $((8 + 40)) $((29 + 175)))" == "rgb(255,255,0)" ]]; }
xdotool key F5
wait_until "the front past Ａ" shows front_past 520
xdotool key b
wait_run_end east
stopped="$(beam_start)"
sleep 0.5
shot
check "B stopped the run" "$stopped" "$(beam_start)"
xdotool key Next   # Page Down
wait_until "Page Down's step" shows on_a_whole_minute
forward="$(beam_start)"
check "Page Down: the front on a whole minute" "0" "$(((forward - 1) % 100))"
xdotool key Prior  # Page Up
wait_until "Page Up's step" shows front_at "$((forward - 100))"
check "Page Up: a minute back" "$((forward - 100))" "$(beam_start)"
xdotool key Home
wait_until "Home's reset" shows at_start
settled
shot before
check "Home: the train back at its start" "rgb(255,255,0)" "$(pixel $((8 + 40)) $((29 + 175)) before)"
xdotool key Next
sleep 0.5
shot after
check "Page Down does nothing while 進む is disabled" "0" \
  "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)"
xdotool key ctrl+q
status=0
wait "$app" || status=$?
app=""
check "Ctrl+Q ends the program" "0" "$status"

echo "== high-density desktops look as at 96 dots per inch"
# The window after a click on the speed box's text and typing there. Its
# caret blinks: the window at 96 dots per inch is taken once the rest has
# settled, and each other one is taken until it shows the same, caret and
# all, or the patience runs out.
window_shot() { import -window root -crop 1000x509+8+29 +repage "$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
type_speed() {
  click_stage 238 92 1 8 29
  xdotool key ctrl+a type "15"
}
# No more than a caret's pixels change in half a second.
only_the_caret_blinks() {
  window_shot caret_a
  sleep 0.5
  window_shot caret_b
  awk -v n="$(differing caret_a caret_b)" 'BEGIN { exit !(n <= 60) }'
}
shows_as_at_96() { window_shot "$1" && [[ "$(differing dpi96 "$1")" == 0 ]]; }
start_x 1280x800
start_app
type_speed
wait_until "the typed speed" only_the_caret_blinks
window_shot dpi96
stop_app
for dpi in 120 144 192; do
  start_x 1280x800 "$dpi"
  start_app
  type_speed
  patience=30 wait_until "the window at $dpi dots per inch as at 96" shows_as_at_96 "dpi$dpi"
  stop_app
  check "Xft.dpi $dpi as at 96" "0" "$(differing dpi96 "dpi$dpi")"
done
start_x 1280x800
QT_SCALE_FACTOR=2 start_app
type_speed
patience=30 wait_until "the window at QT_SCALE_FACTOR=2 as without" shows_as_at_96 scaled
stop_app
check "QT_SCALE_FACTOR=2 as without" "0" "$(differing dpi96 scaled)"
exit "$fail"
