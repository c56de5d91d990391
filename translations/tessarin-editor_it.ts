<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Laboratorio delle raccolte</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Raccolte di Tessarin (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Apri raccolta</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Salva raccolta</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Immagine della miniatura</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Salvare le modifiche alla raccolta «%1»?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Aperta la raccolta %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>la-mia-raccolta-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>La raccolta non può ancora essere salvata:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Salvata: %1 — il gioco mostrerà questa raccolta nel suo catalogo</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Salvata: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Laboratorio delle raccolte</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>Fo&amp;to</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>M&amp;iniatura</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Livelli</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Disegna il motivo con il mouse e aggiungi le foto.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Laboratorio delle raccolte</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nuova raccolta</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Cifra con la chiave di &amp;riserva</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Il gioco aprirà la raccolta solo con la stessa chiave in TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Cancella motivo</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Sposta a &amp;sinistra</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Sposta a &amp;destra</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Sposta in &amp;alto</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Sposta in &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>A&amp;ggiungi foto…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Rimuovi foto</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>&amp;Prima</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Dopo</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>&amp;Immagine personale per la miniatura…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Numero di pezzi predefinito</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Distribuisci livello</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Dove si trovano le raccolte</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>Moti&amp;vo</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;oto</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>P&amp;rova</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Il gioco mostra le raccolte della cartella
%1
dopo le sue dodici, in ordine di nome del file. Le nuove raccolte vengono salvate lì.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Laboratorio delle raccolte&lt;/b&gt;&lt;br&gt;Raccolte di foto per il gioco Tessarin: il motivo, le foto, la miniatura e il numero di pezzi di ogni livello.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Versione %1. Realizzato dal team di Tessarin.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Casella %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Il motivo non si può spostare oltre: alcune caselle uscirebbero dal bordo.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casella</numerusform>
            <numerusform>%n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Lettura delle foto…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Non aggiunte:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatura ingrandita %1: l&apos;immagine è più piccola di 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Foto ingrandita %1: l&apos;inquadratura è più piccola di 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Lettura dell&apos;immagine…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>L&apos;immagine «%1» non va bene: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Prova: livello %1 composto.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Altri comandi</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>non è un&apos;immagine, o il suo formato non è leggibile</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>il file dell&apos;immagine è danneggiato</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>l&apos;immagine è troppo grande (più di %n megapixel)</numerusform>
            <numerusform>l&apos;immagine è troppo grande (più di %n megapixel)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>non è un file normale (una pipe, un dispositivo, un socket o una cartella)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>il file è troppo grande (più di %1 GiB)</translation>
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
        <translation>Come nel gioco, un livello di solito ha un pezzo in più di quelli richiesti: il taglio fa un passaggio per ogni pezzo richiesto, e le caselle rimaste formano uno o più pezzi in più.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Ogni foto è un livello. La prima si vede dall&apos;inizio della raccolta; vincere un livello svela la successiva. Più pezzi ci sono, più il livello è difficile.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>La vittoria svela</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>«Raccolta completata!»</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>la foto %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Più pezzi delle caselle del motivo (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Stabilito dall&apos;autore</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Predefinito: cresce di livello in livello</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Il tasto sinistro mette le caselle; inizia da una casella messa per cancellare. Le caselle lungo i bordi non fanno parte del motivo.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Il motivo è vuoto. Disegnalo con il tasto sinistro del mouse.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n casella. &lt;b&gt;Il motivo non è connesso&lt;/b&gt;: le sue parti non si toccano per un lato. È permesso, ma è più difficile da comporre.</numerusform>
            <numerusform>%n caselle. &lt;b&gt;Il motivo non è connesso&lt;/b&gt;: le sue parti non si toccano per un lato. È permesso, ma è più difficile da comporre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n casella. Il motivo è connesso.</numerusform>
            <numerusform>%n caselle. Il motivo è connesso.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Trascina la cornice per scegliere l&apos;inquadratura; gli angoli ne cambiano la dimensione. Le frecce spostano la cornice, + e − ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>L&apos;inquadratura come entra nella raccolta (ridotta a un terzo)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>inquadratura della foto</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Scegli una foto nell&apos;elenco per rimuoverla.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Aggiungi foto: JPEG, PNG, WebP, BMP o TIFF di qualsiasi dimensione. L&apos;inquadratura 301 : 450 si sceglie qui.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Foto %2 × %3, inquadratura %4 × %5 da (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Entra nella raccolta così com&apos;è, byte per byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Entra nella raccolta come JPEG 301 × 450, qualità 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>L&apos;inquadratura è più piccola di 301 × 450: sarà ingrandita %1 e apparirà meno nitida.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>ingrandita %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>L&apos;inquadratura è più piccola di 301 × 450: sarà ingrandita %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Aggiungete foto di qualsiasi dimensione: %1. Il riquadro 301 : 450 si sceglie qui.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Laboratorio delle raccolte</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>disegno del motivo</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>cancellazione del motivo</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>spostamento del motivo</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>aggiunta di foto</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>rimozione di una foto</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>ordine delle foto</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>inquadratura della foto</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>immagine della miniatura</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>inquadratura della miniatura</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>numero di pezzi</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>numeri di pezzi predefiniti</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>chiave di cifratura</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>La chiave di riserva non è impostata: imposta TESSARIN_ALTERNATE_KEY o salva la raccolta con la chiave principale.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>La raccolta non è stata salvata: «%1» è un file immagine di questa raccolta e non può essere sostituito dalla raccolta. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>La raccolta non è stata salvata: «%1» è una cartella.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>La raccolta non è stata salvata: «%1» non è un file normale (una pipe, un dispositivo o un socket) e non può essere sostituito dalla raccolta.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>La raccolta non è stata salvata: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Impossibile rileggere una foto: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>La raccolta «%1» ha una casella (%2, %3) fuori dalle colonne 1–13 e dalle righe 1–15.</translation>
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
        <translation>Un&apos;immagine della raccolta «%1» è danneggiata: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Il file non si può leggere.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Il file è danneggiato o non è stato scritto fino in fondo.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>La foto %1 della raccolta è danneggiata.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>La miniatura della raccolta è danneggiata.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Il file è troppo grande per una raccolta.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Il motivo della raccolta è danneggiato.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>La raccolta è cifrata con la chiave di riserva, che non è indicata (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Il file è cambiato da quando il gioco lo ha letto.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>La memoria non basta.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>La raccolta non ha nessuna foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>La raccolta non dà a nessun livello un numero di pezzi.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 La raccolta %2 non si apre.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Il motivo non ha nessuna casella: disegnalo sul tabellone.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>La raccolta non ha nessuna foto: aggiungine almeno una.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Non c&apos;è un&apos;immagine per la miniatura: aggiungi una foto o scegli un&apos;immagine.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Livello %1: %n pezzo, ma può averne da 1 a %2 (le caselle del motivo).</numerusform>
            <numerusform>Livello %1: %n pezzi, ma può averne da 1 a %2 (le caselle del motivo).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Immagine della miniatura:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Immagine personale…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>Nel catalogo del gioco:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>inquadratura della miniatura</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Foto %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Immagine personale: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>La miniatura sarà un quadrato della prima foto o di un&apos;immagine personale.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Un quadrato dell&apos;immagine, ingrandito a 143 × 143 (%1): l&apos;immagine è piccola, la miniatura non sarà nitida.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Un quadrato dell&apos;immagine, ridotto a 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>La distribuzione mostra il livello come lo vedrà il giocatore.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>&amp;Distribuisci di nuovo</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Livello %1 composto!&lt;/b&gt; Così un giocatore lo vince nel gioco.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Niente da distribuire: il motivo non ha nessuna casella.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Nessun livello: ogni foto della raccolta è un livello. Aggiungi una foto.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Livello %1: %n pezzo, ma può averne da 1 a %2.</numerusform>
            <numerusform>Livello %1: %n pezzi, ma può averne da 1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Livello %1: il motivo di %n casella è tagliato in %2 (richiesti: %3).</numerusform>
            <numerusform>Livello %1: il motivo di %n caselle è tagliato in %2 (richiesti: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n pezzo</numerusform>
            <numerusform>%n pezzi</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Componilo come nel gioco: il tasto sinistro sposta un pezzo, il tasto destro e la rotella lo girano, e anche i tasti.</translation>
    </message>
</context>
</TS>
