<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>テッサリン</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© テッサリン チーム、2002</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Тессарин</source>
        <extracomment>The game&apos;s name, the title of its error boxes.</extracomment>
        <translation>テッサリン</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>%1 列、%2 行</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>1 回回転</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>2 回回転</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>3 回回転</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>回転なし</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n マス</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>正しい位置</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>正しい位置ではない</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>持ち上げ中</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>レベルクリア</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>置けないので元に戻しました</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>持ち上げました</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>正しい位置に置きました</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>置きました</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>回転しました</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>移動しました</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>選択しました</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>ピース %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>ヒント: ピース %1 — %2、%3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>写真 %n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>模様 %n マス</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>続けますか？</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>ゲームを始めますか？</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>セット完成！</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>勝ちました！</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>また次回！</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>見本を隠す</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>見本を表示</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>テッサリン</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>自動で完成</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>手を元に戻す</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>手をやり直す</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>写真を隠す</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>写真を表示</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>次の写真</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>前の写真</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>セットを最初から</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>進み具合を記録する</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>セットを最初からやり直しますか？ このセットの進み具合は失われます。</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>クリアしたレベル: %1 / %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>完成した回数: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>レベル %1: %2、手数: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>未プレイ</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>セット %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1、写真 %2/%3、%4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>獲得済み</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>未獲得</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The two halves of a shipped set&apos;s tooltip (its photos, its pattern&apos;s cells) joined as the script joins two parts of a list: in Chinese and Japanese with its own comma.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>テッサリン</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Рекорды</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>完成回数</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>セットを忘れる</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>すべて忘れる</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>すべてのセットの進み具合を忘れますか？</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>忘れる</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>記録はまだありません</translation>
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
</TS>
