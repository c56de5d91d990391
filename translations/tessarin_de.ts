<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Das Tessarin-Team, 2002</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Тессарин</source>
        <extracomment>The game&apos;s name, the title of its error boxes.</extracomment>
        <translation>Tessarin</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>einmal gedreht</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>zweimal gedreht</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>dreimal gedreht</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>nicht gedreht</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>an seinem Platz</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>nicht an seinem Platz</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>aufgenommen</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Runde gewonnen</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Passt nicht, zurückgelegt</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>An seinem Platz</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Gedreht</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Hinweis: Teil %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Продолжим?</source>
        <translation>Machen wir weiter?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Fangen wir an?</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Gesamtsieg!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Viel Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Automatisch lösen</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Vorlage einblenden</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Foto ausblenden</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Nächstes Foto</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Vorheriges Foto</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Foto einblenden</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Vorlage ausblenden</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Zug rückgängig</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n Feld im Muster</numerusform>
            <numerusform>%n Felder im Muster</numerusform>
        </translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Sammlung neu beginnen</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Fortschritt merken</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Die Sammlung neu beginnen? Der Fortschritt in dieser Sammlung geht verloren.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Gewonnene Runden: %1 von %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Gesamtsiege: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Runde %1: %2, Züge: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>An den Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Sammlung %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, Foto %2 von %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>nicht gewonnen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The two halves of a shipped set&apos;s tooltip (its photos, its pattern&apos;s cells) joined as the script joins two parts of a list: in Chinese and Japanese with its own comma.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>Tessarin</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Рекорды</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Gesamtsiege</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Sammlung vergessen</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Alle vergessen</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Den Fortschritt in allen Sammlungen vergessen?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Noch keine Bestleistungen</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Die Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Die Datei ist beschädigt oder nicht bis zum Ende geschrieben.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Foto %1 der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Das Vorschaubild der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Die Datei ist für eine Sammlung zu groß.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Das Muster der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Die Sammlung ist mit dem Ersatzschlüssel verschlüsselt, der nicht angegeben ist (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Die Datei hat sich geändert, seit das Spiel sie gelesen hat.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Der Speicher reicht nicht aus.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Die Sammlung hat keine Fotos.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Die Sammlung legt für keine Runde eine Zahl der Teile fest.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Die Sammlung %2 lässt sich nicht öffnen.</translation>
    </message>
</context>
</TS>
