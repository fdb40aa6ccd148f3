#!/usr/bin/env bash
# dispatcher-host's command line: what it hands over and how it fails.
set -uo pipefail
host=$1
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
echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
