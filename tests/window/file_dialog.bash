# Sourced by a window test's session script: GTK's own file dialog answered as a user would.
# answer_file_dialog TITLE PATH [SCREENSHOT]: waits for the dialog titled TITLE ("Enregistrer" or
# "Ouvrir"), types PATH into it and presses Enter; a screenshot of the dialog is taken first when
# asked. Returns 1 when no such dialog shows within 20 seconds.
answer_file_dialog() {
  local title=$1 path=$2 shot=${3:-} dialog=""
  for _ in $(seq 1 80); do
    dialog=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) && [ -n "$dialog" ] && break
    sleep 0.25
  done
  [ -n "$dialog" ] || return 1
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  [ -z "$shot" ] || import -window root "$shot"
  # The save dialog's name field has the focus; the open dialog shows its path field on Ctrl+L.
  if [ "$title" = Ouvrir ]; then
    xdotool key --clearmodifiers ctrl+l
    sleep 0.5
  fi
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$path"
  [ "$title" != Ouvrir ] || sleep 0.5
  xdotool key Return
}
