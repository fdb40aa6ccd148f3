#!/usr/bin/env bash
# expect-status.sh STATUS COMMAND...: runs COMMAND; fails unless it exits with STATUS.
want=$1
shift
"$@"
rc=$?
if [ "$rc" -ne "$want" ]; then
  [ "$rc" -gt 128 ] && echo "the host died of signal $((rc - 128))"
  echo "exit status $rc, wanted the host's own $want"
  exit 1
fi
