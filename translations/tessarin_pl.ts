<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Zespół Tessarina, 2002</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>obrócona raz</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>obrócona dwa razy</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>obrócona trzy razy</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>nieobrócona</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n pola</numerusform>
            <numerusform>%n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>na swoim miejscu</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>nie na swoim miejscu</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>podniesiony</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>wybrany</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Poziom ukończony</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Nie mieści się, odłożony</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Podniesiony</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Na swoim miejscu</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Odłożony</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Obrócony</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Przesunięty</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Wybrany</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Podpowiedź: element %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n pole we wzorze</numerusform>
            <numerusform>%n pola we wzorze</numerusform>
            <numerusform>%n pól we wzorze</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Gramy dalej?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Zaczynamy?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Zestaw ukończony!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Wygrana!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Może następnym razem!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Ukryj wzorzec</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Pokaż wzorzec</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Automatyczne ułożenie</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Ponów ruch</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Ukryj zdjęcie</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Pokaż zdjęcie</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Następne zdjęcie</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Poprzednie zdjęcie</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Zacznij zestaw od nowa</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Zapamiętuj postępy</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Zacząć zestaw od nowa? Postępy w tym zestawie przepadną.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Wygrane poziomy: %1 z %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Ukończenia: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Poziom %1: %2, ruchy: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>nierozpoczęty</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Zestaw %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, zdjęcie %2 z %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>zdobyte</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>niezdobyte</translation>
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
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Ukończenia</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Zapomnij zestaw</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Zapomnij wszystko</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Zapomnieć postępy we wszystkich zestawach?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Zapomnij</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Nie ma jeszcze rekordów</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Plik jest uszkodzony albo nie został zapisany do końca.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Zdjęcie %1 zestawu jest uszkodzone.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Miniatura zestawu jest uszkodzona.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Plik jest za duży jak na zestaw.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Wzór zestawu jest uszkodzony.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Zestaw jest zaszyfrowany kluczem zapasowym, którego nie podano (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Plik zmienił się, odkąd gra go odczytała.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Brakuje pamięci.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Zestaw nie ma ani jednego zdjęcia.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Zestaw nie podaje liczby części dla żadnego poziomu.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Zestawu %2 nie można otworzyć.</translation>
    </message>
</context>
</TS>
