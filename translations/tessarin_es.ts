<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© El equipo de Tessarin, 2002</translation>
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
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n casilla en el patrón</numerusform>
            <numerusform>%n casillas en el patrón</numerusform>
        </translation>
    </message>
    <message>
        <source>Набор %1 не читается: %2</source>
        <translation>No se puede leer la colección %1: %2</translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>¿Seguimos?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>¿Empezamos?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>¡Colección completa!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>¡Ha ganado!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Ocultar modelo</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Mostrar modelo</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Resolver automáticamente</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Rehacer jugada</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Ocultar foto</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Mostrar foto</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Foto siguiente</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Foto anterior</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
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
</TS>
