#!/bin/sh
# Runs looks_shots in the eight conditions (1x and 2x, C and German, light and dark), turns the
# answer pages into pictures and puts each kind of picture of one condition on a contact sheet.
#   tests/looks/make_contact_sheets.sh BUILD_DIR OUT_DIR [probability|bound]
set -eu
build=$1
out=$2
mkdir -p "$out/shots" "$out/sheets"
question=${3:-probability}
for scale in 1 2; do
    for locale in C de_DE.UTF-8; do
        for dark in 0 1; do
            lang=$(echo "$locale" | cut -d. -f1)
            palette=light
            [ "$dark" = 1 ] && palette=dark
            tag="$question-${scale}x-$lang-$palette"
            env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale LANG=$locale LC_ALL=$locale \
                LANGUAGE= ZEVIRA_LOOKS_OUT="$out/shots" ZEVIRA_LOOKS_TAG="$tag" \
                ZEVIRA_LOOKS_DARK=$dark ZEVIRA_LOOKS_QUESTION=$question HOME="$out/home" XDG_CONFIG_HOME="$out/config" \
                "$build/tests/looks/looks_shots" >"$out/shots/run-$tag.log" 2>&1 ||
                echo "looks_shots failed in $tag, see $out/shots/run-$tag.log"
            for pdf in "$out/shots"/*-page-"$tag".pdf; do
                pdftoppm -r 60 -png -singlefile "$pdf" "${pdf%.pdf}"
            done
            for kind in main graph cumulative table page; do
                montage -label '%t' -pointsize 10 -tile 5x -geometry +4+4 \
                    "$out/shots"/e*-"$kind-$tag".png "$out/sheets/$kind-$tag.png"
            done
        done
    done
done
