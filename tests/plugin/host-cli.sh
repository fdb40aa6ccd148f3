#!/usr/bin/env bash
# dispatcher-host's command line: what it hands over and how it fails.
set -uo pipefail
host=$1 report=$2
conninfo="host=$EDP_PG_DIR dbname=erp user=edp"
failures=0
expect() { # expect NAME STATUS PATTERN -- command...
  local name=$1 status=$2 pattern=$3; shift 4
  local out rc
  out=$("$@" 2>&1); rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -q -- "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $rc (wanted $status), output:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
expect "sync and release" 0 "after DBSync: session company=2 parameter rows left=0" -- \
  "$host" --conninfo "$conninfo" --company 2 --language 3 --param "DEFAULT COMPANY=2" --no-report
expect "missing conninfo" 2 "--conninfo is required" -- "$host" --no-report
expect "bad company" 2 "not a number for --company" -- "$host" --conninfo "$conninfo" --company abc
expect "bad param" 2 "NAME=VALUE" -- "$host" --conninfo "$conninfo" --param LANGUAGE
expect "unreachable database" 1 "cannot connect" -- "$host" --conninfo "host=/nonexistent dbname=x"
expect "missing plug-in" 1 "cannot load the plug-in" -- \
  "$host" --conninfo "$conninfo" --library /nonexistent/libexportdispatcher.so --no-report
# --help needs neither a database nor a display, and is no error.
for program in "$host" "$report"; do
  name=$(basename "$program")
  expect "$name --help without a display" 0 "usage: $name" -- env -u DISPLAY -u QT_QPA_PLATFORM "$program" --help
  expect "$name --help with a display" 0 "usage: $name" -- env DISPLAY=:0 QT_QPA_PLATFORM=xcb "$program" --help
done
# A missing invoice: a message naming company and number, status 3, no file.
out=$(mktemp -d)
expect "missing invoice" 3 "no invoice 99999 in company 1 (" -- \
  "$report" --conninfo "$conninfo" --company 1 --invoice 99999 --pdf "$out/none.pdf"
if [ -e "$out/none.pdf" ]; then echo "FAIL missing invoice wrote a file"; failures=$((failures + 1)); fi
expect "missing invoice, empty report asked for" 0 "pdf=" -- \
  "$report" --conninfo "$conninfo" --company 1 --invoice 99999 --pdf "$out/empty.pdf" --allow-empty
if [ ! -s "$out/empty.pdf" ]; then echo "FAIL --allow-empty wrote no PDF"; failures=$((failures + 1)); fi
expect "an invoice that exists" 0 "pdf=" -- \
  "$report" --conninfo "$conninfo" --company 1 --invoice 24001 --pdf "$out/24001.pdf"
# A normal run says nothing on stderr.
noise=$("$report" --conninfo "$conninfo" --company 1 --invoice 24001 --pdf "$out/quiet.pdf" 2>&1 >/dev/null)
if [ -n "$noise" ]; then echo "FAIL a normal run printed: $noise"; failures=$((failures + 1)); else echo "ok   no noise"; fi
rm -rf "$out"
echo "$failures failed"
[ "$failures" -eq 0 ]
