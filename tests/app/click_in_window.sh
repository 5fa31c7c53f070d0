#!/bin/bash
# click_in_window.sh PROGRAM SAVE_DIR X Y, under Xvfb: clicks at that canvas point until consent is saved, then quits.
set -eu
"$1" --save-dir "$2" --size 360x640 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Talvor)
consented() {
    /usr/bin/python3 - "$1/save.db" <<'PYTHON'
import sqlite3, sys
save = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
sys.exit(not save.execute("SELECT 1 FROM prefs WHERE key = 'Talvor_GDRP' AND value = 1").fetchone())
PYTHON
}
for _ in $(seq 200); do
    xdotool mousemove --window "$window" $(($3 / 2)) $((640 - $4 / 2)) click 1
    sleep 0.5
    consented "$2" 2>/dev/null && break
done
kill -TERM $game
wait $game
consented "$2"
