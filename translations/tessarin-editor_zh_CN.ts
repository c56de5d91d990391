<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>无图片</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>图集工坊</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>泰萨林图集 (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>图片 (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>打开图集</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>保存图集</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>缩略图图片</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>新建图集</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>保存对图集“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>已打开图集 %1</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>我的图集-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>图集暂时无法保存：
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>已保存：%1 — 游戏会在目录中显示此图集</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — 图集工坊</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>照片(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>缩略图(&amp;T)</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>关卡(&amp;L)</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>试玩(&amp;O)</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>请用鼠标绘制图案并添加照片。</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>图集工坊</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>新建图集(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>用备用密钥加密(&amp;K)</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>只有 TESSARIN_ALTERNATE_KEY 中是同一密钥时，游戏才能打开此图集</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>清除图案(&amp;C)</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>左移(&amp;L)</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>右移(&amp;R)</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>添加照片(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>移除照片(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>提前(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>推后(&amp;L)</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>自定义缩略图图片(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>默认拼块数(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>打散关卡(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>图集保存位置(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>图案(&amp;A)</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>照片(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>试玩(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>撤销(&amp;U)：%1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>重做(&amp;R)：%1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>游戏在自带的十二个图集之后，按文件名顺序显示此文件夹中的图集：
%1
新图集保存在这里。</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;图集工坊&lt;/b&gt;&lt;br&gt;为游戏“泰萨林”制作照片图集：图案、照片、缩略图以及每一关的拼块数。</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>版本 %1。由泰萨林团队制作。</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>格 %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>图案无法再移动：格子会超出边缘。</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>正在读取照片…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>未添加：
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>缩略图已放大 %1：图片小于 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>照片已放大 %1：取景小于 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>正在读取图片…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>图片“%1”不可用：%2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>试玩：关卡 %1 已拼好。</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>更多命令</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>不是图片，或其格式无法读取</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>图片文件已损坏</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>图片太大（超过 %n 百万像素）</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>不是普通文件（管道、设备、套接字或文件夹）</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>文件太大（超过 %1 GiB）</translation>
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
        <translation>与游戏中一样，一关通常比设定多一个拼块：切分按设定的拼块数走相应的次数，剩下的格子再组成一个或几个拼块。</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>每张照片就是一个关卡。第一张从图集开始时就可见；赢得一关会揭开下一张。拼块越多，关卡越难。</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>胜利揭开</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>拼块</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>“图集完成！”</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>照片 %1：%2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>拼块多于图案的格数（%1）</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>由作者设定</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>默认：逐关增加</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>左键放置格子；从已放置的格子开始拖动则擦除。边缘的格子不属于图案。</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>图案为空。请用鼠标左键绘制。</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n 格。&lt;b&gt;图案不连通&lt;/b&gt;：各部分之间没有边相接。这样也可以，但拼起来更难。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n 格。图案是连通的。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>拖动边框以选择取景；拖动四角可改变其大小。方向键移动边框，+ 和 − 改变大小。</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>取景放入图集后的样子（缩小为三分之一）</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>照片取景</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>请在列表中选择要移除的照片。</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>添加照片：任意大小的 JPEG、PNG、WebP、BMP 或 TIFF。在此选择 301 : 450 的取景。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;照片 %2 × %3，取景 %4 × %5，起点 (%6, %7)。</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>按原样逐字节放入图集。</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>以 301 × 450 的 JPEG（质量 90）放入图集。</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>取景小于 301 × 450：将放大 %1，照片会不够清晰。</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>已放大 %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>取景小于 301 × 450：将放大 %1。</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>添加任意尺寸的照片：%1。301 : 450 的取景框在这里选择。</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>图集工坊</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>绘制图案</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>清除图案</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>移动图案</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>移除照片</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>照片顺序</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>照片取景</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>缩略图图片</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>缩略图取景</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>拼块数</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>默认拼块数</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>加密密钥</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>未设置备用密钥：请设置 TESSARIN_ALTERNATE_KEY，或用主密钥保存图集。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>图集未保存：“%1”是此图集的图片文件，不能被图集替换。请另选文件名。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>图集未保存：“%1”是一个文件夹。</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>图集未保存：“%1”不是普通文件（管道、设备或套接字），不能被图集替换。</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>图集未保存：%1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>无法再次读取照片：%1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>图集“%1”有一个格子 (%2, %3) 位于第 1–13 列和第 1–15 行之外。</translation>
    </message>
    <message>
        <source>%1, снимок %2</source>
        <translation>%1，照片 %2</translation>
    </message>
    <message>
        <source>%1, значок</source>
        <translation>%1，缩略图</translation>
    </message>
    <message>
        <source>В наборе «%1» повреждена картинка: %2</source>
        <translation>图集“%1”中有图片已损坏：%2</translation>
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
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>图案中没有任何格子：请在棋盘上绘制图案。</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>图集中没有任何照片：请至少添加一张。</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>缩略图没有图片：请添加照片或选择图片。</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>关卡 %1：%n 个拼块，但只能是 1 到 %2 个（图案的格数）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>缩略图图片：</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>自定义图片…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>在游戏目录中：</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>缩略图取景</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>照片 %1。%2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>自定义图片：%1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>缩略图将取自第一张照片或自定义图片中的一个正方形。</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>图片中的一个正方形，放大到 143 × 143（%1）：图片太小，缩略图会不清晰。</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>图片中的一个正方形，缩小为 143 × 143。</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>打散后显示的关卡与玩家看到的一样。</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>重新打散(&amp;D)</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>关卡：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;关卡 %1 拼好了！&lt;/b&gt;玩家在游戏中就是这样赢得这一关。</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>关卡 %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>没有可打散的内容：图案中没有任何格子。</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>没有关卡：图集的每张照片就是一个关卡。请添加照片。</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>关卡 %1：%n 个拼块，但只能是 1 到 %2 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>关卡 %1：%n 格的图案被切成 %2（设定为 %3）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n 个拼块</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>像在游戏中一样拼好它：左键移动拼块，右键和滚轮旋转拼块，键盘也可以操作。</translation>
    </message>
</context>
</TS>
