#!/usr/bin/env bash
# hirei --serve and hirei_serve_page run as a teacher and scripts/web run
# them: the addresses printed, the page fetched back byte for byte with its
# types, a client that leaves mid-answer costing nothing and printing
# nothing, and one line with a non-zero status for every way they cannot
# start. Loopback only.
set -euo pipefail
hirei="$1"
serve_page="$2"
page="$(dirname "$hirei")/page"
if ! command -v curl >/dev/null; then
  echo "SKIP: curl is missing (scripts/install-deps --test installs it)"
  exit 77
fi
if [[ ! -f "$page/index.html" ]]; then
  echo "SKIP: this build has no page beside the program (HIREI_BUILD_PAGE is off)"
  exit 77
fi
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

fail=0
check() { # name expected actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"
    echo "  expected: $2"
    echo "  got:      $3"
    fail=1
  else
    echo "ok: $1"
  fi
}

# start NAME COMMAND...: runs it in the background until it has printed its
# last line of start-up, or ended.
start() {
  local name="$1"
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  pids+=($!)
  for _ in $(seq 400); do
    grep -qE 'stops' "$work/$name.out" 2>/dev/null && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || return 0
    sleep 0.05
  done
}
port_of() { grep -o 'http://127\.0\.0\.1:[0-9]*/' "$work/$1.out" | head -1 | sed 's/.*:\([0-9]*\)\//\1/'; }

echo "== hirei --help"
check "--help names --serve, --host and --port" "3" \
  "$("$hirei" --help | grep -cE '^  --(serve|host <ADDR>|port <N>) ')"

echo "== hirei --serve: the window and the page beside it"
start window "$hirei" --serve --host 127.0.0.1 --port 0
port="$(port_of window)"
check "what the window prints" \
  "$(printf 'Serving the page to this machine only, at:\n  http://127.0.0.1:%s/\nClosing the window stops serving.' "$port")" \
  "$(cat "$work/window.out")"
for file in index.html hirei.js hirei.wasm stage.css; do
  curl -sf "http://127.0.0.1:$port/$file" -o "$work/$file" || true
  cmp -s "$work/$file" "$page/$file" && same=same || same=differs
  check "$file as built beside the program" same "$same"
done
check "the page at /" "$(cat "$page/index.html")" "$(curl -sf "http://127.0.0.1:$port/")"
check "the WebAssembly's type" "application/wasm" \
  "$(curl -sf -o /dev/null -w '%{content_type}' "http://127.0.0.1:$port/hirei.wasm")"
check "a file outside the page" 404 \
  "$(curl -s -o /dev/null -w '%{http_code}' --path-as-is "http://127.0.0.1:$port/../../../../etc/passwd")"
# Clients that leave in the middle of an answer, or before it.
for _ in 1 2 3; do
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /hirei.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' >&3
  head -c 100 <&3 >/dev/null
  exec 3<&-
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  exec 3<&-
done
check "still serving after them" 200 "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/hirei.wasm")"
kill -0 "${pids[-1]}" 2>/dev/null && running=running || running=ended
check "the window still runs" running "$running"
check "nothing on standard error" "" "$(cat "$work/window.err")"
kill "${pids[-1]}"

echo "== hirei --serve on every network"
start every "$hirei" --serve --port 0
heading="$(head -1 "$work/every.out")"
[[ "$heading" == "Serving the page to the class. Pupils open:" ||
  "$heading" == "No network is connected: only this machine can open the page, at:" ]] && known=yes || known=no
check "the heading, for a network or none: $heading" yes "$known"
listed="$(grep -c '^  http://' "$work/every.out" || true)"
((listed >= 1)) && some=yes || some=no
check "at least one address listed" yes "$some"
if [[ "$heading" == Serving* ]]; then
  check "no loopback, link-local or container address" "" \
    "$(grep -E '^  http://(127\.|169\.254\.|172\.17\.|\[fe80)' "$work/every.out" || true)"
fi
every_port="$(grep -o ':[0-9]*/$' "$work/every.out" | head -1 | tr -d ':/')"
check "every network takes loopback too" 200 \
  "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$every_port/")"
kill "${pids[-1]}"

echo "== IPv6: one address, and every network with IPv4 too"
if grep -qs ' lo$' /proc/net/if_inet6; then
  start six "$serve_page" "$page" --host ::1 --port 0
  six="$(grep -o '\[::1\]:[0-9]*' "$work/six.out" | head -1 | sed 's/.*://')"
  check "::1 printed in brackets" "  http://[::1]:$six/" "$(sed -n 2p "$work/six.out")"
  check "served on ::1" 200 "$(curl -sg -o /dev/null -w '%{http_code}' "http://[::1]:$six/")"
  kill "${pids[-1]}"
  start both "$serve_page" "$page" --host :: --port 0
  both="$(grep -o ':[0-9]*/$' "$work/both.out" | head -1 | tr -d ':/')"
  check ":: takes IPv6" 200 "$(curl -sg -o /dev/null -w '%{http_code}' "http://[::1]:$both/")"
  check ":: takes IPv4 too" 200 "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$both/")"
  kill "${pids[-1]}"
else
  echo "skipped: no IPv6 loopback on this machine"
fi

echo "== one line and a non-zero status for each way it cannot start"
start busy "$serve_page" "$page" --host 127.0.0.1 --port 0
busy="$(port_of busy)"
mkdir -p "$work/elsewhere" "$work/empty"
cp "$hirei" "$work/elsewhere/hirei"
while IFS='|' read -r status words command; do
  read -ra argv <<<"$command"
  set +e
  (cd "$work" && "${argv[@]}" >"$work/run.out" 2>"$work/run.err")
  got=$?
  set -e
  check "$command: status" "$status" "$got"
  check "$command: one line naming the fault" "1 1" \
    "$(grep -cv '^usage:' "$work/run.err") $(grep -c -- "$words" "$work/run.err")"
  check "$command: nothing on standard output" "" "$(cat "$work/run.out")"
done <<EOF_CASES
2|--host takes an address of this machine, such as 192.168.1.20, or 0.0.0.0 for every network; not "0"|$hirei --serve --host 0
2|--port takes a number from 1 to 65535|$hirei --serve --port 70000
2|--host goes with --serve|$hirei --host 127.0.0.1
1|port $busy is in use on 127.0.0.1; pick another with --port|$hirei --serve --host 127.0.0.1 --port $busy
1|port $busy is in use on this machine|$hirei --serve --port $busy
1|198.51.100.7 is not an address of this machine|$hirei --serve --host 198.51.100.7
1|no page to serve: neither $work/elsewhere/page (a build with the page) nor $work/share/hirei/page|$work/elsewhere/hirei --serve --port 0
2|--port takes a number from 1 to 65535|$serve_page $page --port 70000
2|--port needs a value|$serve_page $page --port
2|names no folder to serve|$serve_page
1|no page to serve in $work/empty: it has no index.html|$serve_page $work/empty --port 0
1|is in use|$serve_page $page --port $busy
EOF_CASES
exit "$fail"
