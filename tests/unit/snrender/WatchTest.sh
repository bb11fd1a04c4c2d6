#!/usr/bin/env bash
# snrender --watch renders at the start and again once a file it uses changes.
#   WatchTest.sh SNRENDER [EMULATOR]
set -euo pipefail
snrender=$1
emulator=${2:-}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# The watched tree is the application's folder; the log and the pictures stay outside it, or
# their own writes would count as changes.
app=$work/app
mkdir -p "$app/views"
printf '<Application id="watched"/>\n' > "$app/app.xml"
printf '<View size="4,4"/>\n' > "$app/views/view.xml"

# Waits (a generous while: a cold Wine prefix is slow) until the log shows the render.
wait_for_render() {
  for _ in $(seq 1200); do
    grep -q "render $1 " "$work/log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no render $1:"; cat "$work/log"; return 1
}

$emulator "$snrender" --watch --renders 2 --app "$app/app.xml" "$app/views/view.xml" \
  "$work/out.png" > "$work/log" 2>&1 &
pid=$!
wait_for_render 1
cp "$work/out.png" "$work/first.png"
printf '<View size="6,5"/>\n' > "$app/views/view.xml"
wait_for_render 2
wait "$pid"
pid=
grep -q "render 2 written" "$work/log"
if cmp -s "$work/first.png" "$work/out.png"; then
  echo "the picture did not change after the view changed"; exit 1
fi
echo "watch: rendered again after the change"
