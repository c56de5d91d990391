#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The words a stranger reads first: the names in the menus of every desktop, English that says
# "pieces" everywhere, and the translations as reviewers mended them (the mended words are there,
# the slips are gone).
#   words.sh SOURCE_DIR GAME EDITOR PACK
set -euo pipefail
src=$1 game=$2 editor=$3 pack=$4
# Cyrillic letters change case too.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"
# The translations of a .ts file, each of one line or more.
translations() { awk '/<translation/ { on = 1 } on { print } /<\/translation>/ { on = 0 }'; }

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help >"$work/game-help"
env -u DISPLAY -u WAYLAND_DISPLAY "$editor" --help >"$work/editor-help"
"$pack" --help >"$work/pack-help" 2>&1 || true

# + FILE TEXT: the file holds TEXT; - FILE TEXT: it does not; = FILE LINE: it has the whole line.
# In .ts files only the translations count, written as they stand there (&amp; for &).
# @NAME is an output above.
cases=$(cat <<'EOF'
= assets/tessarin.desktop                    Name=Tessarin
= assets/tessarin.desktop                    Name[ru]=Тессарин
= assets/tessarin.desktop                    Name[uk]=Тессарін
= editor/tessarin-editor.desktop.in          Name=Tessarin Set Workshop
= editor/tessarin-editor.desktop.in          GenericName[de]=Editor für Fotosammlungen
+ assets/tessarin.metainfo.xml.in            <name>Tessarin</name>
+ assets/tessarin.metainfo.xml.in            <name xml:lang="de">Tessarin</name>
+ assets/tessarin.metainfo.xml.in            <name xml:lang="uk">Тессарін</name>
+ assets/tessarin.metainfo.xml.in            <summary xml:lang="de">
+ assets/tessarin.metainfo.xml.in            <summary xml:lang="uk">
- assets/tessarin.metainfo.xml.in            The interface is in Russian
+ @editor-help                               The language of the workshop
- @editor-help                               to play in
+ assets/man/tessarin.6.in                   .BR Game " (Игра)"
+ assets/man/tessarin.6.in                   Shift+R
+ assets/man/tessarin.6.in                   .B Undo move
+ assets/man/tessarin.6.in                   .B Hint
+ assets/man/tessarin.6.in                   notch of the wheel
+ assets/man/tessarin.6.in                   .SH SET FILES
+ assets/man/tessarin.6.in                   game's own window
- assets/man/tessarin.6.in                   in the desktop's web browser
+ translations/tessarin_en.ts                <translation>Set complete!</translation>
- translations/tessarin_en.ts                Full victory
+ translations/tessarin-editor_en.ts         <translation>Try &amp;out</translation>
+ translations/tessarin-editor_en.ts         <translation>Custom thumbnail &amp;picture…</translation>
+ translations/tessarin-editor_en.ts         <translation>%1 The set %2 does not open.</translation>
+ translations/tessarin-editor_en.ts         <numerusform>Level %1 has %n pieces; it can have 1 to %2.</numerusform>
+ translations/tessarin-editor_en.ts         (%3 requested)
+ translations/tessarin-editor_en.ts         <translation>&amp;Where sets are saved</translation>
+ translations/tessarin-editor_en.ts         <translation>Main toolbar</translation>
- translations/tessarin-editor_en.ts         &amp;Trial
- translations/tessarin-editor_en.ts         >Own
- translations/tessarin-editor_en.ts         does not read as
- translations/tessarin-editor_en.ts         are possible
- translations/tessarin-editor_en.ts         asked for
- translations/tessarin-editor_en.ts         <translation>Main</translation>
- translations/tessarin-editor_en.ts         full victory
- editor/tessarin-editor.1.in                a picture of its own
+ assets/rules.en.htm                        Redoes an undone move. A new move discards the undone ones.
- assets/rules.en.htm                        forgets the moves
- assets/rules.en.htm                        full victory
- assets/rules.en.htm                        For a second and a half outlines
+ translations/tessarin_de.ts                <translation>Hinweis</translation>
+ translations/tessarin_de.ts                <translation>Sie haben gewonnen!</translation>
- translations/tessarin_de.ts                Du hast
- translations/tessarin_de.ts                <translation>Tipp</translation>
+ translations/tessarin-editor_de.ts         <translation>Werkzeugleiste</translation>
+ translations/tessarin-editor_de.ts         <translation>Bild für das Vorschaubild</translation>
+ translations/tessarin-editor_de.ts         ein Sieg in einer Runde
+ translations/tessarin-editor_de.ts         <translation>Vom Autor festgelegt</translation>
+ translations/tessarin-editor_de.ts         <translation>kein Bild oder ein nicht lesbares Format</translation>
+ translations/tessarin-editor_de.ts         <translation>Über die &amp;Werkstatt</translation>
- translations/tessarin-editor_de.ts         <translation>Haupt</translation>
- translations/tessarin-editor_de.ts         Bild des Vorschaubilds
- translations/tessarin-editor_de.ts         auf einer Runde
- translations/tessarin-editor_de.ts         Vom Autor gesetzt
- translations/tessarin-editor_de.ts         <translation>&amp;Über</translation>
- translations/tessarin-editor_de.ts         den vollen Sieg
+ translations/tessarin-editor_de.ts         Nichts auszuteilen: Das Muster hat keine Felder.
- translations/tessarin-editor_de.ts         : malen Sie
- translations/tessarin-editor_de.ts         : fügen Sie
+ assets/rules.de.htm                        wird es abgelegt
+ assets/rules.de.htm                        verbreitbaren
+ assets/rules.de.htm                        <span class="cmd">Hinweis</span>
- assets/rules.de.htm                        legt sie es ab
- assets/rules.de.htm                        weitergebbaren
- assets/rules.de.htm                        <span class="cmd">Tipp</span>
- assets/rules.de.htm                        vergisst
+ translations/tessarin_uk.ts                <translation>Повторити хід</translation>
- translations/tessarin_uk.ts                Повернути хід
+ translations/tessarin-editor_uk.ts         <translation>&amp;Мініатюра</translation>
+ translations/tessarin-editor_uk.ts         <translation>&amp;Типова кількість частин</translation>
+ translations/tessarin-editor_uk.ts         <translation>Типово: зростає від рівня до рівня</translation>
- translations/tessarin-editor_uk.ts         значк
- translations/tessarin-editor_uk.ts         Значк
- translations/tessarin-editor_uk.ts         замовчуванням
- translations/tessarin-editor_uk.ts         не читається
- translations/tessarin-editor_uk.ts         Візерунок не зв’язний
+ assets/rules.uk.htm                        <span class="cmd">Повторити хід</span>
+ assets/rules.uk.htm                        Ходи зберігаються лише до кінця рівня. Після нового ходу
+ assets/rules.uk.htm                        скасовані ходи повторити не можна.
- assets/rules.uk.htm                        Повернути хід
- assets/rules.uk.htm                        забуває
- assets/rules.uk.htm                        значк
EOF
)
while read -r mode file text; do
  [[ -z $mode ]] && continue
  path=$src/$file
  [[ $file == @* ]] && path=$work/${file#@}
  if [[ $file == *.ts ]]; then
    translations <"$path" >"$work/translations"
    path=$work/translations
  fi
  case $mode in
    +) grep -qF -- "$text" "$path" || fail_later "$file lacks '$text'" ;;
    -) ! grep -qF -- "$text" "$path" || fail_later "$file still has '$text'" ;;
    =) grep -qxF -- "$text" "$path" || fail_later "$file has no line '$text'" ;;
  esac
done <<<"$cases"

# English says "pieces": what the player reads in English, without the other languages' lines.
english() {
  cat "$src"/translations/*_en.ts | translations
  cat "$src/assets/rules.en.htm" "$src"/assets/man/*.in "$src/editor/tessarin-editor.1.in"
  grep -hE '^[A-Za-z]+(\[en\])?=' "$src/assets/tessarin.desktop" "$src/editor/tessarin-editor.desktop.in"
  sed -e '/<[a-z_]* xml:lang=.*<\/[a-z_]*>/d' -e '/<p xml:lang=/,/<\/p>/d' \
    "$src/assets/tessarin.metainfo.xml.in" "$src/editor/tessarin-editor.metainfo.xml.in"
  cat "$work/game-help" "$work/editor-help" "$work/pack-help"
}
if figures=$(english | grep -iwE 'figures?'); then
  fail_later "English says figure: $figures"
fi

# The Alt letters of each window are checked on the windows themselves, in every language
# (tests/editor/test_editor_languages.cpp).

[[ $failed == 0 ]] || exit 1
echo "the names, the English and the translations read as mended"
