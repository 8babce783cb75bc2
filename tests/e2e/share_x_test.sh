#!/usr/bin/env bash
# 共有 in a window that serves the page, on a bare X server: the program
# started with --serve and a setup, a real click on 共有 shows the served
# address with the setup as the window then holds it, the code on the screen
# reads as that link, the server answers it, and Esc closes the view.
set -euo pipefail
program="$1"
x_tools=(zbarimg curl)
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x 1280x800
start_app --serve --host 127.0.0.1 --port 0 --setup 'lesson=inverse&distance=-12&hide&fix=lesson'
address="$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$work/out" | head -1 || true)"
[[ -n "$address" ]] || { echo "FAIL: no served address"; cat "$work/out"; exit 1; }

click 552 92    # 共有
sleep 0.5
shot
link="${address}#lesson=inverse&direction=east&speed=1&distance=-12&hide&fix=lesson"
check "the code reads as the served link" "$link" "$(zbarimg --raw -q --nodbus "$work/shot.png" || true)"
check "the server answers the link" "200" "$(curl -s -o /dev/null -w '%{http_code}' "$link")"

xdotool key Escape
sleep 0.3
shot
check "Esc closes the view" "" "$(zbarimg --raw -q --nodbus "$work/shot.png" 2>/dev/null || true)"

click 944 456   # 終了
wait "$app" || true
app=""
exit "$fail"
