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
    <message>
        <source>Начать набор заново</source>
        <translation>Empezar la colección de nuevo</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Recordar el progreso</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>¿Empezar la colección de nuevo? Se perderá su progreso en esta colección.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Niveles ganados: %1 de %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Veces completada: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Nivel %1: %2, jugadas: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Alto contraste</translation>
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
        <translation>Récords</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Ganados</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Olvidar la colección</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Olvidar todo</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>¿Olvidar su progreso en todas las colecciones?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
</TS>
