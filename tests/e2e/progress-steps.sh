# SPDX-License-Identifier: GPL-3.0-or-later
# The steps of a player whose progress is kept across runs, shared by the run under Xvfb and the
# one under Wine; sourced after screen.sh, not run. The sourcing script sets progress (the
# progress file) and defines start_game SHOT [OPTION...] (starts the game, sets game and wid,
# calls game_geometry and screenshots SHOT once the window settles) and quit_game.
#   progress_make_set PACK SOURCE_DIR OUT   the test's set (see below)
#   progress_win_two_levels                 a crashed game's lock file beside the file, no
#                                           mark at first; the set chosen, two levels won,
#                                           quit: the file keeps level 2, no lock file is
#                                           left beside it; leaves photo1, photo2
#   progress_go_on                          started again: the mark, level 2 with the last
#                                           photo, Page Down to both earlier ones; leaves photo0

box_title='^Vurivovevo$'

# One pattern cell, three levels of one figure (putting it down wins), three different photos.
progress_make_set() {
  local pack=$1 srcdir=$2 out=$3 dir photos
  dir=$(mktemp -d "$xvfb_runtime/set.XXXXXX")
  {
    for y in $(seq 0 17); do
      if ((y == 8)); then echo "......#........."; else echo "................"; fi
    done
  } >"$dir/pattern.txt"
  printf '1\n1\n1\n' >"$dir/counts.txt"
  mapfile -t photos < <(find "$srcdir/content" -name 'photo-*.jpg' | sort | head -3)
  env -u TESSARIN_CONTENT_KEY "$pack" build --out "$out" --fit \
    --thumbnail "$srcdir/content/1000/thumbnail.jpg" --pattern "$dir/pattern.txt" \
    --counts "$dir/counts.txt" "${photos[@]}" >/dev/null || fail "the set maker could not make the test's set"
}

# The colours of a few points of the photo panel, which tell the three photos apart.
photo_seen() {
  local x
  for x in 40 150 260; do
    pixel "$1" $((left + x)) $((top + 60))
  done | tr '\n' ' '
}
choose_the_set() {
  local tx ty
  read -r tx ty <<<"$(first_thumbnail)"
  xdotool mousemove --sync "$tx" "$ty" click 1
}
# A pixel of the mark, in the lower right corner of the first thumbnail: black inside its
# white outline, where the thumbnail itself is a photo.
mark_pixel() { pixel "$1" $((left + 5 + 128)) $((top + 5 + 138)); }

progress_win_two_levels() {
  # A lock file left by a game that crashed an hour ago: taken over at the first win.
  local lock=$progress.lock logged
  logged=$({ wc -c <"$shots/game.log"; } 2>/dev/null || echo 0)
  mkdir -p "$(dirname "$progress")"
  : >"$lock"
  touch -d '1 hour ago' "$lock"
  start_game catalogue-first
  [[ $(mark_pixel catalogue-first) != "0,0,0" ]] || fail "a mark before anything was won"
  choose_the_set
  answer shall-we-start
  put_down_the_figure level-1
  answer you-won
  shot_until photo-1 || fail "the photo panel did not settle"
  photo1=$(photo_seen photo-1)
  answer shall-we-go-on
  put_down_the_figure level-2
  answer you-won-again
  shot_until photo-2 || fail "the photo panel did not settle"
  photo2=$(photo_seen photo-2)
  answer shall-we-go-on-at-level-2
  [[ $photo1 != "$photo2" ]] || fail "the two photos look the same: $photo1"
  quit_game
  [[ -f $progress ]] || fail "no progress file $progress after two won levels"
  grep -q '"level":2' "$progress" || fail "the progress file does not keep level 2: $(cat "$progress")"
  # Each write held a lock file beside it, gone once written; the crashed game's went first.
  local left said
  left=$(find "$(dirname "$progress")" -name '*.lock*')
  [[ -z $left ]] || fail "lock files left beside the progress file: $left"
  said=$(tail -c +$((logged + 1)) "$shots/game.log")
  [[ $said != *"is held by"* ]] || fail "the stale lock was waited out: $said"
}

progress_go_on() {
  start_game catalogue-again
  [[ $(mark_pixel catalogue-again) == "0,0,0" ]] || fail "no mark on the thumbnail of the set played"
  choose_the_set
  answer shall-we-go-on-after-the-restart
  shot_until continued || fail "the window did not settle"
  [[ $(photo_seen continued) == "$photo2" ]] || fail "the set did not go on with the last photo earned"
  after browsed-back-1 xdotool key Next || fail "Page Down changed nothing"
  [[ $(photo_seen browsed-back-1) == "$photo1" ]] || fail "Page Down did not show the first photo earned"
  after browsed-back-0 xdotool key Next || fail "Page Down changed nothing the second time"
  photo0=$(photo_seen browsed-back-0)
  [[ $photo0 != "$photo1" && $photo0 != "$photo2" ]] || fail "Page Down did not show the set's first photo"
  quit_game
}
