#!/usr/bin/env bash
# Builds an older commit's benchmarks in a detached worktree of its own, with today's start-up
# load benchmark and a program that ends after the viewer's first paint added to it, so that the
# older tree can be timed doing the same work as today's (bench/README.md, "Today's tree against
# the tree before the speed work"):
#
#   bench/old_tree/build.sh [COMMIT [FOLDER]]    default: fe3a165 in a folder old beside this tree
#
# The worktree's bench/ gets a copy of bench/old_tree (and of bench/first_screen/first_paint_exit.h
# when it has none) and one include line in its CMakeLists.txt; its release build (ninja -j3, or
# JOBS=N) then holds FOLDER/build/release/bench/hoofline_bench and hoofline_viewer_first_screen.
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
commit=${1:-fe3a165}
folder=$(realpath -m "${2:-$tree/../old}")
if [ ! -e "$folder" ]; then
  git -C "$tree" worktree add --detach "$folder" "$commit"
fi
wanted=$(git -C "$tree" rev-parse "$commit^{commit}")
held=$(git -C "$folder" rev-parse HEAD)
if [ "$held" != "$wanted" ]; then
  echo "build.sh: $folder holds $held, not $commit" >&2
  exit 2
fi

mkdir -p "$folder/bench/old_tree" "$folder/bench/first_screen"
cp "$tree"/bench/old_tree/startup_load.cpp "$tree"/bench/old_tree/viewer_first_screen.cpp \
  "$tree"/bench/old_tree/targets.cmake "$folder/bench/old_tree/"
if [ ! -e "$folder/bench/first_screen/first_paint_exit.h" ]; then
  cp "$tree/bench/first_screen/first_paint_exit.h" "$folder/bench/first_screen/"
fi
line='include(old_tree/targets.cmake)'
grep -qxF "$line" "$folder/bench/CMakeLists.txt" || echo "$line" >>"$folder/bench/CMakeLists.txt"

cd "$folder"
cmake --preset release >/dev/null
cmake --build --preset release --target hoofline_bench hoofline_viewer_first_screen -- -j"${JOBS:-3}"
echo "built: $folder/build/release/bench/hoofline_bench"
echo "       $folder/build/release/bench/hoofline_viewer_first_screen"
