#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen),
# then each benchmark once briefly so that it is known to run.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bouw="${BUILD_DIR:-$top/build}"
# For the test that opens a grade file the ways a desktop does: xdg-open, and
# `mimetype`, with which xdg-open tells a file's type outside a known desktop
# (a recommendation of xdg-utils); gio. bindfs mounts one folder twice for the
# save's race tests, as two machines mount one share; bindfs and rclone mount
# folders that keep no rights, or impose their own, for the save's rights tests.
"$top/scripts/deps.sh" xdg-utils libfile-mimeinfo-perl libglib2.0-bin bindfs rclone
BUILD_DIR="$bouw" "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$bouw" --output-on-failure -j"$(nproc)" --timeout 120
for b in $(find "$bouw/bench" -type f -name 'bench_*' -executable | sort); do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.01 >/dev/null
done
echo "All tests passed."
