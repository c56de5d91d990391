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
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>girada una vez</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>girada dos veces</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>girada tres veces</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>sin girar</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casilla</numerusform>
            <numerusform>%n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>fuera de su sitio</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>tomada</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>seleccionada</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Nivel ganado</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>No cabe, devuelta</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>En su sitio</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Soltada</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Girada</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Movida</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Seleccionada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Pista: pieza %1 — %2, %3</translation>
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
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Colección %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, foto %2 de %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>no ganada</translation>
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
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Todavía no hay récords</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>El archivo no se puede leer.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>El archivo está dañado o no se escribió hasta el final.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>La foto %1 de la colección está dañada.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>La miniatura de la colección está dañada.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>El archivo es demasiado grande para una colección.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>El patrón de la colección está dañado.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>La colección está cifrada con la clave alternativa, que no se ha indicado (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>El archivo ha cambiado desde que el juego lo leyó.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>La colección no tiene ninguna foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>La colección no da a ningún nivel un número de piezas.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 La colección %2 no se abre.</translation>
    </message>
</context>
</TS>
