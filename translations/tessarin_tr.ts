<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Tessarin ekibi, 2002</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Тессарин</source>
        <extracomment>The game&apos;s name, the title of its error boxes.</extracomment>
        <translation>Tessarin</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>sütun %1, satır %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>bir kez döndürülmüş</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>iki kez döndürülmüş</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>üç kez döndürülmüş</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>döndürülmemiş</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n kare</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>yerinde</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>yerinde değil</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>tutuluyor</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>seçili</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Seviye kazanıldı</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Sığmıyor, geri kondu</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Alındı</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Yerine oturdu</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Bırakıldı</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Döndürüldü</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Taşındı</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Seçildi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Parça %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>İpucu: parça %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n fotoğraf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>desende %n kare</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Devam edelim mi?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Başlayalım mı?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Koleksiyon tamamlandı!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Kazandınız!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Bir dahaki sefere!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Örneği gizle</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Örneği göster</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Otomatik çöz</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Hamleyi geri al</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Hamleyi yinele</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Fotoğrafı gizle</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Fotoğrafı göster</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Sonraki fotoğraf</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Önceki fotoğraf</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Koleksiyonu baştan başlat</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>İlerlemeyi hatırla</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Koleksiyon baştan başlatılsın mı? Bu koleksiyondaki ilerlemeniz kaybolacak.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Baştan başlat</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Kazanılan seviyeler: %1 / %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Tamamlanma sayısı: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Seviye %1: %2, hamle: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Yüksek karşıtlık</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>başlanmadı</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Koleksiyon %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, fotoğraf %2 / %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>kazanıldı</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>kazanılmadı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The two halves of a shipped set&apos;s tooltip (its photos, its pattern&apos;s cells) joined as the script joins two parts of a list: in Chinese and Japanese with its own comma.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>Tessarin</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Koleksiyon</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Kazanılan</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Tamamlanma</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>En iyi süre</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Hamle</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Koleksiyonu unut</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Tümünü unut</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Tüm koleksiyonlardaki ilerlemeniz unutulsun mu?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Unut</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Seviye %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Henüz rekor yok</translation>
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
</TS>
