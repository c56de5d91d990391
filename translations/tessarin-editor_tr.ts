<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Resim yok</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Koleksiyon Atölyesi</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Tessarin koleksiyonları (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Resimler (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Koleksiyon aç</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Koleksiyonu kaydet</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Fotoğraf ekle</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Küçük resmin resmi</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Yeni koleksiyon</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>“%1” koleksiyonundaki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>%1 koleksiyonu açıldı</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>koleksiyonum-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>Koleksiyon henüz kaydedilemez:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Kaydedildi: %1 — oyun bu koleksiyonu kataloğunda gösterecek</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Koleksiyon Atölyesi</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Fotoğraflar</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Küçük resim</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Seviyeler</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>D&amp;eneme</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Deseni fareyle çizin ve fotoğraf ekleyin.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Koleksiyon Atölyesi</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Yeni koleksiyon</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Aç…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>&amp;Farklı kaydet…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Yedek anahtarla &amp;şifrele</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>Oyun koleksiyonu yalnızca TESSARIN_ALTERNATE_KEY içindeki aynı anahtarla açar</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>Deseni &amp;temizle</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>&amp;Sola kaydır</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>S&amp;ağa kaydır</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>&amp;Yukarı kaydır</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>A&amp;şağı kaydır</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>Fotoğraf &amp;ekle…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>Fotoğrafı &amp;kaldır</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>Daha ö&amp;nce</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>Daha &amp;sonra</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>Küçük resim için &amp;özel resim…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>&amp;Varsayılan parça sayıları</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>Seviyeyi &amp;dağıt</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>Koleksiyonlar &amp;nerede</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>Dese&amp;n</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;otoğraflar</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>Dene&amp;me</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>Oyun şu klasördeki koleksiyonları
%1
kendi on iki koleksiyonundan sonra, dosya adı sırasıyla gösterir. Yeni koleksiyonlar oraya kaydedilir.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Koleksiyon Atölyesi&lt;/b&gt;&lt;br&gt;Tessarin oyunu için fotoğraf koleksiyonları: desen, fotoğraflar, küçük resim ve her seviyenin parça sayısı.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Sürüm %1. Tessarin ekibi tarafından yapıldı.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Kare %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>Desen daha fazla kaydırılamaz: kareler kenarın dışına çıkar.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n kare</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Fotoğraflar okunuyor…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Eklenmedi:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n fotoğraf</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Küçük resim %1 büyütüldü: resim 143 × 143 boyutundan küçük</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Fotoğraf %1 büyütüldü: kadraj 301 × 450 boyutundan küçük</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Resim okunuyor…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>“%1” resmi uygun değil: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Deneme: seviye %1 tamamlandı.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Diğer komutlar</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>bir resim değil ya da biçimi okunamıyor</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>resim dosyası bozuk</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>resim çok büyük (%n megapikselden fazla)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>sıradan bir dosya değil (boru, aygıt, soket ya da klasör)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>dosya çok büyük (%1 GiB’tan fazla)</translation>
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
        <translation>Oyundaki gibi, bir seviyede genellikle istenenden bir parça fazla olur: kesim istenen her parça için bir geçiş yapar, kalan kareler de bir ya da birkaç parça daha oluşturur.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Her fotoğraf bir seviyedir. İlki koleksiyonun başından görünür; bir seviyeyi kazanmak sonrakini açar. Parça ne kadar çoksa seviye o kadar zordur.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>Kazanınca açılan</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>“Koleksiyon tamamlandı!”</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>%1. fotoğraf: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Desendeki kare sayısından çok parça (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Yazarın belirlediği</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Varsayılan: seviyeden seviyeye artar</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>Sol düğme kare koyar; silmek için dolu bir kareden başlayın. Kenarlardaki kareler desene dahil değildir.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>Desen boş. Onu farenin sol düğmesiyle çizin.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n kare. &lt;b&gt;Desen bağlantılı değil&lt;/b&gt;: parçaları birbirine kenarlarıyla değmiyor. Buna izin var, ama birleştirmek daha zor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n kare. Desen bağlantılı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Kadrajı seçmek için çerçeveyi sürükleyin; köşeleri boyutunu değiştirir. Ok tuşları çerçeveyi taşır, + ve − boyutunu değiştirir.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>Kadrajın koleksiyona gireceği hâli (üçte bir boyutta)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>fotoğraf kadrajı</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Kaldırmak için listeden bir fotoğraf seçin.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Fotoğraf ekleyin: her boyutta JPEG, PNG, WebP, BMP veya TIFF. 301 : 450 kadraj burada seçilir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Fotoğraf %2 × %3, kadraj %4 × %5, başlangıç (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Koleksiyona olduğu gibi, bayt bayt girer.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Koleksiyona 301 × 450 JPEG olarak, kalite 90 ile girer.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>Kadraj 301 × 450 boyutundan küçük: %1 büyütülecek ve daha az net görünecek.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>%1 büyütüldü</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>Kadraj 301 × 450 boyutundan küçük: %1 büyütülecek.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Herhangi bir boyutta fotoğraf ekleyin: %1. 301 : 450 kadraj burada seçilir.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Koleksiyon Atölyesi</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>desen çizme</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>deseni temizleme</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>deseni kaydırma</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>fotoğraf ekleme</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>fotoğraf kaldırma</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>fotoğraf sırası</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>fotoğraf kadrajı</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>küçük resmin resmi</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>küçük resim kadrajı</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>parça sayısı</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>varsayılan parça sayıları</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>şifreleme anahtarı</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>Yedek anahtar ayarlanmamış: TESSARIN_ALTERNATE_KEY değişkenini ayarlayın ya da koleksiyonu ana anahtarla kaydedin.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>Koleksiyon kaydedilmedi: “%1” bu koleksiyonun bir resim dosyası, koleksiyonla değiştirilemez. Başka bir ad seçin.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>Koleksiyon kaydedilmedi: “%1” bir klasör.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>Koleksiyon kaydedilmedi: “%1” sıradan bir dosya değil (boru, aygıt ya da soket), koleksiyonla değiştirilemez.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>Koleksiyon kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Bir fotoğraf yeniden okunamadı: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>“%1” koleksiyonunda 1–13 sütunları ve 1–15 satırları dışında bir kare (%2, %3) var.</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1, fotoğraf %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1, küçük resim</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>“%1” koleksiyonundaki bir resim bozuk: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Dosya bozuk ya da sonuna kadar yazılmamış.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>Koleksiyonun %1. fotoğrafı bozuk.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>Koleksiyonun küçük resmi bozuk.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Dosya bir koleksiyon için fazla büyük.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Koleksiyonun deseni bozuk.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>Koleksiyon yedek anahtarla şifrelenmiş, ama bu anahtar verilmemiş (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Oyun dosyayı okuduktan sonra dosya değişmiş.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Bellek yetmiyor.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>Koleksiyonda hiç fotoğraf yok.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>Koleksiyon hiçbir seviye için parça sayısı vermiyor.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 %2 koleksiyonu açılmıyor.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>Desende hiç kare yok: deseni tahtaya çizin.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>Koleksiyonda hiç fotoğraf yok: en az bir tane ekleyin.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Küçük resim için resim yok: bir fotoğraf ekleyin ya da bir resim seçin.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Seviye %1: %n parça, ama 1 ile %2 arasında olabilir (desendeki kareler).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Küçük resmin resmi:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Özel resim…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>Oyunun kataloğunda:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>küçük resim kadrajı</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Fotoğraf %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Özel resim: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>Küçük resim, ilk fotoğraftan ya da özel bir resimden alınan bir kare olur.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Resimden bir kare, 143 × 143 boyutuna büyütülmüş (%1): resim küçük, küçük resim net olmayacak.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Resimden bir kare, 143 × 143 boyutuna küçültülmüş.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>Dağıtma, seviyeyi oyuncunun göreceği gibi gösterir.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>&amp;Tekrar dağıt</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Seviye %1 tamamlandı!&lt;/b&gt; Bir oyuncu onu oyunda böyle kazanır.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Seviye %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Dağıtılacak bir şey yok: desende hiç kare yok.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Seviye yok: koleksiyonun her fotoğrafı bir seviyedir. Bir fotoğraf ekleyin.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Seviye %1: %n parça, ama 1 ile %2 arasında olabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Seviye %1: %n karelik desen %2 olarak kesildi (istenen: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n parça</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Oyundaki gibi birleştirin: sol düğme parçayı taşır, sağ düğme ve tekerlek onu döndürür, tuşlar da çalışır.</translation>
    </message>
</context>
</TS>
