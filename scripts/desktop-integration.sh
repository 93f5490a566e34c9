# Shared by scripts/install and scripts/uninstall (sourced, not run): where the menu entry, the
# icon, the PATH link and the desktop shortcuts of a user's install go.

data_home="${XDG_DATA_HOME:-}"
[[ "$data_home" == /* ]] || data_home="$HOME/.local/share"
menu_entry="$data_home/applications/hoofline.desktop"
icon_theme="$data_home/icons/hicolor"
icon_files=("$icon_theme/scalable/apps/hoofline.svg"
            "$icon_theme/48x48/apps/hoofline.png"
            "$icon_theme/256x256/apps/hoofline.png")
bin_dir="$HOME/.local/bin"
path_link="$bin_dir/hoofline"
shortcut_names=("Quillmoor HOOFLINE-32" "Quillmoor HOOFLINE-16")

# The desktop folder as the launcher finds it: the user's XDG setting, else ~/Desktop.
desktop_folder() {
  local folder=""
  if command -v xdg-user-dir >/dev/null 2>&1; then folder="$(xdg-user-dir DESKTOP 2>/dev/null)"; fi
  [ -n "$folder" ] || folder="$HOME/Desktop"
  printf '%s\n' "$folder"
}

# $1 as one argument of a menu entry's Exec line: "%" doubled, quoted when it holds a reserved
# character (with \ " ` $ escaped inside the quotes), then every backslash doubled for the
# string value.
exec_argument() {
  local argument="${1//%/%%}" quoted="" c i
  if [ -n "$argument" ] && [[ "$argument" != *[[:space:]\"\'\\\>\<\~\|\&\;\$\*\?\#\(\)\`]* ]]; then
    quoted="$argument"
  else
    quoted='"'
    for ((i = 0; i < ${#argument}; i++)); do
      c="${argument:i:1}"
      case "$c" in
        '"' | '`' | '$' | '\') quoted+="\\$c" ;;
        *) quoted+="$c" ;;
      esac
    done
    quoted+='"'
  fi
  printf '%s\n' "${quoted//\\/\\\\}"
}
