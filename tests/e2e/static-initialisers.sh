#!/usr/bin/env bash
# A shared object runs its static initialisers in link order, its load step among them:
# a namespace-scope object initialised by code may still be empty when the load step (or
# another unit) reads it, and its destructor runs before the unload step. None may exist:
# constants are constexpr, or function-local statics.
set -euo pipefail
lib=$1
found=$(nm "$lib" | awk '$3 ~ /^_GLOBAL__sub_I_/ && $3 !~ /\.cold$/ {print $3}' | sed 's/^_GLOBAL__sub_I_//')
if [ -n "$found" ]; then
  echo "static initialisers in $(basename "$lib") (units with namespace-scope objects built by code):"
  echo "$found"
  exit 1
fi
echo "no static initialisers in $(basename "$lib")"
