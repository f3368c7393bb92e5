# The X server of every window test and benchmark: xvfb-run "${virtual_screen[@]}" COMMAND.
# -noreset: by default the server resets each time its last client leaves, and drops the
# connections that arrive meanwhile. Short-lived clients come and go as a session starts, and
# the program's own connection was dropped now and then (up to 3 starts in 100): it ended at once
# ("affichage indisponible") and the test waited in vain for its window.
virtual_screen=(-a -s "-noreset -screen 0 1280x800x24")
