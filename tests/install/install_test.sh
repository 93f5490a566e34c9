#!/usr/bin/env bash
# One case of the user install's tests: install_test.sh CASE SOURCE_DIR BINARY_DIR.
# Every case runs the real scripts in a fresh HOME of its own, with the programs of the build in
# BINARY_DIR (scripts/install --no-build), and never touches the real home folder.
set -euo pipefail
case_name="$1"
source_dir="$2"
binary_dir="$3"

work="$(mktemp -d "${TMPDIR:-/tmp}/hoofline-install-test.XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export HOME="$work/home dir"
mkdir -p "$HOME"
unset USERPROFILE XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME
export PATH=/usr/local/bin:/usr/bin:/bin
export HOOFLINE_BUILD_DIR="$binary_dir"
target="$HOME/QuillmoorData/Hoofline"
applications="$HOME/.local/share/applications"
icons="$HOME/.local/share/icons/hicolor"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
expect_file() { [ -f "$1" ] || fail "missing $1"; }
expect_gone() { [ ! -e "$1" ] && [ ! -L "$1" ] || fail "still there: $1"; }

install_hoofline() {
  "$source_dir/scripts/install" --no-deps --no-build > "$work/install.out" 2>&1 ||
    fail "scripts/install: $(cat "$work/install.out")"
}

# A database of the user's own: one file is enough for the install to keep Data/ as it is.
own_database() {
  mkdir -p "$target/Data"
  echo "the user's charts" > "$target/Data/CHART.MAP"
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  local bytes
  bytes="$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<< "$bytes"
  echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

case "$case_name" in
  menu_entry_icon_and_path_link)
    install_hoofline
    for program in Hoofline16 Hoofline32 hoofline; do
      [ -x "$target/Exec/$program" ] || fail "no $program in Exec/"
    done
    [ -f "$target/Data/CHART.MAP" ] || fail "no sample database"
    [ -d "$target/Resources" ] || fail "no Resources/"

    entry="$applications/hoofline.desktop"
    expect_file "$entry"
    command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed"
    desktop-file-validate "$entry" || fail "the menu entry does not validate"
    grep -qx 'Name=Hoofline' "$entry" || fail "Name"
    grep -qx 'GenericName=Racing past performances' "$entry" || fail "GenericName"
    grep -qx 'Icon=hoofline' "$entry" || fail "Icon"
    grep -qx 'StartupWMClass=Hoofline32' "$entry" || fail "StartupWMClass"
    grep -q '^Categories=.' "$entry" || fail "Categories"
    grep -q '^Keywords=.' "$entry" || fail "Keywords"
    # HOME holds a blank, so the launcher's path is quoted.
    grep -qxF "Exec=\"$target/Exec/Hoofline16\"" "$entry" || fail "Exec: $(grep ^Exec "$entry")"

    expect_file "$icons/scalable/apps/hoofline.svg"
    grep -q '<svg' "$icons/scalable/apps/hoofline.svg" || fail "the SVG icon is no SVG"
    [ "$(png_size "$icons/48x48/apps/hoofline.png")" = 48x48 ] || fail "48 pixel icon"
    [ "$(png_size "$icons/256x256/apps/hoofline.png")" = 256x256 ] || fail "256 pixel icon"

    link="$HOME/.local/bin/hoofline"
    [ -L "$link" ] || fail "no link $link"
    [ "$(readlink "$link")" = "$target/Exec/hoofline" ] || fail "the link points elsewhere"
    "$link" --version | grep -q '^hoofline ' || fail "hoofline --version through the link"
    grep -q "is not on your PATH" "$work/install.out" || fail "no word that ~/.local/bin is off PATH"

    # With ~/.local/bin on PATH nothing is said about it; a second install updates in place.
    PATH="$HOME/.local/bin:$PATH" install_hoofline
    grep -q "is not on your PATH" "$work/install.out" && fail "PATH notice with the folder on PATH"
    [ "$(wc -l < "$work/install.out")" -le 12 ] || fail "more than a short line per step"
    ;;

  exec_line_quoted)
    # Characters the Exec line reserves, in the profile folder's name.
    export USERPROFILE="$work/a \"b\" \$c 100%"
    own_database
    target="$USERPROFILE/QuillmoorData/Hoofline"
    mkdir -p "$target/Data"
    echo x > "$target/Data/HORSE.IDX"
    install_hoofline
    entry="$applications/hoofline.desktop"
    desktop-file-validate "$entry" || fail "the menu entry does not validate"
    expected="Exec=\"$work/a \\\\\"b\\\\\" \\\\\$c 100%%/QuillmoorData/Hoofline/Exec/Hoofline16\""
    grep -qxF "$expected" "$entry" || fail "Exec: $(grep ^Exec "$entry"), expected $expected"
    ;;

  reinstall_keeps_database)
    own_database
    # A delivery in other letter case is a database too.
    echo "lower case" > "$target/Data/horse.idx"
    install_hoofline
    grep -q "keep the database" "$work/install.out" || fail "did not say it keeps the database"
    [ "$(cat "$target/Data/CHART.MAP")" = "the user's charts" ] || fail "the database was touched"
    [ "$(ls "$target/Data")" = "$(printf 'CHART.MAP\nhorse.idx')" ] || fail "Data/: $(ls "$target/Data")"
    install_hoofline
    [ "$(cat "$target/Data/CHART.MAP")" = "the user's charts" ] || fail "the update touched it"
    ;;

  uninstall_keeps_data)
    own_database
    install_hoofline
    mkdir -p "$HOME/Desktop" "$target/Prints"
    echo "shortcut" > "$HOME/Desktop/Quillmoor HOOFLINE-32.desktop"
    echo "shortcut" > "$HOME/Desktop/Quillmoor HOOFLINE-16.desktop"
    echo "MY HORSE" > "$target/Resources/History.Lst"
    echo "%PDF" > "$target/Prints/MY HORSE.pdf"
    "$source_dir/scripts/uninstall" > "$work/uninstall.out" 2>&1 ||
      fail "scripts/uninstall: $(cat "$work/uninstall.out")"
    for gone in "$target/Exec" "$applications/hoofline.desktop" \
                "$icons/scalable/apps/hoofline.svg" "$icons/48x48/apps/hoofline.png" \
                "$icons/256x256/apps/hoofline.png" "$HOME/.local/bin/hoofline" \
                "$HOME/Desktop/Quillmoor HOOFLINE-32.desktop" \
                "$HOME/Desktop/Quillmoor HOOFLINE-16.desktop"; do
      expect_gone "$gone"
    done
    [ "$(cat "$target/Data/CHART.MAP")" = "the user's charts" ] || fail "the database is gone"
    expect_file "$target/Resources/History.Lst"
    expect_file "$target/Prints/MY HORSE.pdf"
    # A hoofline of the user's own in ~/.local/bin is not ours to remove.
    install_hoofline
    rm "$HOME/.local/bin/hoofline"
    echo "mine" > "$HOME/.local/bin/hoofline"
    "$source_dir/scripts/uninstall" > "$work/uninstall.out" 2>&1
    expect_file "$HOME/.local/bin/hoofline"
    ;;

  purge_asks_first)
    own_database
    install_hoofline
    echo n | "$source_dir/scripts/uninstall" --purge > "$work/uninstall.out" 2>&1 &&
      fail "a purge answered no went on"
    expect_file "$target/Data/CHART.MAP"
    [ -x "$target/Exec/Hoofline32" ] || fail "a purge answered no removed the programs"
    "$source_dir/scripts/uninstall" --purge < /dev/null > "$work/uninstall.out" 2>&1 &&
      fail "a purge with no answer went on"
    expect_file "$target/Data/CHART.MAP"
    echo y | "$source_dir/scripts/uninstall" --purge > "$work/uninstall.out" 2>&1 ||
      fail "scripts/uninstall --purge: $(cat "$work/uninstall.out")"
    expect_gone "$HOME/QuillmoorData"
    expect_gone "$applications/hoofline.desktop"
    expect_gone "$HOME/.local/bin/hoofline"
    ;;

  failed_step_names_the_log)
    export HOOFLINE_BUILD_DIR="$work/no-such-build"
    if "$source_dir/scripts/install" --no-deps --no-build > "$work/install.out" 2>&1; then
      fail "an install from a missing build succeeded"
    fi
    log="$HOME/.local/state/hoofline/install.log"
    expect_file "$log"
    grep -qF "the whole output is in $log" "$work/install.out" || fail "$(cat "$work/install.out")"
    expect_gone "$applications/hoofline.desktop"
    ;;

  *) fail "no case $case_name" ;;
esac
echo "passed: $case_name"
