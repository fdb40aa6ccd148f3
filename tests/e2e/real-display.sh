#!/usr/bin/env bash
# The clerk's flow on a real X server: Xvfb with openbox as the window manager, the real
# dispatcher-host loading the plug-in, synthetic keys and clicks from xdotool. Each step
# leaves a screenshot in SHOTS so that a person can look at what the clerk saw.
#   real-display.sh DISPATCHER_HOST SHOTS
set -uo pipefail
host=$1 shots=$2
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL $*"; shot "failure"; exit 1; }
step=0
shot() {
  step=$((step + 1))
  import -display "$DISPLAY" -window root "$shots/$(printf %02d "$step")-$1.png" 2>/dev/null
}
# Waits (at most 20 s) for a visible window whose title matches; prints its id.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
gone() {
  for _ in $(seq 100); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

db=e2e_display
admin="host=$EDP_PG_DIR dbname=postgres user=edp"
psql -X -q "$admin" -c "drop database if exists $db with (force)" -c "create database $db template erp_template" \
  >/dev/null || fail "cannot create the database"
"$host" --conninfo "host=$EDP_PG_DIR dbname=$db user=edp" --company 1 --language 1 \
  --param "DEFAULT COMPANY=1" >"$work/host.out" 2>"$work/host.err" &
host_pid=$!

report=$(window "Relatório Despachante") ; [ -n "$report" ] || fail "the report window did not open"
xdotool windowactivate --sync "$report"
shot "report-window"
echo "ok   the report window opens"

# F3 in the invoice box (its place in the window's client area).
xdotool mousemove --window "$report" 130 134 click 1
xdotool key F3
search=$(window "^Pesquisa") ; [ -n "$search" ] || fail "F3 did not open the search dialog"
shot "search-dialog"
echo "ok   F3 opens the search dialog"

# The default search, as typed: several invoices start with 2400.
xdotool type --delay 50 2400
xdotool key Return
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Mensagem' 2>/dev/null)" ] || fail "the default search ended in the error window"
[ -n "$(xdotool search --onlyvisible --name '^Pesquisa' 2>/dev/null)" ] || fail "the search dialog closed instead of listing several rows"
shot "search-list"
echo "ok   the default search lists the invoices"

# A click on the second row, then OK (Alt+O) chooses it.
xdotool mousemove --window "$search" 70 136 click 1
sleep 0.3
shot "second-row"
xdotool key alt+o
gone "^Pesquisa" || fail "OK did not choose the row"
shot "invoice-chosen"
echo "ok   the chosen invoice goes to the box"

# Visualiza (Alt+V), the last page, back, then closing the preview.
xdotool windowactivate --sync "$report"
xdotool key alt+v
preview=$(window "^Visualização") ; [ -n "$preview" ] || fail "Visualiza did not open the preview"
sleep 1
shot "preview"
xdotool key End
sleep 0.5
shot "preview-last-page"
xdotool key Escape
gone "^Visualização" || fail "Escape did not close the preview"
echo "ok   the preview opens, pages and closes"

# Sair (Alt+S) closes the report window; the host then returns with its own status.
xdotool windowactivate --sync "$report"
xdotool key alt+s
for _ in $(seq 100); do kill -0 "$host_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$host_pid" 2>/dev/null && fail "the host did not end after Sair"
wait "$host_pid"
rc=$?
shot "closed"
cat "$work/host.err"
[ "$rc" -eq 0 ] || fail "dispatcher-host exit status $rc"
echo "ok   dispatcher-host ended with status 0"
echo "screenshots in $shots"
