<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>TEditorForm</name>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n клетка</numerusform>
            <numerusform>%n клетки</numerusform>
            <numerusform>%n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n фотография</numerusform>
            <numerusform>%n фотографии</numerusform>
            <numerusform>%n фотографий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>картинка слишком велика (больше %n мегапикселя)</numerusform>
            <numerusform>картинка слишком велика (больше %n мегапикселей)</numerusform>
            <numerusform>картинка слишком велика (больше %n мегапикселей)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n клетка. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</numerusform>
            <numerusform>%n клетки. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</numerusform>
            <numerusform>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n клетка. Узор связный.</numerusform>
            <numerusform>%n клетки. Узор связный.</numerusform>
            <numerusform>%n клеток. Узор связный.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Уровень %1: %n часть, а можно от 1 до %2 (клеток в узоре).</numerusform>
            <numerusform>Уровень %1: %n части, а можно от 1 до %2 (клеток в узоре).</numerusform>
            <numerusform>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Уровень %1: %n часть, а можно от 1 до %2.</numerusform>
            <numerusform>Уровень %1: %n части, а можно от 1 до %2.</numerusform>
            <numerusform>Уровень %1: %n частей, а можно от 1 до %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Уровень %1: узор из %n клетки разрезан на %2 (задано %3).</numerusform>
            <numerusform>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</numerusform>
            <numerusform>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n часть</numerusform>
            <numerusform>%n части</numerusform>
            <numerusform>%n частей</numerusform>
        </translation>
    </message>
</context>
</TS>
