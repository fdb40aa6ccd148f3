#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a host would: a C host built
# against the installed header through pkg-config (dlopen) and through find_package
# (linked), each running DBSync and LibExit on the test database; the installed library
# reads its settings and translation file from the installation.
#   install-host.sh BUILD_DIR CONNINFO
set -euo pipefail
build=$1 conninfo=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0 count=0
check() { # check NAME COMMAND...
  count=$((count + 1))
  if "${@:2}" >"$work/out" 2>&1; then echo "ok   $1"; else
    echo "FAIL $1:"; cat "$work/out"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
pcfile=$(find "$prefix" -name exportdispatcher.pc)
export PKG_CONFIG_PATH=$(dirname "$pcfile")
libdir=$(realpath "$(pkg-config --variable=libdir exportdispatcher)")
datadir=$(realpath "$(pkg-config --variable=datadir exportdispatcher)")

check "installed files" test -f "$libdir/libexportdispatcher.so.1.0.0" -a -L "$libdir/libexportdispatcher.so.1" \
  -a -L "$libdir/libexportdispatcher.so" -a -f "$prefix/include/exportdispatcher.h" \
  -a -x "$prefix/bin/dispatcher-host" -a -x "$prefix/bin/dispatcher-report" \
  -a -f "$datadir/soap-namespaces.ini" -a -f "$datadir/traducaodevexpress.ini" \
  -a -f "$datadir/erp/schema.sql" -a -f "$datadir/erp/README.md"
check "SONAME" sh -c "objdump -p '$libdir/libexportdispatcher.so.1.0.0' | grep -q 'SONAME *libexportdispatcher.so.1$'"
check "only the entry points exported" sh -c \
  "test \"\$(nm -D --defined-only '$libdir/libexportdispatcher.so.1.0.0' | awk '\$2 == \"T\" {print \$3}' | sort | tr '\n' ' ')\" = 'DBSync Ex_F_VUzuzeRuv LibExit '"

# A sanitizer build's library wants its hosts built with the sanitizer's runtime first.
sanitize="" traced_env=()
# (Read whole first: grep -q would close the pipe early, and pipefail count it.)
headers=$(objdump -p "$libdir/libexportdispatcher.so.1.0.0")
if grep -q 'NEEDED *libasan' <<<"$headers"; then
  sanitize="-fsanitize=address,undefined"
  # The leak check stops the program with ptrace, which strace holds already.
  traced_env=(-E ASAN_OPTIONS=detect_leaks=0)
fi

# pkg-config: compile against the installed header, dlopen the installed library.
mkdir -p "$work/pc"
check "build with pkg-config" sh -c "cc -Wall -Werror $sanitize -o '$work/pc/host' '$here/host.c' \
  \$(pkg-config --cflags exportdispatcher libpq) \$(pkg-config --libs libpq) -ldl"
# The installed library opens the installation's settings and translation file (nothing
# of either name lies beside the host or the library).
check "pkg-config host: DBSync, LibExit" strace -f -e trace=openat -o "$work/pc/trace" \
  ${traced_env[@]+"${traced_env[@]}"} "$work/pc/host" "$conninfo" "$libdir/libexportdispatcher.so.1"
for file in soap-namespaces.ini traducaodevexpress.ini; do
  check "installed library reads $file" \
    grep -qE "openat\(AT_FDCWD, \"$datadir/$file\", O_RDONLY[^)]*\) = [0-9]+" "$work/pc/trace"
done

# find_package: the imported target, linked.
check "build with find_package" sh -c "cmake -S '$here/consumer' -B '$work/cmake' -DCMAKE_PREFIX_PATH='$prefix' \
  -DCMAKE_C_FLAGS='$sanitize' && cmake --build '$work/cmake'"
check "find_package host: DBSync, LibExit" "$work/cmake/host-cmake" "$conninfo"

echo "$((count - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
