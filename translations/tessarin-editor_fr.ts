<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Atelier de séries</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Séries Tessarin (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Ouvrir une série</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Enregistrer la série</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Image de la vignette</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Enregistrer les modifications de la série «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Série %1 ouverte</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>ma-serie-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>La série ne peut pas encore être enregistrée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Enregistré&#xa0;: %1 — le jeu affichera cette série dans son catalogue</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Atelier de séries</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Photos</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Vignette</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Essai</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Dessinez le motif à la souris et ajoutez des photos.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Atelier de séries</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nouvelle série</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Chiffrer avec la &amp;clé de secours</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Le jeu n’ouvrira la série qu’avec la même clé dans TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Effacer le motif</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Décaler à &amp;gauche</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Décaler à &amp;droite</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Décaler vers le &amp;haut</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Ajouter des photos…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Retirer la photo</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>Plus &amp;tôt</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>Plus tar&amp;d</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>&amp;Image de vignette personnalisée…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Nombre de pièces par défaut</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Distribuer le niveau</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Où sont les séries</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Motif</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>P&amp;hotos</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>E&amp;ssai</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Le jeu affiche les séries du dossier
%1
après ses douze séries, dans l’ordre des noms de fichier. Les nouvelles séries y sont enregistrées.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Atelier de séries&lt;/b&gt;&lt;br&gt;Séries de photos pour le jeu Tessarin&#xa0;: le motif, les photos, la vignette et le nombre de pièces de chaque niveau.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Version %1. Réalisé par l’équipe Tessarin.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Case %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Impossible de décaler le motif plus loin&#xa0;: des cases sortiraient du bord.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Lecture des photos…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Non ajoutées&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Vignette agrandie %1&#xa0;: l’image est plus petite que 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Photo agrandie %1&#xa0;: le cadrage est plus petit que 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Lecture de l’image…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne convient pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Essai&#xa0;: niveau %1 assemblé.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Autres commandes</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>ce n’est pas une image, ou son format est illisible</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>le fichier image est endommagé</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>l’image est trop grande (plus de %n mégapixel)</numerusform>
            <numerusform>l’image est trop grande (plus de %n mégapixels)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>ce n’est pas un fichier ordinaire (tube, périphérique, socket ou dossier)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>le fichier est trop grand (plus de %1&#xa0;Gio)</translation>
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
        <translation>Comme dans le jeu, un niveau compte en général une pièce de plus que demandé&#xa0;: la découpe fait un passage par pièce demandée, et les cases restantes forment une pièce de plus, ou plusieurs.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Chaque photo est un niveau. La première est visible dès le début de la série&#xa0;; gagner un niveau dévoile la suivante. Plus il y a de pièces, plus le niveau est difficile.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>La victoire dévoile</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>«&#xa0;Série terminée&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>la photo %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Plus de pièces que le motif n’a de cases (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Fixé par l’auteur</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Par défaut&#xa0;: croît de niveau en niveau</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Le bouton gauche pose des cases&#xa0;; commencez sur une case posée pour effacer. Les cases du bord ne font pas partie du motif.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Le motif est vide. Dessinez-le avec le bouton gauche de la souris.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n case. &lt;b&gt;Le motif n’est pas connexe&lt;/b&gt;&#xa0;: ses parties ne se touchent pas par un côté. C’est permis, mais plus difficile à assembler.</numerusform>
            <numerusform>%n cases. &lt;b&gt;Le motif n’est pas connexe&lt;/b&gt;&#xa0;: ses parties ne se touchent pas par un côté. C’est permis, mais plus difficile à assembler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n case. Le motif est connexe.</numerusform>
            <numerusform>%n cases. Le motif est connexe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Faites glisser le cadre pour choisir le cadrage&#xa0;; ses coins le redimensionnent. Les flèches déplacent le cadre, + et − changent sa taille.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>Le cadrage tel qu’il entre dans la série (réduit au tiers)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>le cadrage de la photo</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Choisissez une photo dans la liste pour la retirer.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Ajoutez des photos&#xa0;: JPEG, PNG, WebP, BMP ou TIFF de toute taille. Le cadrage 301 : 450 se choisit ici.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Photo %2 × %3, cadrage %4 × %5 à partir de (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Entre dans la série telle quelle, octet pour octet.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Entre dans la série en JPEG 301 × 450, qualité 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Le cadrage est plus petit que 301 × 450&#xa0;: il sera agrandi %1 et paraîtra moins net.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>agrandie %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Le cadrage est plus petit que 301 × 450&#xa0;: il sera agrandi %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Ajoutez des photos de toute taille&#xa0;: %1. Le cadrage 301 : 450 se choisit ici.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Atelier de séries</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>le dessin du motif</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>l’effacement du motif</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>le décalage du motif</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>l’ajout de photos</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>le retrait d’une photo</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>l’ordre des photos</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>le cadrage de la photo</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>l’image de la vignette</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>le cadrage de la vignette</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>le nombre de pièces</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>les nombres de pièces par défaut</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>la clé de chiffrement</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>La clé de secours n’est pas définie&#xa0;: définissez TESSARIN_ALTERNATE_KEY ou enregistrez la série avec la clé principale.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>La série n’a pas été enregistrée&#xa0;: «&#xa0;%1&#xa0;» est un fichier image de cette série et ne peut pas être remplacé par la série. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>La série n’a pas été enregistrée&#xa0;: «&#xa0;%1&#xa0;» est un dossier.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>La série n’a pas été enregistrée&#xa0;: «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire (tube, périphérique ou socket) et ne peut pas être remplacé par la série.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>La série n’a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Impossible de relire une photo&#xa0;: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>La série «&#xa0;%1&#xa0;» a une case (%2, %3) hors des colonnes 1–13 et des lignes 1–15.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, photo %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, vignette</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>Une image de la série «&#xa0;%1&#xa0;» est endommagée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Le fichier est endommagé ou n’a pas été écrit jusqu’au bout.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>La photo %1 de la série est endommagée.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>La vignette de la série est endommagée.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Le fichier est trop grand pour une série.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Le motif de la série est endommagé.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>La série est chiffrée avec la clé de secours, qui n’est pas donnée (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Le fichier a changé depuis que le jeu l’a lu.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>La mémoire ne suffit pas.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>La série n’a aucune photo.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>La série ne donne à aucun niveau un nombre de pièces.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 La série %2 ne s’ouvre pas.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Le motif n’a aucune case&#xa0;: dessinez-le sur le plateau.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>La série n’a aucune photo&#xa0;: ajoutez-en au moins une.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Pas d’image pour la vignette&#xa0;: ajoutez une photo ou choisissez une image.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n pièce, alors qu’il en faut de 1 à %2 (cases du motif).</numerusform>
            <numerusform>Niveau %1&#xa0;: %n pièces, alors qu’il en faut de 1 à %2 (cases du motif).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Image de la vignette&#xa0;:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Image personnalisée…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>Dans le catalogue du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>le cadrage de la vignette</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Photo %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Image personnalisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>La vignette sera un carré de la première photo ou d’une image personnalisée.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Un carré de l’image, agrandi à 143 × 143 (%1)&#xa0;: l’image est petite, la vignette sera floue.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Un carré de l’image, réduit à 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>La distribution montre le niveau tel que le joueur le verra.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>&amp;Redistribuer</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Niveau %1 assemblé&#xa0;!&lt;/b&gt; C’est ainsi qu’un joueur le gagne dans le jeu.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Rien à distribuer&#xa0;: le motif n’a aucune case.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Aucun niveau&#xa0;: chaque photo de la série est un niveau. Ajoutez une photo.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n pièce, alors qu’il en faut de 1 à %2.</numerusform>
            <numerusform>Niveau %1&#xa0;: %n pièces, alors qu’il en faut de 1 à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Niveau %1&#xa0;: le motif de %n case est découpé en %2 (%3 demandées).</numerusform>
            <numerusform>Niveau %1&#xa0;: le motif de %n cases est découpé en %2 (%3 demandées).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Assemblez-le comme dans le jeu&#xa0;: le bouton gauche déplace une pièce, le bouton droit et la molette la tournent, le clavier aussi.</translation>
    </message>
</context>
</TS>
