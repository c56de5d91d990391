#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page of the game names the menus and their items as the game shows them in the
# page's language, in the menus' own order.   man-menus.sh SOURCE_DIR
set -euo pipefail
src=$1
source "$(dirname "$0")/../support/fail.sh"

# The game's menus, item by item, as the window builds them.
menus=(
  "Игра" "Новая" "Автосборка" "Отменить ход" "Вернуть ход" "Начать набор заново" "Рекорды"
  "Запоминать успехи" "Выход"
  "Вид" "Показать образец" "Подсказка" "Спрятать фото" "Следующее фото" "Предыдущее фото" "Язык"
  "Масштаб" "Контрастный вид"
  "Помощь" "Правила" "О программе"
)

# The translation of each Russian text in a .ts file, "source<TAB>translation", the first one.
translations() {
  awk '
    function text(line, tag) {
      sub("^[ \t]*<" tag "[^>]*>", "", line); sub("</" tag ">.*$", "", line)
      gsub("&apos;", "\047", line); gsub("&quot;", "\"", line)
      gsub("&lt;", "<", line); gsub("&gt;", ">", line); gsub("&amp;", "\\&", line)
      return line
    }
    /<source>.*<\/source>/ { source = text($0, "source"); next }
    /<translation[^>]*>.*<\/translation>/ && source != "" {
      if (!(source in seen)) { seen[source] = 1; print source "\t" text($0, "translation") }
      source = ""
    }' "$1"
}

# The bold texts of the page's menu section (its last subsection, up to the next section), in
# order, one a line. Chinese and Japanese lines are joined without a space, as troff shows them.
bold_texts() {
  local joiner=$2
  awk -v joiner="$joiner" '
    # The arguments of a macro line, quoted or not.
    function args(line, out,   n, c, i, word, quoted, inword) {
      n = 0; word = ""; quoted = 0; inword = 0
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "\"") { quoted = !quoted; inword = 1; continue }
        if (c == " " && !quoted) { if (inword) out[++n] = word; word = ""; inword = 0; continue }
        word = word c; inword = 1
      }
      if (inword) out[++n] = word
      return n
    }
    /^\.SS/ { text = ""; on = 1; next }
    /^\.SH/ { if (on) last = text; on = 0; next }
    !on { next }
    /^\.B / { line = substr($0, 4); gsub("\"", "", line); text = text "\\fB" line "\\fR" joiner; next }
    /^\.(BR|BI) / {
      n = args(substr($0, 5), a)
      for (i = 1; i <= n; i++) text = text (i % 2 ? "\\fB" a[i] "\\fR" : a[i])
      text = text joiner; next
    }
    /^\./ { next }
    { text = text $0 joiner }
    END {
      if (on) last = text
      while (match(last, /\\fB/)) {
        last = substr(last, RSTART + 3)
        end = match(last, /\\f[RPI]/)
        word = end ? substr(last, 1, RSTART - 1) : last
        gsub(/\\-/, "-", word); sub(/^ +/, "", word); sub(/ +$/, "", word)
        print word
        if (!end) break
        last = substr(last, RSTART + 3)
      }
    }' "$1"
}

for page in "$src/assets/man/tessarin.6.in" "$src"/assets/man/tessarin.*.6.in; do
  language=en
  [[ $page == */tessarin.6.in ]] || { language=${page##*/tessarin.}; language=${language%.6.in}; }
  declare -A names=()
  if [[ $language == ru ]]; then
    for text in "${menus[@]}"; do names[$text]=$text; done
  else
    while IFS=$'\t' read -r source translation; do names[$source]=$translation; done \
      < <(translations "$src/translations/tessarin_$language.ts")
  fi
  joiner=" "
  [[ $language == zh_CN || $language == ja ]] && joiner=""
  mapfile -t bold < <(bold_texts "$page" "$joiner")
  # Each name in turn, after the previous one.
  at=0
  for text in "${menus[@]}"; do
    name=${names[$text]:-}
    [[ -n $name ]] || { fail_later "$language: no translation of '$text'"; continue; }
    found=""
    for ((i = at; i < ${#bold[@]}; i++)); do
      [[ ${bold[i]} == "$name" ]] && { found=$i; break; }
    done
    if [[ -z $found ]]; then
      fail_later "${page##*/}: '$name' ($text) is not named, or not after the items before it"
    else
      at=$((found + 1))
    fi
  done
  unset names
done

[[ $failed == 0 ]] || exit 1
echo "every manual page names the menus as the game does, in their order"
