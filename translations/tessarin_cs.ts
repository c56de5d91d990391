<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Tým Tessarinu, 2002</translation>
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
        <translation>Deska</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>sloupec %1, řádek %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>otočená jednou</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>otočená dvakrát</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>otočená třikrát</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>neotočená</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n pole</numerusform>
            <numerusform>%n polí</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>na svém místě</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>ne na svém místě</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>zvednutá</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>vybraná</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Úroveň vyhrána</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Nevejde se, vrácena zpět</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Zvednuta</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Na svém místě</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Položena</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Otočena</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Posunuta</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Vybrána</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Dílek %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Rada: dílek %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n fotografie</numerusform>
            <numerusform>%n fotografie</numerusform>
            <numerusform>%n fotografií</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n pole ve vzoru</numerusform>
            <numerusform>%n pole ve vzoru</numerusform>
            <numerusform>%n polí ve vzoru</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Pokračujeme?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Začneme?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Sada dokončena!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Vyhráli jste!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Příště to vyjde!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Skrýt předlohu</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Zobrazit předlohu</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Automatické složení</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Opakovat tah</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Skrýt fotografii</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Zobrazit fotografii</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Další fotografie</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Předchozí fotografie</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Začít sadu znovu</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Pamatovat si postup</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Začít sadu znovu? Postup v této sadě se ztratí.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Vyhrané úrovně: %1 z %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Dokončení sady: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Úroveň %1: %2, tahů: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Větší</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Menší</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Podle obrazovky</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Vysoký kontrast</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>nezačatá</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Sada %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, fotografie %2 z %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>získaná</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>nezískaná</translation>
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
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Sada</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Vyhráno</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Dokončení</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Nejlepší čas</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Tahů</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Zapomenout sadu</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Zapomenout vše</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Zapomenout postup ve všech sadách?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Zapomenout</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Úroveň %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Zatím žádné rekordy</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Soubor je poškozený nebo nebyl zapsán celý.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Fotografie %1 sady je poškozená.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Miniatura sady je poškozená.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Soubor je na sadu příliš velký.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Vzor sady je poškozený.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Sada je zašifrována záložním klíčem, který není zadán (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Soubor se změnil od chvíle, kdy ho hra načetla.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Nedostává se paměti.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Sada nemá žádnou fotografii.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Sada neurčuje počet dílků pro žádnou úroveň.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Sadu %2 nelze otevřít.</translation>
    </message>
</context>
</TS>
