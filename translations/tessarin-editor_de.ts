<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Sammlungswerkstatt</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Tessarin-Sammlungen (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Vorschaubild</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>P&amp;robe</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Malen Sie das Muster mit der Maus und fügen Sie Fotos hinzu.</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Neue Sammlung</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Mit dem &amp;Ersatzschlüssel verschlüsseln</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Das Spiel öffnet die Sammlung nur mit demselben Schlüssel in TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>Muster l&amp;eeren</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>Fotos &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>Foto &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Früher</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Eigenes &amp;Vorschaubild…</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>Runde &amp;austeilen</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>Wo die Sammlungen &amp;gespeichert werden</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>Über die &amp;Werkstatt</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Feld %1, %2</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Sammlungswerkstatt</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Sammlung speichern</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Bild für das Vorschaubild</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Änderungen an der Sammlung „%1“ speichern?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Sammlung %1 geöffnet</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>meine-sammlung-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>Die Sammlung kann noch nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Gespeichert: %1 — das Spiel zeigt diese Sammlung in seinem Katalog</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Nicht hinzugefügt:
%1</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>Das Bild „%1“ ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Das Muster lässt sich nicht weiter schieben: Felder würden den Bereich verlassen.</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Sammlungswerkstatt</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Das Spiel zeigt die Sammlungen des Ordners
%1
nach seinen zwölf eigenen, in der Reihenfolge der Dateinamen. Neue Sammlungen werden dort gespeichert.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über die Werkstatt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Sammlungswerkstatt&lt;/b&gt;&lt;br&gt;Fotosammlungen für das Spiel Tessarin: Muster, Fotos, Vorschaubild und die Teilezahl jeder Runde.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Version %1. Vom Tessarin-Team.</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Vorschaubild %1 vergrößert: das Bild ist kleiner als 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Foto %1 vergrößert: der Ausschnitt ist kleiner als 301 × 450</translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Die Fotos werden gelesen…</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Das Bild wird gelesen…</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Probe: Runde %1 zusammengesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Fotos</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>R&amp;unden</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Probe</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>Standard-&amp;Teilezahlen</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Weitere Befehle</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>kein Bild oder ein nicht lesbares Format</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>die Bilddatei ist beschädigt</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>das Bild ist zu groß (mehr als %n Megapixel)</numerusform>
            <numerusform>das Bild ist zu groß (mehr als %n Megapixel)</numerusform>
        </translation>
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
        <translation>Wie im Spiel entsteht meist ein Teil mehr als verlangt: Der Schnitt macht so viele Gänge, wie Teile verlangt sind, und die übrigen Felder werden zu einem weiteren Teil oder mehreren.</translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>das ist keine gewöhnliche Datei (eine Pipe, ein Gerät, ein Socket oder ein Ordner)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>die Datei ist zu groß (über %1 GiB)</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Jedes Foto ist eine Runde. Das erste wird zu Beginn der Sammlung gezeigt, ein Sieg in einer Runde deckt das nächste auf. Je mehr Teile, desto schwerer die Runde.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Ein Sieg deckt auf</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>den Gesamtsieg</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>Foto %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Mehr Teile, als das Muster Felder hat (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Vom Autor festgelegt</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Standard: steigt von Runde zu Runde</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Die linke Taste setzt Felder; beginnen Sie auf einem gesetzten Feld, um zu löschen. Die Felder am Rand gehören nicht zum Muster.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Das Muster ist leer. Malen Sie es mit der linken Maustaste.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n Feld. &lt;b&gt;Das Muster ist nicht zusammenhängend&lt;/b&gt;: Seine Teile berühren sich nicht an den Seiten. Das ist erlaubt, aber schwerer zu legen.</numerusform>
            <numerusform>%n Felder. &lt;b&gt;Das Muster ist nicht zusammenhängend&lt;/b&gt;: Seine Teile berühren sich nicht an den Seiten. Das ist erlaubt, aber schwerer zu legen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n Feld. Das Muster hängt zusammen.</numerusform>
            <numerusform>%n Felder. Das Muster hängt zusammen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Ziehen Sie den Rahmen, um den Ausschnitt zu wählen; die Ecken ändern seine Größe. Die Pfeiltasten verschieben den Rahmen, + und − ändern die Größe.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>So kommt der Ausschnitt in die Sammlung (auf ein Drittel verkleinert)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>Fotoausschnitt</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Wählen Sie ein Foto in der Liste, um es zu entfernen.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Fügen Sie Fotos hinzu: JPEG, PNG, WebP, BMP oder TIFF in jeder Größe. Der Ausschnitt 301 : 450 wird hier gewählt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Foto %2 × %3, Ausschnitt %4 × %5 ab (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Kommt unverändert in die Sammlung, Byte für Byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Kommt als JPEG 301 × 450, Qualität 90, in die Sammlung.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Der Ausschnitt ist kleiner als 301 × 450: er wird %1 vergrößert und wirkt weniger scharf.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>vergrößert %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Der Ausschnitt ist kleiner als 301 × 450: er wird %1 vergrößert.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Fügen Sie Fotos beliebiger Größe hinzu: %1. Der Ausschnitt 301 : 450 wird hier gewählt.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Sammlungswerkstatt</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>Muster malen</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>Muster leeren</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>Muster verschieben</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>Reihenfolge der Fotos</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>Fotoausschnitt</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>Bild für das Vorschaubild</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>Ausschnitt des Vorschaubilds</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>Teilezahl</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>Standard-Teilezahlen</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>Der Ersatzschlüssel ist nicht gesetzt: Setzen Sie TESSARIN_ALTERNATE_KEY oder speichern Sie die Sammlung mit dem Hauptschlüssel.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>Die Sammlung wurde nicht gespeichert: „%1“ ist eine Bilddatei dieser Sammlung und kann nicht durch die Sammlung ersetzt werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>Die Sammlung wurde nicht gespeichert: „%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>Die Sammlung wurde nicht gespeichert: „%1“ ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket) und kann nicht durch die Sammlung ersetzt werden.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>Die Sammlung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Ein Foto ließ sich nicht erneut lesen: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>Die Sammlung „%1“ hat ein Feld (%2, %3) außerhalb der Spalten 1–13 und Zeilen 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, Foto %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, Vorschaubild</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>Ein Bild der Sammlung „%1“ ist beschädigt: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Die Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Die Datei ist beschädigt oder nicht bis zum Ende geschrieben.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Foto %1 der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Das Vorschaubild der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Die Datei ist für eine Sammlung zu groß.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Das Muster der Sammlung ist beschädigt.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Die Sammlung ist mit dem Ersatzschlüssel verschlüsselt, der nicht angegeben ist (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Die Datei hat sich geändert, seit das Spiel sie gelesen hat.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Der Speicher reicht nicht aus.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Die Sammlung hat keine Fotos.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Die Sammlung legt für keine Runde eine Zahl der Teile fest.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Die Sammlung %2 lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Das Muster hat keine Felder: Malen Sie es auf das Spielfeld.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>Die Sammlung hat keine Fotos: Fügen Sie mindestens eines hinzu.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Für das Vorschaubild fehlt ein Bild: Fügen Sie ein Foto hinzu oder wählen Sie ein Bild.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Runde %1: %n Teil, möglich sind 1 bis %2 (die Felder des Musters).</numerusform>
            <numerusform>Runde %1: %n Teile, möglich sind 1 bis %2 (die Felder des Musters).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Bild für das Vorschaubild:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Eigenes Bild…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>Im Katalog des Spiels:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>Ausschnitt des Vorschaubilds</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Foto %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Eigenes Bild: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>Das Vorschaubild ist ein Quadrat aus dem ersten Foto oder aus einem eigenen Bild.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Ein Quadrat aus dem Bild, vergrößert auf 143 × 143 (%1): das Bild ist klein, das Vorschaubild wird unscharf.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Ein Quadrat aus dem Bild, verkleinert auf 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Das Austeilen zeigt die Runde so, wie der Spieler sie sieht.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>&amp;Noch einmal austeilen</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Runde %1 zusammengesetzt!&lt;/b&gt; So gewinnt ein Spieler sie im Spiel.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Nichts auszuteilen: Das Muster hat keine Felder.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Keine Runden: Jedes Foto einer Sammlung ist eine Runde. Fügen Sie ein Foto hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Runde %1: %n Teil, möglich sind 1 bis %2.</numerusform>
            <numerusform>Runde %1: %n Teile, möglich sind 1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Runde %1: Das Muster aus %n Feld ist in %2 geschnitten (%3 verlangt).</numerusform>
            <numerusform>Runde %1: Das Muster aus %n Feldern ist in %2 geschnitten (%3 verlangt).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n Teil</numerusform>
            <numerusform>%n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Setzen Sie sie wie im Spiel zusammen: die linke Taste trägt ein Teil, die rechte Taste und das Rad drehen es, die Tasten gehen auch.</translation>
    </message>
</context>
</TS>
