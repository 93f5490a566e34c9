#!/usr/bin/env bash
# Times two builds against each other in the same run: the start-up load and the warm horse
# report of their hoofline_bench in pairs (bench/old_tree/run_in_turns.py), then start to first
# drawn screen of their hoofline_viewer_first_screen offscreen, in turns with an empty Qt Widgets
# program (bench/first_screen/run_in_turns.py), under a temporary profile whose Data folder is
# the benchmark database.
#
#   bench/old_tree/compare.sh [NEW_BENCH_FOLDER [OLD_BENCH_FOLDER]]
#       defaults: build/release/bench of this tree, and of the tree bench/old_tree/build.sh made
#   ROUNDS=10 FIRST_SCREEN_ROUNDS=60 FILTER=REGEX    the number of pairs (0: no benchmarks), of
#       first screens, and which benchmarks (default: the start-up load, the same with its closing
#       timed, which only the older tree has, and the horse report)
#   QT_QPA_PLATFORM=xcb under xvfb-run -a: the first screens on an X server instead of offscreen
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
new=${1:-$tree/build/release/bench}
old=${2:-$tree/../old/build/release/bench}
database="${TMPDIR:-/tmp}/hoofline-bench-1500000"

echo "first: $new"
echo "second: $old"
if [ "${ROUNDS:-10}" != 0 ]; then
  "$tree/bench/old_tree/run_in_turns.py" --rounds "${ROUNDS:-10}" \
    --filter "${FILTER:-^BM_StartupLoad\$|^BM_LoadDatabase\$|^BM_HorseReport\$}" \
    "$new/hoofline_bench" "$old/hoofline_bench"
fi

[ -d "$database" ] || { echo "compare.sh: no benchmark database in $database" >&2; exit 2; }
profile=$(mktemp -d)
# The link goes first, on its own: the database it points to is never touched.
trap 'rm -f "$profile/QuillmoorData/Hoofline/Data"; rm -rf "$profile"' EXIT
mkdir -p "$profile/QuillmoorData/Hoofline" "$profile/run"
chmod 700 "$profile/run"
ln -s "$database" "$profile/QuillmoorData/Hoofline/Data"
echo
platform=${QT_QPA_PLATFORM:-offscreen}
echo "start to first drawn screen, $platform (ratio to the empty program)"
HOME=$profile USERPROFILE=$profile XDG_RUNTIME_DIR=$profile/run QT_QPA_PLATFORM=$platform \
  "$tree/bench/first_screen/run_in_turns.py" "${FIRST_SCREEN_ROUNDS:-60}" \
  "$new/hoofline_viewer_first_screen" "$old/hoofline_viewer_first_screen" \
  "$new/hoofline_empty_widgets"
