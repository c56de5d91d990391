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
    <message>
        <source>Набор %1 не читается: %2</source>
        <translation>Набір %1 не читається: %2</translation>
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
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>Тессарін</translation>
    </message>
</context>
</TS>
