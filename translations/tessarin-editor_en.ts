<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>No picture</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Set Workshop</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Tessarin sets (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Thumbnail</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>T&amp;ry out</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Paint the pattern with the mouse and add photos.</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;New set</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Scramble with the alternate &amp;key</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>The game opens the set only with the same key in TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Clear pattern</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Shift &amp;left</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Shift &amp;right</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Shift &amp;down</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Add photos…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Remove photo</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Earlier</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Custom thumbnail &amp;picture…</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Deal level</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Where sets are saved</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>P&amp;attern</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>Photo&amp;s</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Cell %1, %2</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Set Workshop</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Open set</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Save set</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Thumbnail picture</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Save the changes to the set “%1”?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Opened the set %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>my-set-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>The set cannot be saved yet:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Saved: %1 — the game shows this set in its catalogue</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Not added:
%1</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>The picture “%1” cannot be used: %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>The pattern cannot move further: cells would leave the area.</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Set Workshop</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>The game shows the sets of the folder
%1
after its own twelve, in the order of their file names. New sets are saved there.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Set Workshop&lt;/b&gt;&lt;br&gt;Picture sets for the game Tessarin: the pattern, the photos, the thumbnail and the piece count of every level.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Version %1. Made by the Tessarin team.</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Thumbnail enlarged %1: the picture is smaller than 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Photo enlarged %1: the crop is smaller than 301 × 450</translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Reading the photos…</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Reading the picture…</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Try-out: level %1 assembled.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Photos</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Levels</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>Try &amp;out</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Shift &amp;up</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Default piece counts</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>More commands</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>not a picture, or its format cannot be read</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>the picture file is damaged</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>the picture is too large (more than %n megapixel)</numerusform>
            <numerusform>the picture is too large (more than %n megapixels)</numerusform>
        </translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Как и в игре, частей обычно на одну больше заданного: разрез делает столько проходов, сколько задано частей, а оставшиеся клетки становятся ещё одной частью или несколькими.</source>
        <translation>As in the game, a level usually deals one piece more than requested: the cut makes one walk for each piece requested, and the cells left over become one more piece or more.</translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>it is not a regular file (a pipe, a device, a socket or a folder)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>the file is too large (over %1 GiB)</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Every photo is a level. The first is shown from the start of the set; winning a level reveals the next. The more pieces, the harder the level.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Winning reveals</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>“Set complete!”</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>photo %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>More pieces than the pattern has cells (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Set by the author</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Default: rises from level to level</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>The left button sets cells; start on a set cell to clear. The cells along the edges are not part of a pattern.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>The pattern is empty. Paint it with the left mouse button.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n cell. &lt;b&gt;The pattern is not connected&lt;/b&gt;: its parts do not touch side to side. That is allowed, but harder to assemble.</numerusform>
            <numerusform>%n cells. &lt;b&gt;The pattern is not connected&lt;/b&gt;: its parts do not touch side to side. That is allowed, but harder to assemble.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n cell. The pattern is connected.</numerusform>
            <numerusform>%n cells. The pattern is connected.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Drag the frame to choose the crop; its corners resize it. The arrow keys move the frame, + and − resize it.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>The crop as it goes into the set (a third of its size)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>photo crop</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Choose a photo in the list to remove it.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Add photos: JPEG, PNG, WebP, BMP or TIFF of any size. The 301 : 450 crop is chosen here.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Photo %2 × %3, crop %4 × %5 from (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Goes into the set as it is, byte for byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Goes into the set as a 301 × 450 JPEG, quality 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>The crop is smaller than 301 × 450: it will be enlarged %1 and look less sharp.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>enlarged %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>The crop is smaller than 301 × 450: it will be enlarged %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Add photos of any size: %1. The 301 : 450 crop is chosen here.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Set Workshop</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>painting the pattern</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>clearing the pattern</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>moving the pattern</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>adding photos</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>removing a photo</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>reordering photos</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>photo crop</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>thumbnail picture</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>thumbnail crop</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>piece count</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>default piece counts</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>encryption key</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>The alternate key is not set: set TESSARIN_ALTERNATE_KEY or save the set with the main key.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>The set was not saved: “%1” is a picture file of this set and cannot be replaced by the set. Choose another name.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>The set was not saved: “%1” is a folder.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>The set was not saved: “%1” is not a regular file (a pipe, a device or a socket) and cannot be replaced by the set.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>The set was not saved: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>A photo could not be read again: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>The set “%1” has a cell (%2, %3) outside columns 1–13 and rows 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, photo %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, thumbnail</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>A picture of the set “%1” is damaged: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>The file is damaged or was not written to its end.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Photo %1 of the set is damaged.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>The thumbnail of the set is damaged.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>The file is too large for a set.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>The pattern of the set is damaged.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>The set is scrambled with the alternate key, which is not given (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>The file has changed since the game read it.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>The set has no photos.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>The set gives no level a number of pieces.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 The set %2 does not open.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>The pattern has no cells: paint it on the board.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>The set has no photos: add at least one.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>There is no picture for the thumbnail: add a photo or choose a picture.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Level %1 has %n piece; it can have 1 to %2 (the cells of the pattern).</numerusform>
            <numerusform>Level %1 has %n pieces; it can have 1 to %2 (the cells of the pattern).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Thumbnail picture:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Custom picture…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>In the game&apos;s catalogue:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>thumbnail crop</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Photo %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Custom picture: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>The thumbnail is a square of the first photo or of a custom picture.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>A square of the picture, enlarged to 143 × 143 (%1): the picture is small, the thumbnail will not be sharp.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>A square of the picture, scaled to 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Dealing shows the level as the player will see it.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>&amp;Deal again</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Level %1 assembled!&lt;/b&gt; This is how a player wins it in the game.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Nothing to deal: the pattern has no cells.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>No levels: every photo of a set is a level. Add a photo.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Level %1 has %n piece; it can have 1 to %2.</numerusform>
            <numerusform>Level %1 has %n pieces; it can have 1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Level %1: the pattern of %n cell is cut into %2 (%3 requested).</numerusform>
            <numerusform>Level %1: the pattern of %n cells is cut into %2 (%3 requested).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n piece</numerusform>
            <numerusform>%n pieces</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Assemble it as in the game: the left button carries a piece, the right button and the wheel turn it, and the keys work too.</translation>
    </message>
</context>
</TS>
