<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>ТЕССАРІН</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Команда Тессаріна, 2002</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Тессарин</source>
        <extracomment>The game&apos;s name, the title of its error boxes.</extracomment>
        <translation>Тессарін</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>повернута один раз</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>повернута двічі</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>повернута тричі</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>не повернута</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n клітинка</numerusform>
            <numerusform>%n клітинки</numerusform>
            <numerusform>%n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>на своєму місці</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>не на місці</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>узята</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>вибрана</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Рівень пройдено</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Не вміщається, повернута назад</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Узята</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Стала на місце</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Покладена</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Повернута</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Пересунута</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Вибрана</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Частина %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Підказка: частина %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Продолжим?</source>
        <translation>Продовжимо?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Почнемо гру?</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Ти переміг!</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Повна перемога!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Пощастить наступного разу!</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>ТЕССАРІН</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Автоскладання</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Показати зразок</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Сховати фото</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Наступне фото</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Попереднє фото</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Показати фото</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Сховати зразок</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Повторити хід</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Підказка</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n фотографія</numerusform>
            <numerusform>%n фотографії</numerusform>
            <numerusform>%n фотографій</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n клітинка у візерунку</numerusform>
            <numerusform>%n клітинки у візерунку</numerusform>
            <numerusform>%n клітинок у візерунку</numerusform>
        </translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Почати набір заново</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Запам&apos;ятовувати успіхи</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Почати набір заново? Успіхи цього набору буде втрачено.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Пройдено рівнів: %1 з %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Повних перемог: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Рівень %1: %2, ходів: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>За розміром екрана</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Контрастний вигляд</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>не розпочато</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Набір %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, фото %2 з %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>отримано</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>не отримано</translation>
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
        <translation>Тессарін</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Рекорды</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Набір</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Повних перемог</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Найкращий час</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Ходів</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Забути набір</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Забути все</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Забути успіхи всіх наборів?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Забути</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Рекордів поки немає</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Файл не вдається прочитати.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Файл пошкоджено або записано не до кінця.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Фотографію %1 набору пошкоджено.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Мініатюру набору пошкоджено.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Файл завеликий для набору.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Візерунок набору пошкоджено.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Набір зашифровано запасним ключем, а його не задано (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Файл змінився після того, як гра його прочитала.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Бракує пам’яті.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>У наборі немає жодної фотографії.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>У наборі для жодного рівня не задано кількість частин.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Набір %2 не відкривається.</translation>
    </message>
</context>
</TS>
