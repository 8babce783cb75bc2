# Sourced by the X server tests: a bare Xvfb of the test's own, the program
# on it, and small helpers to read the screen. The sourcing script sets
# program and lists the tools it needs in x_tools before sourcing this.
for tool in Xvfb xdotool convert compare import xwininfo "${x_tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/install-deps --test installs it)"
    exit 77
  fi
done
work="$(mktemp -d)"
trap 'kill ${app:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
# The zoom the program remembers goes to a folder of the test's own.
export XDG_CONFIG_HOME="$work/config"

fail=0
check() { # name expected actual
  if [[ "$2" != "$3" ]]; then echo "FAIL: $1: expected $2, got $3"; fail=1; else echo "ok: $1"; fi
}

# How long, in seconds, a test waits for the screen to show what it expects
# before it fails: long enough for a loaded machine of two cores. The tests
# wait for what they check and time nothing.
patience=120
# Runs the command until it succeeds; past the patience the named wait
# fails and the test goes on, so that the checks after it show the state.
wait_until() { # name command...
  local name="$1" end=$((SECONDS + patience))
  shift
  until "$@"; do
    if ((SECONDS >= end)); then
      echo "FAIL: waited $patience s for $name"
      fail=1
      return 0
    fi
    sleep 0.1
  done
}
# Takes a shot and runs the command on it: for wait_until.
shows() { shot && "$@"; }

start_x() { # WIDTHxHEIGHT [dots per inch]
  stop_x
  rm -f "$work/display"
  exec 3>"$work/display"
  # -noreset keeps the resources that xrdb sets after its own connection ends.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  if [[ -n "${2:-}" ]]; then echo "Xft.dpi: $2" | xrdb -merge; fi
}
stop_x() { if [[ -n "${xvfb:-}" ]]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; xvfb=""; fi; }

# The test suite runs offscreen; these tests need the X server.
start_app() { # program arguments
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/out" 2>&1 &
  app=$!
  window=""
  for _ in $(seq 400); do
    window="$(xdotool search --name '62 比例と反比例' 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.05
  done
  [[ -n "$window" ]] || { echo "FAIL: no window"; cat "$work/out"; exit 1; }
  # Drawn: the track shows, at any size.
  wait_until "the window's first frame" shows has_colour "#800000" 2000
  settled
}
stop_app() { if [[ -n "${app:-}" ]]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; app=""; fi; }

# The window's place and size on the screen: "X,Y WxH".
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x","y" "w"x"h}'
}
shot() { import -window root "$work/${1:-shot}.png"; }
# How many pixels of the last shot, or of a screen rectangle WxH+X+Y of it,
# have the colour.
colour_count() { # colour [rectangle]
  convert "$work/shot.png" ${2:+-crop "$2" +repage} -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
    -format "%[fx:round(mean*w*h)]" info:
}
has_colour() { (($(colour_count "$1") >= $2)); }
# Waits until two shots half a second apart are the same: what the last
# input asked for has been drawn.
settled() {
  local same
  same() {
    import -window root "$work/settle_a.png"
    sleep 0.5
    import -window root "$work/settle_b.png"
    [[ "$(compare -metric AE "$work/settle_a.png" "$work/settle_b.png" null: 2>&1 || true)" == 0 ]]
  }
  wait_until "the screen to settle" same
}
# Whether the lesson waits for a run: スタート's caption is black, not the
# grey of a disabled button, and the train has left its place at the start,
# where its beam showed; for a run eastbound or westbound, on a stage shown
# at a factor from a screen place (the window's client area by default).
run_ended() { # east|west [factor left top]
  local f="${2:-1}" left="${3:-8}" top="${4:-29}" beam_x=40
  [[ $1 == west ]] && beam_x=960
  local caption
  caption="$(convert "$work/shot.png" -crop "$(stage_box 166 446 53 21 "$f" "$left" "$top")" +repage \
    -colorspace Gray -format "%[fx:minima]" info:)"
  awk -v c="$caption" 'BEGIN { exit !(c < 0.3) }' || return 1
  [[ "$(convert "$work/shot.png" -format "%[pixel:p{$((left + $(stage_at "$beam_x" "$f"))),$((top + $(stage_at 175 "$f")))}]" \
    info:)" != *"255,255,0"* ]]
}
wait_run_end() {
  wait_until "the run to end" shows run_ended "$@"
  settled
  shot
}
# A stage coordinate's screen offset at a factor: floor(v * f + 0.5).
stage_at() { awk -v v="$1" -v f="$2" 'BEGIN{printf "%d", int(v * f + 0.5)}'; }
# A stage rectangle as a screen rectangle WxH+X+Y at a factor from a place.
stage_box() { # x y w h factor left top
  local x0 y0
  x0="$(stage_at "$1" "$5")"
  y0="$(stage_at "$2" "$5")"
  echo "$(($(stage_at $(($1 + $3)) "$5") - x0))x$(($(stage_at $(($2 + $4)) "$5") - y0))+$(($6 + x0))+$(($7 + y0))"
}
# A window at the server's top left, as the bare server places it, has its
# client area at screen (8, 29): the pixel of the last shot at client
# (x, y), and a real click there.
pixel() {
  convert "$work/shot.png" -format "%[pixel:p{$(($1 + 8)),$(($2 + 29))}]" info: | sed 's/srgb/rgb/'
}
click() { xdotool mousemove $(($1 + 8)) $(($2 + 29)) click 1; sleep 0.15; }
