#!/usr/bin/env bash
# scripts/demo in a folder of its own for a short time: the window comes up
# with the pre-registered printers polled, and when it ends nothing of the run
# is left.
#   demo_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
# Short: umockdev's socket paths live under it.
dir=$(mktemp -d /tmp/tvdemo.XXXXXX)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

BUILD_DIR=$build_dir "$source_dir/scripts/demo" --no-build --for 30 --dir "$dir/d" >"$dir/output.txt" 2>&1
status=$?
cat "$dir/output.txt"
[ "$status" -eq 0 ] || fail "the demo ended with $status"

for part in "upgrade service (service-sim)" "network printers (printer-sim)" "USB printers (usb-printer-sim)" \
    "tivora: $dir/d/app" "tivora ended (0)"; do
    grep -qF "demo: $part" "$dir/output.txt" || fail "no line for $part"
done

grep -q "mainView::updateTable" "$dir/d/app/tivoraLog.txt" 2>/dev/null || fail "the window never filled its table"

# Each pre-registered printer was reached with its own SNMP version and
# reports the firmware printer-sim gives it.
ini=$dir/d/app/print.ini
value() { sed -n "/^\[$1\]/,/^\[/s/^$2=//p" "$ini" | head -1; }
[ "$(value PRINTNUM count)" = 6 ] || fail "print.ini has $(value PRINTNUM count) printers, not 6"
for entry in 1:DEMO-NET-01:1.0.0 2:DEMO-NET-02:1.0.0 3:DEMO-NET-03:1.0.0 4:DEMO-NET-04:1.0.0 \
    5:DEMO-NET-05:1.0.1 6:DEMO-NET-06:1.0.0; do
    IFS=: read -r group serial version <<<"$entry"
    [ "$(value "PRINT_$group" strPrintSN)" = "$serial" ] || fail "PRINT_$group is not $serial"
    [ "$(value "PRINT_$group" strPrintVersion)" = "$version" ] ||
        fail "$serial reports '$(value "PRINT_$group" strPrintVersion)', not $version"
done

left=$(pgrep -af -- "$dir/d" || true)
[ -z "$left" ] || fail "left running: $left"

if [ "$failures" -eq 0 ]; then
    rm -rf "$dir"
    echo "PASS"
    exit 0
fi
echo "kept $dir"
exit 1
