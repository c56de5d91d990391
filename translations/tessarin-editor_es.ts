<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Taller de colecciones</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Colecciones de Tessarin (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Abrir colección</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Guardar colección</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Imagen de la miniatura</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>¿Guardar los cambios de la colección «%1»?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Colección %1 abierta</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>mi-coleccion-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>La colección aún no se puede guardar:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Guardado: %1 — el juego mostrará esta colección en su catálogo</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Taller de colecciones</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Fotos</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Miniatura</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Dibuje el patrón con el ratón y añada fotos.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Taller de colecciones</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nueva colección</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Cifrar con la clave de &amp;reserva</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>El juego abrirá la colección solo con la misma clave en TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Borrar patrón</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Mover a la &amp;derecha</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Mover hacia a&amp;rriba</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Mover hacia &amp;abajo</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Añadir fotos…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Quitar foto</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>A&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Después</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>&amp;Imagen de miniatura propia…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>Número de piezas &amp;predeterminado</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Repartir nivel</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Dónde se guardan las colecciones</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>Pa&amp;trón</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>P&amp;rueba</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>El juego muestra las colecciones de la carpeta
%1
después de sus doce, por orden de nombre de archivo. Las colecciones nuevas se guardan allí.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Taller de colecciones&lt;/b&gt;&lt;br&gt;Colecciones de fotos para el juego Tessarin: el patrón, las fotos, la miniatura y el número de piezas de cada nivel.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Versión %1. Hecho por el equipo de Tessarin.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Casilla %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>El patrón no se puede mover más: algunas casillas saldrían del borde.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casilla</numerusform>
            <numerusform>%n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Leyendo las fotos…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>No añadidas:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatura ampliada %1: la imagen es menor que 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Foto ampliada %1: el encuadre es menor que 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>La imagen «%1» no sirve: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Prueba: nivel %1 armado.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Más órdenes</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>no es una imagen, o su formato no se puede leer</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>el archivo de imagen está dañado</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>la imagen es demasiado grande (más de %n megapíxel)</numerusform>
            <numerusform>la imagen es demasiado grande (más de %n megapíxeles)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>no es un archivo normal (una tubería, un dispositivo, un socket o una carpeta)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>el archivo es demasiado grande (más de %1 GiB)</translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal separator</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Как и в игре, частей обычно на одну больше заданного: разрез делает столько проходов, сколько задано частей, а оставшиеся клетки становятся ещё одной частью или несколькими.</source>
        <translation>Como en el juego, un nivel suele tener una pieza más de las pedidas: el corte hace una pasada por cada pieza pedida, y las casillas sobrantes forman una pieza más o varias.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Cada foto es un nivel. La primera se ve desde el comienzo de la colección; ganar un nivel descubre la siguiente. Cuantas más piezas, más difícil es el nivel.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>La victoria descubre</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>«¡Colección completa!»</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>la foto %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Más piezas que casillas tiene el patrón (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Fijado por el autor</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Predeterminado: crece de nivel en nivel</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>El botón izquierdo pone casillas; empiece en una casilla puesta para borrar. Las casillas del borde no forman parte del patrón.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>El patrón está vacío. Dibújelo con el botón izquierdo del ratón.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n casilla. &lt;b&gt;El patrón no es conexo&lt;/b&gt;: sus partes no se tocan por un lado. Está permitido, pero es más difícil de armar.</numerusform>
            <numerusform>%n casillas. &lt;b&gt;El patrón no es conexo&lt;/b&gt;: sus partes no se tocan por un lado. Está permitido, pero es más difícil de armar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n casilla. El patrón es conexo.</numerusform>
            <numerusform>%n casillas. El patrón es conexo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Arrastre el marco para elegir el encuadre; sus esquinas cambian su tamaño. Las flechas mueven el marco, + y − cambian su tamaño.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>El encuadre tal como entra en la colección (reducido a un tercio)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>encuadre de la foto</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Elija una foto de la lista para quitarla.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Añada fotos: JPEG, PNG, WebP, BMP o TIFF de cualquier tamaño. El encuadre 301 : 450 se elige aquí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Foto %2 × %3, encuadre %4 × %5 desde (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Entra en la colección tal cual, byte a byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Entra en la colección como JPEG 301 × 450, calidad 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>El encuadre es menor que 301 × 450: se ampliará %1 y se verá menos nítido.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>ampliada %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>El encuadre es menor que 301 × 450: se ampliará %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Añada fotos de cualquier tamaño: %1. El encuadre 301 : 450 se elige aquí.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Taller de colecciones</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>dibujar el patrón</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>borrar el patrón</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>mover el patrón</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>añadir fotos</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>quitar una foto</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>ordenar las fotos</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>encuadre de la foto</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>imagen de la miniatura</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>encuadre de la miniatura</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>número de piezas</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>números de piezas predeterminados</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>clave de cifrado</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>La clave de reserva no está definida: defina TESSARIN_ALTERNATE_KEY o guarde la colección con la clave principal.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>La colección no se guardó: «%1» es un archivo de imagen de esta colección y no puede sustituirse por la colección. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>La colección no se guardó: «%1» es una carpeta.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>La colección no se guardó: «%1» no es un archivo normal (una tubería, un dispositivo o un socket) y no puede sustituirse por la colección.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>La colección no se guardó: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>No se pudo volver a leer una foto: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>La colección «%1» tiene una casilla (%2, %3) fuera de las columnas 1–13 y las filas 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, foto %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, miniatura</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>Una imagen de la colección «%1» está dañada: %2</translation>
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
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>El patrón no tiene ninguna casilla: dibújelo en el tablero.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>La colección no tiene ninguna foto: añada al menos una.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>No hay imagen para la miniatura: añada una foto o elija una imagen.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Nivel %1: %n pieza, pero puede tener de 1 a %2 (las casillas del patrón).</numerusform>
            <numerusform>Nivel %1: %n piezas, pero puede tener de 1 a %2 (las casillas del patrón).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Imagen de la miniatura:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Imagen propia…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>En el catálogo del juego:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>encuadre de la miniatura</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Foto %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Imagen propia: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>La miniatura será un cuadrado de la primera foto o de una imagen propia.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Un cuadrado de la imagen, ampliado a 143 × 143 (%1): la imagen es pequeña, la miniatura no será nítida.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Un cuadrado de la imagen, reducido a 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Repartir muestra el nivel tal como lo verá el jugador.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Repartir de nue&amp;vo</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;¡Nivel %1 armado!&lt;/b&gt; Así lo gana un jugador en el juego.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Nada que repartir: el patrón no tiene ninguna casilla.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>No hay niveles: cada foto de la colección es un nivel. Añada una foto.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Nivel %1: %n pieza, pero puede tener de 1 a %2.</numerusform>
            <numerusform>Nivel %1: %n piezas, pero puede tener de 1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Nivel %1: el patrón de %n casilla se corta en %2 (pedidas: %3).</numerusform>
            <numerusform>Nivel %1: el patrón de %n casillas se corta en %2 (pedidas: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n pieza</numerusform>
            <numerusform>%n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Ármelo como en el juego: el botón izquierdo lleva una pieza, el botón derecho y la rueda la giran, y también las teclas.</translation>
    </message>
</context>
</TS>
