<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Setwerkplaats</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Tessarin-sets (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Set openen</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Set opslaan</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Foto&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Afbeelding van de miniatuur</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nieuwe set</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Wijzigingen in de set ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Set %1 geopend</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>mijn-set-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>De set kan nog niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Opgeslagen: %1 — het spel toont deze set in de catalogus</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Setwerkplaats</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Foto&apos;s</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Miniatuur</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Proef</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Teken het patroon met de muis en voeg foto&apos;s toe.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Setwerkplaats</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nieuwe set</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Versleutelen met de &amp;reservesleutel</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Het spel opent de set alleen met dezelfde sleutel in TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>Patroon &amp;wissen</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Naar &amp;links schuiven</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Naar &amp;rechts schuiven</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Naar b&amp;oven schuiven</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Naar &amp;beneden schuiven</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>Foto&apos;s &amp;toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>Foto &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Eerder</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Eigen &amp;afbeelding voor miniatuur…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Standaardaantal stukken</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>Niveau &amp;delen</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Waar de sets staan</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>Pa&amp;troon</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;oto&apos;s</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>P&amp;roef</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Herhalen: %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Het spel toont de sets uit de map
%1
na zijn eigen twaalf, op volgorde van bestandsnaam. Nieuwe sets worden daar opgeslagen.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Setwerkplaats&lt;/b&gt;&lt;br&gt;Fotosets voor het spel Tessarin: het patroon, de foto&apos;s, de miniatuur en het aantal stukken van elk niveau.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Versie %1. Gemaakt door het Tessarin-team.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Vak %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Het patroon kan niet verder: vakken zouden buiten de rand komen.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n vak</numerusform>
            <numerusform>%n vakken</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Foto&apos;s worden gelezen…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>‘%1’: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Niet toegevoegd:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatuur %1 vergroot: de afbeelding is kleiner dan 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Foto %1 vergroot: de uitsnede is kleiner dan 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Afbeelding wordt gelezen…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>De afbeelding ‘%1’ is niet bruikbaar: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Proef: niveau %1 gelegd.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Meer opdrachten</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>geen afbeelding, of het formaat is niet leesbaar</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>het afbeeldingsbestand is beschadigd</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>de afbeelding is te groot (meer dan %n megapixel)</numerusform>
            <numerusform>de afbeelding is te groot (meer dan %n megapixel)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>geen gewoon bestand (een pipe, een apparaat, een socket of een map)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>het bestand is te groot (meer dan %1 GiB)</translation>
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
        <translation>Net als in het spel krijgt een niveau meestal één stuk meer dan gevraagd: het snijden doet één ronde per gevraagd stuk, en de overgebleven vakken vormen nog één stuk of meer.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Elke foto is een niveau. De eerste is vanaf het begin van de set te zien; een gewonnen niveau onthult de volgende. Hoe meer stukken, hoe moeilijker het niveau.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Winst onthult</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Stukken</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>‘Set voltooid!’</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>foto %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Meer stukken dan het patroon vakken heeft (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Door de maker bepaald</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Standaard: stijgt van niveau tot niveau</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>De linkerknop zet vakken; begin op een gezet vak om te wissen. De vakken langs de randen horen niet bij het patroon.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Het patroon is leeg. Teken het met de linkermuisknop.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n vak. &lt;b&gt;Het patroon is niet samenhangend&lt;/b&gt;: de delen raken elkaar niet met een zijde. Dat mag, maar het leggen is moeilijker.</numerusform>
            <numerusform>%n vakken. &lt;b&gt;Het patroon is niet samenhangend&lt;/b&gt;: de delen raken elkaar niet met een zijde. Dat mag, maar het leggen is moeilijker.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n vak. Het patroon is samenhangend.</numerusform>
            <numerusform>%n vakken. Het patroon is samenhangend.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Sleep het kader om de uitsnede te kiezen; de hoeken veranderen de grootte. De pijltjestoetsen verplaatsen het kader, + en − veranderen de grootte.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>De uitsnede zoals ze in de set komt (een derde van de grootte)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>uitsnede van de foto</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Kies een foto in de lijst om die te verwijderen.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Voeg foto&apos;s toe: JPEG, PNG, WebP, BMP of TIFF van elke grootte. De uitsnede van 301 : 450 kiest u hier.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Foto %2 × %3, uitsnede %4 × %5 vanaf (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Gaat ongewijzigd in de set, byte voor byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Gaat in de set als JPEG van 301 × 450, kwaliteit 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>De uitsnede is kleiner dan 301 × 450: ze wordt %1 vergroot en oogt minder scherp.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>vergroot %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>De uitsnede is kleiner dan 301 × 450: ze wordt %1 vergroot.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Voeg foto&apos;s van elk formaat toe: %1. De uitsnede van 301 : 450 kiest u hier.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Setwerkplaats</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>patroon tekenen</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>patroon wissen</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>patroon verschuiven</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>foto&apos;s toevoegen</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>foto verwijderen</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>volgorde van foto&apos;s</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>uitsnede van de foto</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>afbeelding van de miniatuur</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>uitsnede van de miniatuur</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>aantal stukken</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>standaardaantal stukken</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>versleutelingssleutel</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>De reservesleutel is niet ingesteld: stel TESSARIN_ALTERNATE_KEY in of sla de set op met de hoofdsleutel.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>De set is niet opgeslagen: ‘%1’ is een afbeeldingsbestand van deze set en kan niet door de set worden vervangen. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>De set is niet opgeslagen: ‘%1’ is een map.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>De set is niet opgeslagen: ‘%1’ is geen gewoon bestand (een pipe, een apparaat of een socket) en kan niet door de set worden vervangen.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>De set is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Een foto kon niet opnieuw worden gelezen: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>De set ‘%1’ heeft een vak (%2, %3) buiten de kolommen 1–13 en de rijen 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, foto %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, miniatuur</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>Een afbeelding van de set ‘%1’ is beschadigd: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Het bestand is beschadigd of niet tot het einde geschreven.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Foto %1 van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>De miniatuur van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Het bestand is te groot voor een set.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Het patroon van de set is beschadigd.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>De set is versleuteld met de reservesleutel, die niet is opgegeven (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Het bestand is veranderd sinds het spel het las.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>De set heeft geen enkele foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>De set geeft geen enkel niveau een aantal stukjes.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 De set %2 gaat niet open.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Het patroon heeft geen enkel vak: teken het patroon op het bord.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>De set heeft geen enkele foto: voeg er minstens één toe.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Er is geen afbeelding voor de miniatuur: voeg een foto toe of kies een afbeelding.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Niveau %1 heeft %n stuk; het mag er 1 tot %2 hebben (de vakken van het patroon).</numerusform>
            <numerusform>Niveau %1 heeft %n stukken; het mag er 1 tot %2 hebben (de vakken van het patroon).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Afbeelding van de miniatuur:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Eigen afbeelding…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>In de catalogus van het spel:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>uitsnede van de miniatuur</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Foto %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Eigen afbeelding: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>De miniatuur wordt een vierkant uit de eerste foto of uit een eigen afbeelding.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Een vierkant uit de afbeelding, vergroot tot 143 × 143 (%1): de afbeelding is klein, de miniatuur wordt onscherp.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Een vierkant uit de afbeelding, verkleind tot 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Delen toont het niveau zoals de speler het zal zien.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Opnieuw &amp;delen</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Niveau %1 gelegd!&lt;/b&gt; Zo wint een speler het in het spel.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Niets te delen: het patroon heeft geen enkel vak.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Geen niveaus: elke foto van een set is een niveau. Voeg een foto toe.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Niveau %1 heeft %n stuk; het mag er 1 tot %2 hebben.</numerusform>
            <numerusform>Niveau %1 heeft %n stukken; het mag er 1 tot %2 hebben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Niveau %1: het patroon van %n vak is gesneden in %2 (%3 gevraagd).</numerusform>
            <numerusform>Niveau %1: het patroon van %n vakken is gesneden in %2 (%3 gevraagd).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n stuk</numerusform>
            <numerusform>%n stukken</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Leg het zoals in het spel: de linkerknop draagt een stuk, de rechterknop en het wieltje draaien het, en de toetsen werken ook.</translation>
    </message>
</context>
</TS>
