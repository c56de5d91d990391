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
        <source>Набор %1 не читается: %2</source>
        <translation>无法读取图集 %1：%2</translation>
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
</context>
</TS>
