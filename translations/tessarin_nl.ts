<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Het Tessarin-team, 2002</translation>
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
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>één keer gedraaid</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>twee keer gedraaid</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>drie keer gedraaid</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>niet gedraaid</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n vak</numerusform>
            <numerusform>%n vakken</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>op zijn plaats</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>niet op zijn plaats</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>opgepakt</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Niveau gewonnen</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Past niet, teruggelegd</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Opgepakt</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Op zijn plaats</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Neergelegd</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Gedraaid</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Stuk %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Hint: stuk %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n vak in het patroon</numerusform>
            <numerusform>%n vakken in het patroon</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Gaan we verder?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Zullen we beginnen?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Set voltooid!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Volgende keer beter!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Voorbeeld verbergen</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Automatisch oplossen</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Foto verbergen</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Foto tonen</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Volgende foto</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Vorige foto</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Set opnieuw beginnen</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Voortgang onthouden</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Set opnieuw beginnen? Uw voortgang in deze set gaat verloren.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Gewonnen niveaus: %1 van %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Keren voltooid: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Niveau %1: %2, zetten: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Passend op het scherm</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>niet begonnen</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, foto %2 van %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>verdiend</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>niet verdiend</translation>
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
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Set vergeten</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Alles vergeten</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Uw voortgang in alle sets vergeten?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Nog geen records</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Het bestand is beschadigd of niet tot het einde geschreven.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Foto %1 van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>De miniatuur van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Het bestand is te groot voor een set.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Het patroon van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>De set is versleuteld met de reservesleutel, die niet is opgegeven (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Het bestand is veranderd sinds het spel het las.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>De set heeft geen enkele foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>De set geeft geen enkel niveau een aantal stukjes.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 De set %2 gaat niet open.</translation>
    </message>
</context>
</TS>
