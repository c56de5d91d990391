<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>セット工房</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>テッサリンのセット (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>画像 (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>セットを開く</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>セットを保存</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>サムネイルの画像</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>新しいセット</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>セット「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>セット %1 を開きました</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>マイセット-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>セットはまだ保存できません:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>保存しました: %1 — ゲームはこのセットをカタログに表示します</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>保存しました: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — セット工房</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>写真(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>サムネイル(&amp;T)</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>お試し(&amp;O)</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>マウスで模様を描き、写真を追加してください。</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>セット工房</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>新しいセット(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>予備の鍵で暗号化(&amp;K)</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>TESSARIN_ALTERNATE_KEY に同じ鍵があるときだけ、ゲームはこのセットを開きます</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>模様を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>左へ移動(&amp;L)</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>右へ移動(&amp;R)</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>写真を追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>写真を削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>前へ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>後へ(&amp;L)</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>サムネイルに独自の画像(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>既定のピース数(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>レベルを配る(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>セットの保存場所(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>模様(&amp;A)</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>写真(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>お試し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>メイン ツールバー</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>やり直す(&amp;R): %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>ゲームは次のフォルダーのセットを、自分の 12 セットのあとにファイル名順で表示します:
%1
新しいセットはここに保存されます。</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;セット工房&lt;/b&gt;&lt;br&gt;ゲーム「テッサリン」の写真セットを作ります: 模様、写真、サムネイル、各レベルのピース数。</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>バージョン %1。テッサリン チーム作成。</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>マス %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>これ以上模様を動かせません: マスが端からはみ出します。</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n マス</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>写真を読み込んでいます…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>追加されませんでした:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>写真 %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>サムネイルを %1 に拡大: 画像が 143 × 143 より小さい</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>写真を %1 に拡大: 切り抜きが 301 × 450 より小さい</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>画像を読み込んでいます…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>画像「%1」は使えません: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>お試し: レベル %1 完成。</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>その他のコマンド</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>画像ではないか、その形式を読み込めません</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>画像ファイルが壊れています</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>画像が大きすぎます（%n メガピクセルを超えています）</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>通常のファイルではありません（パイプ、デバイス、ソケット、フォルダー）</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>ファイルが大きすぎます（%1 GiB を超えています）</translation>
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
        <translation>ゲームと同じく、レベルのピースはふつう設定より 1 つ多くなります: 切り分けは設定したピースの数だけ行われ、残ったマスがさらに 1 つか複数のピースになります。</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>写真 1 枚が 1 レベルです。最初の写真はセットの始めから見え、レベルに勝つと次の写真が現れます。ピースが多いほどレベルは難しくなります。</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>勝つと現れるもの</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>ピース</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>「セット完成！」</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>写真 %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>模様のマス数より多いピース（%1）</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>作者が設定</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>既定: レベルごとに増える</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>模様</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>左ボタンでマスを置きます。置いたマスから始めると消去します。端のマスは模様に含まれません。</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>模様が空です。マウスの左ボタンで描いてください。</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n マス。&lt;b&gt;模様がつながっていません&lt;/b&gt;: 各部分が辺で接していません。それでもかまいませんが、組み立ては難しくなります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n マス。模様はつながっています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>枠をドラッグして切り抜きを選びます。角で大きさを変えます。矢印キーで枠を動かし、+ と − で大きさを変えます。</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>セットに入る切り抜き（3 分の 1 に縮小）</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>写真の切り抜き</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>削除する写真を一覧で選んでください。</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>写真を追加してください: 任意の大きさの JPEG、PNG、WebP、BMP、TIFF。301 : 450 の切り抜きはここで選びます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;写真 %2 × %3、切り抜き %4 × %5、位置 (%6, %7)。</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>そのまま 1 バイトも変えずにセットに入ります。</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>301 × 450 の JPEG（品質 90）としてセットに入ります。</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>切り抜きが 301 × 450 より小さいため、%1 に拡大され、写真の鮮明さが落ちます。</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>%1 に拡大</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>切り抜きが 301 × 450 より小さいため、%1 に拡大されます。</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>任意のサイズの写真を追加してください：%1。301 : 450 の枠はここで選びます。</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>セット工房</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>模様の描画</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>模様の消去</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>模様の移動</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>写真の追加</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>写真の削除</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>写真の順序</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>写真の切り抜き</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>サムネイルの画像</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>サムネイルの切り抜き</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>ピース数</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>既定のピース数</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>暗号化の鍵</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>予備の鍵が設定されていません: TESSARIN_ALTERNATE_KEY を設定するか、セットを主の鍵で保存してください。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>セットは保存されませんでした: 「%1」はこのセットの画像ファイルなので、セットで置き換えられません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>セットは保存されませんでした: 「%1」はフォルダーです。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>セットは保存されませんでした: 「%1」は通常のファイルではない（パイプ、デバイス、ソケット）ため、セットで置き換えられません。</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>セットは保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>写真をもう一度読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>セット「%1」に 1～13 列、1～15 行の外にあるマス (%2, %3) があります。</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1、写真 %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1、サムネイル</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>セット「%1」の画像が壊れています: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>ファイルが壊れているか、最後まで書き込まれていません。</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>セットの %1 枚目の写真が壊れています。</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>セットのサムネイルが壊れています。</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>ファイルがセットとしては大きすぎます。</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>セットの模様が壊れています。</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>セットは予備の鍵で暗号化されていますが、その鍵が指定されていません (TESSARIN_ALTERNATE_KEY)。</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>ゲームが読み込んだ後にファイルが変更されました。</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>メモリが足りません。</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>セットに写真が 1 枚もありません。</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>セットのどのレベルにもピース数が指定されていません。</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 セット %2 を開けません。</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>模様にマスが 1 つもありません: ボードに模様を描いてください。</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>セットに写真が 1 枚もありません: 少なくとも 1 枚追加してください。</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>サムネイルの画像がありません: 写真を追加するか画像を選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>レベル %1: ピースが %n 個ですが、1～%2 個（模様のマス数）にできます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>サムネイルの画像:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>独自の画像…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>ゲームのカタログでは:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>サムネイルの切り抜き</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>写真 %1。%2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>独自の画像: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>サムネイルは最初の写真か独自の画像から切り出した正方形になります。</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>画像から切り出した正方形を 143 × 143 に拡大（%1）: 画像が小さいため、サムネイルは鮮明になりません。</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>画像から切り出した正方形を 143 × 143 に縮小したもの。</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>配ると、プレイヤーが見るとおりにレベルを表示します。</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>もう一度配る(&amp;D)</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;レベル %1 完成！&lt;/b&gt;プレイヤーはゲームでこうしてこのレベルに勝ちます。</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>配るものがありません: 模様にマスが 1 つもありません。</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>レベルがありません: セットの写真 1 枚が 1 レベルです。写真を追加してください。</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>レベル %1: ピースが %n 個ですが、1～%2 個にできます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>レベル %1: %n マスの模様を %2に切り分けました（設定 %3）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n 個のピース</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>ゲームと同じように完成させてください: 左ボタンでピースを運び、右ボタンとホイールで回します。キーも使えます。</translation>
    </message>
</context>
</TS>
