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
        <source>Набор %1 не читается: %2</source>
        <translation>Sadu %1 nelze přečíst: %2</translation>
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
</context>
</TS>
