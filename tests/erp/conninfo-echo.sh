#!/usr/bin/env bash
# The host programs never echo a password from a malformed --conninfo (libpq's own parse
# errors quote pieces of the text).   conninfo-echo.sh DISPATCHER-HOST DISPATCHER-REPORT
set -uo pipefail
host=$1 report=$2
failures=0 count=0
for conninfo in "dbname=erp password=top secret" "postgresql://clerk:top%ZZsecret@localhost/erp" \
                "password='top secret"; do
  for command in "$host --no-report" "$report --company 1 --invoice 1 --pdf /dev/null"; do
    count=$((count + 1))
    out=$($command --conninfo "$conninfo" 2>&1)
    rc=$?
    if [ "$rc" -ne 1 ] || grep -q secret <<<"$out" || ! grep -q "malformed" <<<"$out"; then
      echo "FAIL ${command%% *} [$conninfo]: exit $rc, output:"; echo "$out"; failures=$((failures + 1))
    else
      echo "ok   ${command%% *} [$conninfo]"
    fi
  done
done
echo "$((count - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
