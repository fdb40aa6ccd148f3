#!/usr/bin/env bash
# Loads, syncs and releases the plug-in 100 times in one host process under valgrind:
# any definitely or indirectly lost block fails the test.
set -euo pipefail
valgrind=$1 host=$2
conninfo="host=$EDP_PG_DIR dbname=erp user=edp"
"$valgrind" --quiet --suppressions="$(dirname "$0")/exit-watch.supp" --leak-check=full --errors-for-leak-kinds=definite,indirect --error-exitcode=9 \
  --num-callers=30 "$host" --conninfo "$conninfo" --company 1 --language 2 \
  --param "DEFAULT COMPANY=1" --no-report --cycles 100
