<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© The Tessarin team, 2002</translation>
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
        <translation>Board</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>turned once</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>turned twice</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>turned three times</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>not turned</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>in its place</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>not in its place</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>held</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Level won</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Does not fit, put back</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Picked up</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>In its place</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Dropped</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Turned</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Moved</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Piece %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Hint: piece %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Продолжим?</source>
        <translation>Shall we go on?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Shall we start?</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Set complete!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Better luck next time!</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Auto-solve</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Show pattern</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Hide photo</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Next photo</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Previous photo</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Show photo</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Hide pattern</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n cell in the pattern</numerusform>
            <numerusform>%n cells in the pattern</numerusform>
        </translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Start the set over</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Remember progress</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Start the set over? Your progress in this set will be lost.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Levels won: %1 of %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Times completed: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Level %1: %2, moves: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Fit the screen</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>not started</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, photo %2 of %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>earned</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>not earned</translation>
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
        <translation>Records</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Forget the set</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Forget all</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Forget your progress in every set?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>No records yet</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>The file is damaged or was not written to its end.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Photo %1 of the set is damaged.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>The thumbnail of the set is damaged.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>The file is too large for a set.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>The pattern of the set is damaged.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>The set is scrambled with the alternate key, which is not given (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>The file has changed since the game read it.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>The set has no photos.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>The set gives no level a number of pieces.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 The set %2 does not open.</translation>
    </message>
</context>
</TS>
