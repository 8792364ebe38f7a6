#!/usr/bin/env bash
# end-to-end.sh PROGRAM_FOLDER SITE, on a display of its own.
# Converts a copy of the site with the real wizard and the real compiler, by mouse and keyboard, as a new user would.
set -euo pipefail
programs=$1
search=$(dirname "$0")/support/search.py

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
site="$scratch/mon site, copie"
help_file=$site/index.html.chm
original=$scratch/original
cp -r "$2" "$original"
rm -f "$original"/{*.chm,tempo.hh?,Error_log.txt} # of somebody's first try
cp -r "$original" "$site"

unset "${!XDG_@}" "${!QT_@}" WAYLAND_DISPLAY
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

# The desktop's opener gives way to one that writes down what it was asked to open.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$1" >> "$HOME/opened"\n' > "$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
PATH=$scratch/bin:$PATH

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

is_active() { [[ $(xdotool getactivewindow getwindowname) == $1 ]]; }
has_ended() { ! kill -0 "$1"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_next() { click 332 302; }

# The dialog's list of completions may take the first Return for itself; to the wizard, the key means nothing.
# The choice has arrived once the wizard has entered the page's folder.
confirm_dialog() { xdotool key Return && [[ /proc/$wizard/cwd -ef $site ]]; }

# The button is hidden, and all input dropped, until the conversion is over.
view_result() { click 408 248 && [[ -s $HOME/opened ]]; }

# A window manager with no use for the mouse: one that holds clicks back on a busy machine delivers them elsewhere.
echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse/></openbox_config>' > "$scratch/openbox.xml"
openbox --config-file "$scratch/openbox.xml" --startup "touch '$scratch/desktop'" &>/dev/null &
await test -e "$scratch/desktop"
"$programs/brovane" &
wizard=$!
await is_active 'Brovane : Assistant*'
window=$(xdotool getactivewindow)

click_next
click 446 166 # the start page's folder button
await is_active 'Selectionner un fichier HTML'
xdotool type "$site/index.html"
await confirm_dialog
await is_active 'Brovane : Assistant*'
click_next
click 224 192 # "Sommaire automatique"
click 228 242 # the search
click 428 302 # "Terminer"
await view_result
[[ $(head -n 1 "$HOME/opened") == "$help_file" ]] || fail "the result button opened $(<"$HOME/opened")"
grep -q '^0 errors, 0 warnings' "$site/Error_log.txt" || fail "the log says: $(<"$site/Error_log.txt")"

click 164 302 # "Quitter"
await has_ended "$wizard"
wait "$wizard" || fail "the wizard ended with status $?"
diff --recursive --exclude=index.html.chm "$original" "$site" || fail "working files were left"

7zz x -o"$scratch/unpacked" "$help_file" >/dev/null
# The viewers want references for accents, and the name of a folder's page.
find "$original" -name '*.html' -exec perl -CSD -i -pe \
    's/[^[:ascii:]]/"&#" . ord($&) . ";"/ge; s|(href="[^"]*/)"|$1index.html"|g' {} +
diff --recursive --exclude='[#$]*' --exclude=tempo.hhc "$original" "$scratch/unpacked" ||
    fail "the site did not come back"
iconv -f windows-1252 "$scratch/unpacked/tempo.hhc" | grep 'value="Une année au potager"' >/dev/null ||
    fail "the contents lack the first heading"
[[ $("$search" "$help_file" mache) == saisons/automne.html ]] || fail "the search does not find its page"

7zz x -o"$scratch/help" "$programs/Brovane.chm" >/dev/null
contexts=$(od --address-radix=n --format=u4 --width=8 --skip-bytes=4 "$scratch/help/#IVB" | awk '{ printf "%s ", $1 }')
[[ $contexts == '1000 2000 3000 ' ]] || fail "the program's own help has the contexts $contexts"
