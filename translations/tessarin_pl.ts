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
        <source>Набор %1 не читается: %2</source>
        <translation>Nie można odczytać zestawu %1: %2</translation>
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
</context>
</TS>
