<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Dílna sad</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Sady Tessarinu (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Otevřít sadu</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Uložit sadu</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Přidat fotografie</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Obrázek miniatury</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nová sada</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Uložit změny v sadě „%1“?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Otevřena sada %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>moje-sada-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>Sadu zatím nelze uložit:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Uloženo: %1 — hra tuto sadu ukáže ve svém katalogu</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Dílna sad</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Fotografie</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Miniatura</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>Ú&amp;rovně</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Zkouška</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Nakreslete vzor myší a přidejte fotografie.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Dílna sad</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nová sada</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Šifrovat &amp;záložním klíčem</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Hra sadu otevře jen se stejným klíčem v TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Vymazat vzor</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Posunout &amp;doleva</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Posunout dop&amp;rava</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Posunout &amp;nahoru</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Posunout do&amp;lů</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Přidat fotografie…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Odebrat fotografii</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Dříve</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>Pozdě&amp;ji</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Vlastní obrázek &amp;miniatury…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Výchozí počet dílků</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Rozdat úroveň</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Kde jsou sady</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Vzor</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;otografie</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>Z&amp;kouška</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Hlavní panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>Z&amp;novu: %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Hra ukazuje sady ze složky
%1
po svých dvanácti, v pořadí názvů souborů. Nová sada se ukládá tam.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Dílna sad&lt;/b&gt;&lt;br&gt;Sady fotografií pro hru Tessarin: vzor, fotografie, miniatura a počet dílků každé úrovně.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Verze %1. Vytvořil tým Tessarinu.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Pole %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Vzor dál posunout nelze: pole by vyšla za okraj.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n pole</numerusform>
            <numerusform>%n polí</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Načítají se fotografie…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Nepřidáno:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n fotografie</numerusform>
            <numerusform>%n fotografie</numerusform>
            <numerusform>%n fotografií</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatura zvětšena %1: obrázek je menší než 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Fotografie zvětšena %1: výřez je menší než 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Načítá se obrázek…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>Obrázek „%1“ se nehodí: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Zkouška: úroveň %1 složena.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Další příkazy</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>není to obrázek, nebo jeho formát nelze přečíst</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>soubor obrázku je poškozený</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>obrázek je příliš velký (více než %n megapixel)</numerusform>
            <numerusform>obrázek je příliš velký (více než %n megapixely)</numerusform>
            <numerusform>obrázek je příliš velký (více než %n megapixelů)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>není to obyčejný soubor (roura, zařízení, soket nebo složka)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>soubor je příliš velký (více než %1 GiB)</translation>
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
        <translation>Jako ve hře má úroveň obvykle o jeden dílek víc, než je zadáno: řez udělá tolik průchodů, kolik je zadáno dílků, a zbylá pole tvoří ještě jeden dílek nebo několik.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Každá fotografie je úroveň. První je vidět od začátku sady; výhra v úrovni odkryje další. Čím více dílků, tím těžší úroveň.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Výhra odkryje</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Dílky</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>„Sada dokončena!“</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>fotografii %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Více dílků, než má vzor polí (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Určeno autorem</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Výchozí: roste od úrovně k úrovni</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Levé tlačítko přidává pole; začněte na obsazeném poli, chcete-li mazat. Pole na okrajích do vzoru nepatří.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Vzor je prázdný. Nakreslete ho levým tlačítkem myši.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n pole. &lt;b&gt;Vzor není souvislý&lt;/b&gt;: jeho části se nedotýkají stranami. Je to dovoleno, ale skládá se hůř.</numerusform>
            <numerusform>%n pole. &lt;b&gt;Vzor není souvislý&lt;/b&gt;: jeho části se nedotýkají stranami. Je to dovoleno, ale skládá se hůř.</numerusform>
            <numerusform>%n polí. &lt;b&gt;Vzor není souvislý&lt;/b&gt;: jeho části se nedotýkají stranami. Je to dovoleno, ale skládá se hůř.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n pole. Vzor je souvislý.</numerusform>
            <numerusform>%n pole. Vzor je souvislý.</numerusform>
            <numerusform>%n polí. Vzor je souvislý.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Tažením rámečku vyberte výřez; rohy mění jeho velikost. Šipky rámeček posouvají, + a − mění velikost.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>Výřez tak, jak vstoupí do sady (zmenšený na třetinu)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>výřez fotografie</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Vyberte v seznamu fotografii, kterou chcete odebrat.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Přidejte fotografie: JPEG, PNG, WebP, BMP nebo TIFF libovolné velikosti. Výřez 301 : 450 se vybírá zde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Snímek %2 × %3, výřez %4 × %5 od bodu (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Vstoupí do sady beze změny, bajt po bajtu.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Vstoupí do sady jako JPEG 301 × 450, kvalita 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Výřez je menší než 301 × 450: bude zvětšen %1 a snímek bude méně ostrý.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>zvětšeno %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Výřez je menší než 301 × 450: bude zvětšen %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Přidejte fotografie libovolné velikosti: %1. Výřez 301 : 450 se volí zde.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Dílna sad</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>kreslení vzoru</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>vymazání vzoru</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>posun vzoru</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>přidání fotografií</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>odebrání fotografie</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>pořadí fotografií</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>výřez fotografie</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>obrázek miniatury</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>výřez miniatury</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>počet dílků</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>výchozí počet dílků</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>šifrovací klíč</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>Záložní klíč není nastaven: nastavte TESSARIN_ALTERNATE_KEY nebo uložte sadu s hlavním klíčem.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>Sada nebyla uložena: „%1“ je soubor obrázku této sady a nelze ho nahradit sadou. Zvolte jiný název.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>Sada nebyla uložena: „%1“ je složka.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>Sada nebyla uložena: „%1“ není obyčejný soubor (roura, zařízení nebo soket) a nelze ho nahradit sadou.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>Sada nebyla uložena: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Fotografii se nepodařilo znovu přečíst: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>Sada „%1“ má pole (%2, %3) mimo sloupce 1–13 a řádky 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, snímek %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, miniatura</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>V sadě „%1“ je poškozený obrázek: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Soubor je poškozený nebo nebyl zapsán celý.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Fotografie %1 sady je poškozená.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Miniatura sady je poškozená.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Soubor je na sadu příliš velký.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Vzor sady je poškozený.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Sada je zašifrována záložním klíčem, který není zadán (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Soubor se změnil od chvíle, kdy ho hra načetla.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Nedostává se paměti.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Sada nemá žádnou fotografii.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Sada neurčuje počet dílků pro žádnou úroveň.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Sadu %2 nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Vzor nemá žádné pole: nakreslete vzor na hrací plochu.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>Sada nemá žádnou fotografii: přidejte alespoň jednu.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Pro miniaturu není obrázek: přidejte fotografii nebo vyberte obrázek.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Úroveň %1: %n dílek, ale může mít 1 až %2 (polí vzoru).</numerusform>
            <numerusform>Úroveň %1: %n dílky, ale může mít 1 až %2 (polí vzoru).</numerusform>
            <numerusform>Úroveň %1: %n dílků, ale může mít 1 až %2 (polí vzoru).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Obrázek miniatury:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Vlastní obrázek…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>V katalogu hry:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>výřez miniatury</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Fotografie %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Vlastní obrázek: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>Miniaturou bude čtverec z první fotografie nebo z vlastního obrázku.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Čtverec z obrázku, zvětšený na 143 × 143 (%1): obrázek je malý, miniatura nebude ostrá.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Čtverec z obrázku, zmenšený na 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Rozdání ukáže úroveň tak, jak ji uvidí hráč.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Rozdat znov&amp;u</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Úroveň %1 složena!&lt;/b&gt; Takto ji hráč ve hře vyhraje.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Úroveň %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Není co rozdat: vzor nemá žádné pole.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Žádné úrovně: každá fotografie sady je úroveň. Přidejte fotografii.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Úroveň %1: %n dílek, ale může mít 1 až %2.</numerusform>
            <numerusform>Úroveň %1: %n dílky, ale může mít 1 až %2.</numerusform>
            <numerusform>Úroveň %1: %n dílků, ale může mít 1 až %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Úroveň %1: vzor z %n pole je rozřezán na %2 (zadáno %3).</numerusform>
            <numerusform>Úroveň %1: vzor z %n polí je rozřezán na %2 (zadáno %3).</numerusform>
            <numerusform>Úroveň %1: vzor z %n polí je rozřezán na %2 (zadáno %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n dílek</numerusform>
            <numerusform>%n dílky</numerusform>
            <numerusform>%n dílků</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Složte ji jako ve hře: levé tlačítko přenáší dílek, pravé tlačítko a kolečko ho otáčejí, fungují i klávesy.</translation>
    </message>
</context>
</TS>
