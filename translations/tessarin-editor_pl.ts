<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Brak obrazu</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Warsztat zestawów</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Zestawy Tessarina (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Otwórz zestaw</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Zapisz zestaw</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Dodaj zdjęcia</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Obraz miniatury</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nowy zestaw</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Zapisać zmiany w zestawie „%1”?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Otwarto zestaw %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>moj-zestaw-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>Zestawu nie można jeszcze zapisać:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Zapisano: %1 — gra pokaże ten zestaw w swoim katalogu</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Warsztat zestawów</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Zdjęcia</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Miniatura</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>P&amp;oziomy</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>P&amp;róba</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Narysuj wzór myszą i dodaj zdjęcia.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Warsztat zestawów</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nowy zestaw</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Szyfruj &amp;kluczem zapasowym</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Gra otworzy zestaw tylko z tym samym kluczem w TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Wyczyść wzór</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Przesuń w &amp;lewo</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Przesuń w &amp;prawo</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Dodaj zdjęcia…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Usuń zdjęcie</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Wcześniej</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Własny &amp;obraz miniatury…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>Domyślna &amp;liczba elementów</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Rozdaj poziom</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Gdzie są zestawy</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Wzór</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>Z&amp;djęcia</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>Pró&amp;ba</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Gra pokazuje zestawy z folderu
%1
po swoich dwunastu, w kolejności nazw plików. Nowy zestaw zapisuje się właśnie tam.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Warsztat zestawów&lt;/b&gt;&lt;br&gt;Zestawy zdjęć do gry Tessarin: wzór, zdjęcia, miniatura i liczba elementów każdego poziomu.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Wersja %1. Wykonał zespół Tessarina.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Pole %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Wzoru nie da się przesunąć dalej: pola wyszłyby poza brzeg.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n pola</numerusform>
            <numerusform>%n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Odczytywanie zdjęć…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Nie dodano:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatura powiększona %1: obraz jest mniejszy niż 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Zdjęcie powiększone %1: kadr jest mniejszy niż 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Odczytywanie obrazu…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>Obraz „%1” się nie nadaje: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Próba: poziom %1 ułożony.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Więcej poleceń</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>to nie jest obraz albo jego formatu nie da się odczytać</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>plik obrazu jest uszkodzony</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>obraz jest za duży (więcej niż %n megapiksel)</numerusform>
            <numerusform>obraz jest za duży (więcej niż %n megapiksele)</numerusform>
            <numerusform>obraz jest za duży (więcej niż %n megapikseli)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>to nie jest zwykły plik (to potok, urządzenie, gniazdo lub folder)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>plik jest za duży (więcej niż %1 GiB)</translation>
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
        <translation>Jak w grze, poziom ma zwykle o jeden element więcej, niż zadano: cięcie robi tyle przejść, ile zadano elementów, a pozostałe pola tworzą jeszcze jeden element lub kilka.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Każde zdjęcie to poziom. Pierwsze widać od początku zestawu; wygrana na poziomie odsłania następne. Im więcej elementów, tym trudniejszy poziom.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Wygrana odsłania</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>„Zestaw ukończony!”</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>zdjęcie %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Więcej elementów niż pól we wzorze (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Ustalone przez autora</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Domyślnie: rośnie z poziomu na poziom</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Lewy przycisk zaznacza pola; zacznij od zaznaczonego pola, aby wymazywać. Pola na brzegach nie należą do wzoru.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Wzór jest pusty. Narysuj go lewym przyciskiem myszy.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n pole. &lt;b&gt;Wzór nie jest spójny&lt;/b&gt;: jego części nie stykają się bokami. Tak można, ale trudniej go ułożyć.</numerusform>
            <numerusform>%n pola. &lt;b&gt;Wzór nie jest spójny&lt;/b&gt;: jego części nie stykają się bokami. Tak można, ale trudniej go ułożyć.</numerusform>
            <numerusform>%n pól. &lt;b&gt;Wzór nie jest spójny&lt;/b&gt;: jego części nie stykają się bokami. Tak można, ale trudniej go ułożyć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n pole. Wzór jest spójny.</numerusform>
            <numerusform>%n pola. Wzór jest spójny.</numerusform>
            <numerusform>%n pól. Wzór jest spójny.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Przeciągnij ramkę, aby wybrać kadr; narożniki zmieniają jej rozmiar. Strzałki przesuwają ramkę, + i − zmieniają rozmiar.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>Kadr tak, jak trafi do zestawu (zmniejszony trzykrotnie)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>kadr zdjęcia</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Wybierz zdjęcie z listy, aby je usunąć.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Dodaj zdjęcia: JPEG, PNG, WebP, BMP lub TIFF dowolnej wielkości. Kadr 301 : 450 wybiera się tutaj.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Zdjęcie %2 × %3, kadr %4 × %5 od punktu (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Trafi do zestawu bez zmian, bajt w bajt.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Trafi do zestawu jako JPEG 301 × 450, jakość 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Kadr jest mniejszy niż 301 × 450: zostanie powiększony %1, zdjęcie będzie mniej ostre.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>powiększone %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Kadr jest mniejszy niż 301 × 450: zostanie powiększony %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Dodaj zdjęcia dowolnej wielkości: %1. Kadr 301 : 450 wybiera się tutaj.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Warsztat zestawów</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>rysowanie wzoru</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>wyczyszczenie wzoru</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>przesunięcie wzoru</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>dodanie zdjęć</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>usunięcie zdjęcia</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>kolejność zdjęć</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>kadr zdjęcia</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>obraz miniatury</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>kadr miniatury</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>liczba elementów</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>domyślna liczba elementów</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>klucz szyfrowania</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>Klucz zapasowy nie jest ustawiony: ustaw TESSARIN_ALTERNATE_KEY albo zapisz zestaw z kluczem głównym.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>Zestawu nie zapisano: „%1” to plik obrazu z tego zestawu, nie można go zastąpić zestawem. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>Zestawu nie zapisano: „%1” to folder.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>Zestawu nie zapisano: „%1” nie jest zwykłym plikiem (to potok, urządzenie lub gniazdo), nie można go zastąpić zestawem.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>Zestawu nie zapisano: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Nie udało się ponownie odczytać zdjęcia: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>Zestaw „%1” ma pole (%2, %3) poza kolumnami 1–13 i wierszami 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, zdjęcie %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, miniatura</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>W zestawie „%1” jest uszkodzony obraz: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Plik jest uszkodzony albo nie został zapisany do końca.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Zdjęcie %1 zestawu jest uszkodzone.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Miniatura zestawu jest uszkodzona.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Plik jest za duży jak na zestaw.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Wzór zestawu jest uszkodzony.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Zestaw jest zaszyfrowany kluczem zapasowym, którego nie podano (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Plik zmienił się, odkąd gra go odczytała.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Brakuje pamięci.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Zestaw nie ma ani jednego zdjęcia.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Zestaw nie podaje liczby części dla żadnego poziomu.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Zestawu %2 nie można otworzyć.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Wzór nie ma ani jednego pola: narysuj wzór na planszy.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>Zestaw nie ma ani jednego zdjęcia: dodaj przynajmniej jedno.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Nie ma obrazu na miniaturę: dodaj zdjęcie albo wybierz obraz.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Poziom %1: %n element, a może mieć od 1 do %2 (pól we wzorze).</numerusform>
            <numerusform>Poziom %1: %n elementy, a może mieć od 1 do %2 (pól we wzorze).</numerusform>
            <numerusform>Poziom %1: %n elementów, a może mieć od 1 do %2 (pól we wzorze).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Obraz miniatury:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Własny obraz…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>W katalogu gry:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>kadr miniatury</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Zdjęcie %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Własny obraz: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>Miniaturą będzie kwadrat z pierwszego zdjęcia albo z własnego obrazu.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Kwadrat z obrazu, powiększony do 143 × 143 (%1): obraz jest mały, miniatura będzie nieostra.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Kwadrat z obrazu, zmniejszony do 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Rozdanie pokaże poziom tak, jak zobaczy go gracz.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Rozdaj &amp;jeszcze raz</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Poziom %1 ułożony!&lt;/b&gt; Tak gracz wygrywa go w grze.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Nie ma czego rozdać: wzór nie ma ani jednego pola.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Brak poziomów: każde zdjęcie zestawu to poziom. Dodaj zdjęcie.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Poziom %1: %n element, a może mieć od 1 do %2.</numerusform>
            <numerusform>Poziom %1: %n elementy, a może mieć od 1 do %2.</numerusform>
            <numerusform>Poziom %1: %n elementów, a może mieć od 1 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Poziom %1: wzór z %n pola pocięto na %2 (zadano %3).</numerusform>
            <numerusform>Poziom %1: wzór z %n pól pocięto na %2 (zadano %3).</numerusform>
            <numerusform>Poziom %1: wzór z %n pól pocięto na %2 (zadano %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementy</numerusform>
            <numerusform>%n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Ułóż go jak w grze: lewy przycisk przenosi element, prawy przycisk i kółko go obracają, klawisze też działają.</translation>
    </message>
</context>
</TS>
