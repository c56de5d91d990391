<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>泰萨林</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© 泰萨林团队，2002</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Тессарин</source>
        <extracomment>The game&apos;s name, the title of its error boxes.</extracomment>
        <translation>泰萨林</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>旋转一次</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>旋转两次</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>旋转三次</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>未旋转</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>在正确位置</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>不在正确位置</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>已拿起</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>关卡完成</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>放不下，已放回</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>已拿起</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>已放到正确位置</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>已放下</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>已旋转</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>拼块 %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>提示：拼块 %1 — %2，%3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>图案共 %n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>继续吗？</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>开始游戏吗？</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>图集完成！</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>您赢了！</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>下次好运！</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>隐藏图案</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>显示图案</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>泰萨林</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>自动拼合</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>撤销一步</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>重做一步</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>隐藏照片</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>显示照片</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>下一张照片</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>上一张照片</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>重新开始图集</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>记住进度</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>重新开始这个图集吗？此图集的进度将会丢失。</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>已过关卡：%1 / %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>完成次数：%1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>关卡 %1：%2，步数：%3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>图集 %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1，照片 %2/%3，%4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>已获得</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>未获得</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The two halves of a shipped set&apos;s tooltip (its photos, its pattern&apos;s cells) joined as the script joins two parts of a list: in Chinese and Japanese with its own comma.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>泰萨林</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Рекорды</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>图集</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>已过</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>完成次数</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>忘记此图集</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>全部忘记</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>忘记所有图集的进度吗？</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>关卡 %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>暂无记录</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>文件已损坏或未完整写入。</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>图集的第 %1 张照片已损坏。</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>图集的缩略图已损坏。</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>文件太大，不能作为图集。</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>图集的图案已损坏。</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>图集用备用密钥加密，但未提供该密钥（TESSARIN_ALTERNATE_KEY）。</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>游戏读取该文件后，文件已被更改。</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>图集中没有任何照片。</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>图集没有为任何一关设定拼块数。</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 无法打开图集 %2。</translation>
    </message>
</context>
</TS>
