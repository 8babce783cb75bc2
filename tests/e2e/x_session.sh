# Sourced by the X server tests: a bare Xvfb of the test's own, the program
# on it, and small helpers to read the screen. The sourcing script sets
# program and lists the tools it needs in x_tools before sourcing this.
for tool in Xvfb xdotool convert xwininfo "${x_tools[@]}"; do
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
  sleep 0.6
}
stop_app() { if [[ -n "${app:-}" ]]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; app=""; fi; }

# The window's place and size on the screen: "X,Y WxH".
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x","y" "w"x"h}'
}
shot() { import -window root "$work/${1:-shot}.png"; }
# A window at the server's top left, as the bare server places it, has its
# client area at screen (8, 29): the pixel of the last shot at client
# (x, y), and a real click there.
pixel() {
  convert "$work/shot.png" -format "%[pixel:p{$(($1 + 8)),$(($2 + 29))}]" info: | sed 's/srgb/rgb/'
}
click() { xdotool mousemove $(($1 + 8)) $(($2 + 29)) click 1; sleep 0.15; }
