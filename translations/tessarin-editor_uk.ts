<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Немає зображення</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Майстерня наборів</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Набори Тессаріна (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Зображення (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Усі файли (*)</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Мініатюра</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>Про&amp;ба</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Намалюйте візерунок мишею і додайте фотографії.</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Новий набір</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Зберегти &amp;як…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Шифрувати запасним &amp;ключем</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Гра відкриє набір лише з тим самим ключем у TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Очистити візерунок</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Зсунути &amp;ліворуч</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Зсунути &amp;праворуч</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Зсунути в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Додати фотографії…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Прибрати фотографію</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Раніше</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>Пі&amp;зніше</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Власне зображення &amp;мініатюри…</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Роздати рівень</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Де зберігаються набори</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Візерунок</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>Фот&amp;ографії</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Головна панель</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Клітинка %1, %2</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Майстерня наборів</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Відкрити набір</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Зберегти набір</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Додати фотографії</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Зображення мініатюри</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Новий набір</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Зберегти зміни в наборі «%1»?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Відкрито набір %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>мій-набір-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>Набір поки не можна зберегти:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Збережено: %1 — гра покаже цей набір у каталозі</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Не додано:
%1</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>Зображення «%1» не підходить: %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Далі візерунок не зсунути: клітинки вийдуть за край.</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Майстерня наборів</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Гра показує набори з теки
%1
після своїх дванадцяти, за порядком назв файлів. Новий набір зберігається туди.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Майстерня наборів&lt;/b&gt;&lt;br&gt;Набори фотографій для гри «Тессарін»: візерунок, фотографії, мініатюра й кількість частин кожного рівня.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Версія %1. Зроблено командою Тессаріна.</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>По&amp;вторити</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>По&amp;вторити: %1</translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Мініатюру збільшено %1: зображення менше за 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Фотографію збільшено %1: кадр менший за 301 × 450</translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Фотографії читаються…</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Зображення читається…</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Проба: рівень %1 складено.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n клітинка</numerusform>
            <numerusform>%n клітинки</numerusform>
            <numerusform>%n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n фотографія</numerusform>
            <numerusform>%n фотографії</numerusform>
            <numerusform>%n фотографій</numerusform>
        </translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>Фо&amp;тографії</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>Рів&amp;ні</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Проба</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Зсунути &amp;вгору</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Типова кількість частин</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Інші команди</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>це не зображення або його формат не вдається прочитати</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>файл зображення пошкоджено</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>зображення завелике (понад %n мегапіксель)</numerusform>
            <numerusform>зображення завелике (понад %n мегапікселі)</numerusform>
            <numerusform>зображення завелике (понад %n мегапікселів)</numerusform>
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
        <translation>Як і в грі, частин зазвичай на одну більше від заданого: розріз робить стільки проходів, скільки задано частин, а решта клітинок стає ще однією частиною або кількома.</translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>це не звичайний файл (канал, пристрій, сокет або тека)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>файл завеликий (понад %1 ГіБ)</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Кожна фотографія — рівень. Першу показано з початку набору, перемога на рівні відкриває наступну. Що більше частин, то важчий рівень.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Перемога відкриває</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Частин</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>повну перемогу</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>фотографію %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Більше, ніж клітинок у візерунку (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Задано автором</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Типово: зростає від рівня до рівня</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Візерунок</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Ліва кнопка ставить клітинки; почніть із зайнятої клітинки, щоб стирати. Клітинки по краях до візерунка не входять.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Візерунок порожній. Намалюйте його лівою кнопкою миші.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n клітинка. &lt;b&gt;Візерунок незв’язний&lt;/b&gt;: його частини не торкаються одна одної сторонами. Так можна, але складати важче.</numerusform>
            <numerusform>%n клітинки. &lt;b&gt;Візерунок незв’язний&lt;/b&gt;: його частини не торкаються одна одної сторонами. Так можна, але складати важче.</numerusform>
            <numerusform>%n клітинок. &lt;b&gt;Візерунок незв’язний&lt;/b&gt;: його частини не торкаються одна одної сторонами. Так можна, але складати важче.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n клітинка. Візерунок зв’язний.</numerusform>
            <numerusform>%n клітинки. Візерунок зв’язний.</numerusform>
            <numerusform>%n клітинок. Візерунок зв’язний.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Перетягніть рамку, щоб вибрати кадр; кути змінюють її розмір. Стрілки рухають рамку, + і − змінюють розмір.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>Так кадр увійде до набору (зменшено втричі)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>кадр фотографії</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Виберіть фотографію в списку, щоб її прибрати.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Додайте фотографії: JPEG, PNG, WebP, BMP або TIFF будь-якого розміру. Кадр 301 : 450 вибирається тут.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Знімок %2 × %3, кадр %4 × %5 від точки (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Увійде до набору як є, байт у байт.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Увійде до набору як JPEG 301 × 450, якість 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Кадр менший за 301 × 450: його буде збільшено %1, знімок стане менш чітким.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>збільшено %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Кадр менший за 301 × 450: його буде збільшено %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Додайте фотографії будь-якого розміру: %1. Кадр 301 : 450 вибирається тут.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Майстерня наборів</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>малювання візерунка</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>очищення візерунка</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>зсув візерунка</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>додавання фотографій</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>вилучення фотографії</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>порядок фотографій</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>кадр фотографії</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>картинку мініатюри</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>кадр мініатюри</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>кількість частин</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>типову кількість частин</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>ключ шифрування</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>Запасний ключ не задано: задайте TESSARIN_ALTERNATE_KEY або збережіть набір з основним ключем.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>Набір не збережено: «%1» — файл зображення цього набору, його не можна замінити набором. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>Набір не збережено: «%1» — це тека.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>Набір не збережено: «%1» — не звичайний файл (канал, пристрій або сокет), його не можна замінити набором.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>Набір не збережено: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Фотографію не вдалося прочитати знову: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>У наборі «%1» є клітинка (%2, %3) поза стовпцями 1–13 і рядками 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, знімок %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, мініатюра</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>У наборі «%1» пошкоджено зображення: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Файл не вдається прочитати.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Файл пошкоджено або записано не до кінця.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Фотографію %1 набору пошкоджено.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Мініатюру набору пошкоджено.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Файл завеликий для набору.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Візерунок набору пошкоджено.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Набір зашифровано запасним ключем, а його не задано (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Файл змінився після того, як гра його прочитала.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Бракує пам’яті.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>У наборі немає жодної фотографії.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>У наборі для жодного рівня не задано кількість частин.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 Набір %2 не відкривається.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>У візерунку немає жодної клітинки: намалюйте візерунок на полі.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>У наборі немає жодної фотографії: додайте хоча б одну.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Для мініатюри немає зображення: додайте фотографію або виберіть зображення.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Рівень %1: %n частина, а можна від 1 до %2 (клітинок у візерунку).</numerusform>
            <numerusform>Рівень %1: %n частини, а можна від 1 до %2 (клітинок у візерунку).</numerusform>
            <numerusform>Рівень %1: %n частин, а можна від 1 до %2 (клітинок у візерунку).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Зображення мініатюри:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Власне зображення…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>У каталозі гри:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>кадр мініатюри</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Фотографія %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Власне зображення: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>Мініатюрою стане квадрат із першої фотографії або з власного зображення.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Квадрат із зображення, збільшений до 143 × 143 (%1): зображення мале, мініатюра буде нечіткою.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Квадрат із зображення, зменшений до 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Роздача покаже рівень так, як його побачить гравець.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Роздати &amp;ще раз</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Рівень %1 складено!&lt;/b&gt; Так гравець виграє його в грі.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Нічого роздавати: у візерунку немає жодної клітинки.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Рівнів немає: кожна фотографія набору — рівень. Додайте фотографію.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Рівень %1: %n частина, а можна від 1 до %2.</numerusform>
            <numerusform>Рівень %1: %n частини, а можна від 1 до %2.</numerusform>
            <numerusform>Рівень %1: %n частин, а можна від 1 до %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Рівень %1: візерунок із %n клітинки розрізано на %2 (задано %3).</numerusform>
            <numerusform>Рівень %1: візерунок із %n клітинок розрізано на %2 (задано %3).</numerusform>
            <numerusform>Рівень %1: візерунок із %n клітинок розрізано на %2 (задано %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n частину</numerusform>
            <numerusform>%n частини</numerusform>
            <numerusform>%n частин</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Складіть його, як у грі: ліва кнопка переносить частину, права і коліщатко повертають, клавіші теж.</translation>
    </message>
</context>
</TS>
