#!/usr/bin/env bash
# A shared object runs its units' static initialisers in link order, its load step among
# them: a namespace-scope object initialised by code may still be empty when the load
# step (or another unit) reads it. So no unit may initialise one by code: constants are
# constexpr, or function-local statics. An initialiser may only register the destructor
# of a constant-initialised object (loads of addresses and __cxa_atexit); any store or
# any other call is code building an object. Reads an optimised build's machine code.
set -euo pipefail
lib=$1
failures=0
for fn in $(nm "$lib" | awk '$3 ~ /^_GLOBAL__sub_I_/ && $3 !~ /\.cold$/ {print $3}'); do
  body=$(objdump -d --no-show-raw-insn "$lib" --disassemble="$fn" | awk '/^ *[0-9a-f]+:/ {sub(/^ *[0-9a-f]+:[ \t]*/, ""); print}')
  building=$(grep -vE '^(lea|endbr64|nop|xchg|ret|push|pop)\b|^(sub|add) +\$0x[0-9a-f]+,%rsp$|^(jmp|call) +[0-9a-f]+ <__cxa_atexit@plt>$' <<<"$body" || true)
  if [ -n "$building" ]; then
    echo "${fn#_GLOBAL__sub_I_}: a namespace-scope object is built by code:"
    sed 's/^/    /' <<<"$building" | head -n 8
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "no namespace-scope object of $(basename "$lib") is initialised by code"
[ "$failures" -eq 0 ]
