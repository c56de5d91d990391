<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>TCropView</name>
    <message>
        <source>Нет картинки</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>TEditorApplication</name>
    <message>
        <source>Мастерская наборов</source>
        <translation>Oficina de coleções</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>Наборы Тессарина (*.p_g)</source>
        <translation>Coleções do Tessarin (*.p_g)</translation>
    </message>
    <message>
        <source>Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Все файлы (*)</source>
        <translation>Imagens (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Открыть набор</source>
        <translation>Abrir coleção</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Salvar coleção</translation>
    </message>
    <message>
        <source>Добавить фотографии</source>
        <translation>Adicionar fotos</translation>
    </message>
    <message>
        <source>Картинка значка</source>
        <translation>Imagem da miniatura</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>Nova coleção</translation>
    </message>
    <message>
        <source>Сохранить изменения в наборе «%1»?</source>
        <translation>Salvar as alterações na coleção “%1”?</translation>
    </message>
    <message>
        <source>Открыт набор %1</source>
        <translation>Coleção %1 aberta</translation>
    </message>
    <message>
        <source>мой-набор-%1.p_g</source>
        <translation>minha-colecao-%1.p_g</translation>
    </message>
    <message>
        <source>Набор пока нельзя сохранить:
%1</source>
        <translation>A coleção ainda não pode ser salva:
%1</translation>
    </message>
    <message>
        <source>Сохранено: %1 — игра покажет этот набор в каталоге</source>
        <translation>Salvo: %1 — o jogo mostrará esta coleção no catálogo</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>%1[*] — Мастерская наборов</source>
        <translation>%1[*] — Oficina de coleções</translation>
    </message>
    <message>
        <source>Фо&amp;тографии</source>
        <translation>&amp;Fotos</translation>
    </message>
    <message>
        <source>&amp;Значок</source>
        <translation>&amp;Miniatura</translation>
    </message>
    <message>
        <source>Уро&amp;вни</source>
        <translation>&amp;Níveis</translation>
    </message>
    <message>
        <source>Про&amp;ба</source>
        <translation>&amp;Teste</translation>
    </message>
    <message>
        <source>Нарисуйте узор мышью и добавьте фотографии.</source>
        <translation>Desenhe o padrão com o mouse e adicione fotos.</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Oficina de coleções</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;Nova coleção</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Шифровать &amp;запасным ключом</source>
        <translation>Criptografar com a chave &amp;reserva</translation>
    </message>
    <message>
        <source>Набор откроется в игре только с тем же ключом в TESSARIN_ALTERNATE_KEY</source>
        <translation>O jogo só abrirá a coleção com a mesma chave em TESSARIN_ALTERNATE_KEY</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Очистить узор</source>
        <translation>&amp;Limpar padrão</translation>
    </message>
    <message>
        <source>Сдвинуть &amp;влево</source>
        <translation>Mover para a &amp;esquerda</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Mover para a &amp;direita</translation>
    </message>
    <message>
        <source>Сдвинуть вв&amp;ерх</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Добавить фотографии…</source>
        <translation>&amp;Adicionar fotos…</translation>
    </message>
    <message>
        <source>&amp;Убрать фотографию</source>
        <translation>&amp;Remover foto</translation>
    </message>
    <message>
        <source>&amp;Раньше</source>
        <translation>A&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;Позже</source>
        <translation>&amp;Depois</translation>
    </message>
    <message>
        <source>Своя картинка &amp;значка…</source>
        <translation>&amp;Imagem própria da miniatura…</translation>
    </message>
    <message>
        <source>&amp;Число частей по умолчанию</source>
        <translation>Número de peças &amp;predefinido</translation>
    </message>
    <message>
        <source>&amp;Раздать уровень</source>
        <translation>&amp;Distribuir nível</translation>
    </message>
    <message>
        <source>&amp;Где лежат наборы</source>
        <translation>&amp;Onde ficam as coleções</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Узор</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>Фот&amp;ографии</source>
        <translation>F&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Проба</source>
        <translation>Te&amp;ste</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Главная</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Игра показывает наборы из папки
%1
после своих двенадцати, по порядку имён файлов. Новый набор сохраняется туда.</source>
        <translation>O jogo mostra as coleções da pasta
%1
depois das suas doze, na ordem dos nomes de arquivo. As coleções novas são salvas lá.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Мастерская наборов&lt;/b&gt;&lt;br&gt;Наборы фотографий для игры «Тессарин»: узор, фотографии, значок и число частей каждого уровня.</source>
        <translation>&lt;b&gt;Oficina de coleções&lt;/b&gt;&lt;br&gt;Coleções de fotos para o jogo Tessarin: o padrão, as fotos, a miniatura e o número de peças de cada nível.</translation>
    </message>
    <message>
        <source>Версия %1. Сделано командой Тессарина.</source>
        <translation>Versão %1. Feito pela equipe Tessarin.</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Casa %1, %2</translation>
    </message>
    <message>
        <source>Дальше узор не сдвинуть: клетки выйдут за край.</source>
        <translation>O padrão não pode ir mais longe: algumas casas sairiam da borda.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casa</numerusform>
            <numerusform>%n casas</numerusform>
        </translation>
    </message>
    <message>
        <source>Фотографии читаются…</source>
        <translation>Lendo as fotos…</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Не добавлены:
%1</source>
        <translation>Não adicionadas:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n фотографий</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Значок увеличен %1: картинка меньше 143 × 143</source>
        <translation>Miniatura ampliada %1: a imagem é menor que 143 × 143</translation>
    </message>
    <message>
        <source>Фотография увеличена %1: кадр меньше 301 × 450</source>
        <translation>Foto ampliada %1: o enquadramento é menor que 301 × 450</translation>
    </message>
    <message>
        <source>Картинка читается…</source>
        <translation>Lendo a imagem…</translation>
    </message>
    <message>
        <source>Картинка «%1» не подходит: %2</source>
        <translation>A imagem “%1” não serve: %2</translation>
    </message>
    <message>
        <source>Проба: уровень %1 собран.</source>
        <translation>Teste: nível %1 montado.</translation>
    </message>
    <message>
        <source>Другие команды</source>
        <translation>Mais comandos</translation>
    </message>
</context>
<context>
    <name>TFormPieces</name>
    <message>
        <source>это не картинка, или её формат не читается</source>
        <translation>não é uma imagem, ou o formato dela não pode ser lido</translation>
    </message>
    <message>
        <source>файл картинки повреждён</source>
        <translation>o arquivo da imagem está danificado</translation>
    </message>
    <message numerus="yes">
        <source>картинка слишком велика (больше %n мегапикселей)</source>
        <translation>
            <numerusform>a imagem é grande demais (mais de %n megapixel)</numerusform>
            <numerusform>a imagem é grande demais (mais de %n megapixels)</numerusform>
        </translation>
    </message>
    <message>
        <source>это не обычный файл (канал, устройство, сокет или папка)</source>
        <translation>não é um arquivo comum (um pipe, um dispositivo, um socket ou uma pasta)</translation>
    </message>
    <message>
        <source>файл слишком велик (больше %1 ГиБ)</source>
        <translation>o arquivo é grande demais (mais de %1 GiB)</translation>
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
        <translation>Como no jogo, um nível costuma ter uma peça a mais do que o pedido: o corte faz uma passada para cada peça pedida, e as casas que sobram formam mais uma peça ou várias.</translation>
    </message>
</context>
<context>
    <name>TLevelsTab</name>
    <message>
        <source>Каждая фотография — уровень. Первая показана с начала набора, победа на уровне открывает следующую. Чем больше частей, тем труднее уровень.</source>
        <translation>Cada foto é um nível. A primeira aparece desde o início da coleção; vencer um nível revela a seguinte. Quanto mais peças, mais difícil o nível.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Победа открывает</source>
        <translation>A vitória revela</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Peças</translation>
    </message>
    <message>
        <source>полную победу</source>
        <translation>“Coleção completa!”</translation>
    </message>
    <message>
        <source>фотографию %1: %2</source>
        <translation>a foto %1: %2</translation>
    </message>
    <message>
        <source>Больше, чем клеток в узоре (%1)</source>
        <translation>Mais peças do que casas no padrão (%1)</translation>
    </message>
    <message>
        <source>Задано автором</source>
        <translation>Definido pelo autor</translation>
    </message>
    <message>
        <source>По умолчанию: растёт от уровня к уровню</source>
        <translation>Predefinido: cresce de nível em nível</translation>
    </message>
</context>
<context>
    <name>TPatternSide</name>
    <message>
        <source>Узор</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Левая кнопка ставит клетки; начните с занятой клетки, чтобы стирать. Клетки по краям в узор не входят.</source>
        <translation>O botão esquerdo marca casas; comece numa casa marcada para apagar. As casas da borda não fazem parte do padrão.</translation>
    </message>
    <message>
        <source>Узор пуст. Нарисуйте его левой кнопкой мыши.</source>
        <translation>O padrão está vazio. Desenhe-o com o botão esquerdo do mouse.</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. &lt;b&gt;Узор не связный&lt;/b&gt;: части его не касаются друг друга сторонами. Так можно, но собирать труднее.</source>
        <translation>
            <numerusform>%n casa. &lt;b&gt;O padrão não é conexo&lt;/b&gt;: as partes dele não se tocam por um lado. É permitido, mas é mais difícil de montar.</numerusform>
            <numerusform>%n casas. &lt;b&gt;O padrão não é conexo&lt;/b&gt;: as partes dele não se tocam por um lado. É permitido, mas é mais difícil de montar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток. Узор связный.</source>
        <translation>
            <numerusform>%n casa. O padrão é conexo.</numerusform>
            <numerusform>%n casas. O padrão é conexo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotosTab</name>
    <message>
        <source>Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. Стрелки двигают рамку, + и − меняют размер.</source>
        <translation>Arraste a moldura para escolher o enquadramento; os cantos mudam o tamanho dela. As setas movem a moldura, + e − mudam o tamanho.</translation>
    </message>
    <message>
        <source>Так кадр войдёт в набор (уменьшено втрое)</source>
        <translation>O enquadramento como entra na coleção (reduzido a um terço)</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>enquadramento da foto</translation>
    </message>
    <message>
        <source>Выберите фотографию в списке, чтобы её убрать.</source>
        <translation>Escolha uma foto na lista para removê-la.</translation>
    </message>
    <message>
        <source>Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого размера. Кадр 301 : 450 выбирается здесь.</source>
        <translation>Adicione fotos: JPEG, PNG, WebP, BMP ou TIFF de qualquer tamanho. O enquadramento 301 : 450 é escolhido aqui.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Foto %2 × %3, enquadramento %4 × %5 a partir de (%6, %7).</translation>
    </message>
    <message>
        <source>Войдёт в набор как есть, байт в байт.</source>
        <translation>Entra na coleção como está, byte a byte.</translation>
    </message>
    <message>
        <source>Войдёт в набор как JPEG 301 × 450, качество 90.</source>
        <translation>Entra na coleção como JPEG 301 × 450, qualidade 90.</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.</source>
        <translation>O enquadramento é menor que 301 × 450: será ampliado %1 e ficará menos nítido.</translation>
    </message>
    <message>
        <source>увеличена %1</source>
        <translation>ampliada %1</translation>
    </message>
    <message>
        <source>Кадр меньше 301 × 450: он будет увеличен %1.</source>
        <translation>O enquadramento é menor que 301 × 450: será ampliado %1.</translation>
    </message>
    <message>
        <source>Добавьте фотографии любого размера: %1. Кадр 301 : 450 выбирается здесь.</source>
        <extracomment>%1: the picture formats this build reads, &quot;JPEG, PNG, BMP, GIF&quot;.</extracomment>
        <translation>Adicione fotos de qualquer tamanho: %1. O enquadramento 301 : 450 é escolhido aqui.</translation>
    </message>
</context>
<context>
    <name>TPictureImport</name>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Мастерская наборов</source>
        <translation>Oficina de coleções</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message>
        <source>рисование узора</source>
        <translation>desenho do padrão</translation>
    </message>
    <message>
        <source>очистку узора</source>
        <translation>limpeza do padrão</translation>
    </message>
    <message>
        <source>сдвиг узора</source>
        <translation>movimento do padrão</translation>
    </message>
    <message>
        <source>добавление фотографий</source>
        <translation>adição de fotos</translation>
    </message>
    <message>
        <source>удаление фотографии</source>
        <translation>remoção de uma foto</translation>
    </message>
    <message>
        <source>порядок фотографий</source>
        <translation>ordem das fotos</translation>
    </message>
    <message>
        <source>кадр фотографии</source>
        <translation>enquadramento da foto</translation>
    </message>
    <message>
        <source>картинку значка</source>
        <translation>imagem da miniatura</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>enquadramento da miniatura</translation>
    </message>
    <message>
        <source>число частей</source>
        <translation>número de peças</translation>
    </message>
    <message>
        <source>число частей по умолчанию</source>
        <translation>números de peças predefinidos</translation>
    </message>
    <message>
        <source>ключ шифрования</source>
        <translation>chave de criptografia</translation>
    </message>
</context>
<context>
    <name>TSetDocumentFiles</name>
    <message>
        <source>Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните набор с основным ключом.</source>
        <translation>A chave reserva não está definida: defina TESSARIN_ALTERNATE_KEY ou salve a coleção com a chave principal.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — файл картинки этого набора, его нельзя заменить набором. Выберите другое имя.</source>
        <translation>A coleção não foi salva: “%1” é um arquivo de imagem desta coleção e não pode ser substituído pela coleção. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — это папка.</source>
        <translation>A coleção não foi salva: “%1” é uma pasta.</translation>
    </message>
    <message>
        <source>Набор не сохранён: «%1» — не обычный файл (канал, устройство или сокет), его нельзя заменить набором.</source>
        <translation>A coleção não foi salva: “%1” não é um arquivo comum (um pipe, um dispositivo ou um socket) e não pode ser substituído pela coleção.</translation>
    </message>
    <message>
        <source>Набор не сохранён: %1</source>
        <translation>A coleção não foi salva: %1</translation>
    </message>
    <message>
        <source>Фотографию не удалось прочитать снова: %1</source>
        <translation>Não foi possível ler uma foto de novo: %1</translation>
    </message>
    <message>
        <source>В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.</source>
        <translation>A coleção “%1” tem uma casa (%2, %3) fora das colunas 1–13 e das linhas 1–15.</translation>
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
        <translation>Uma imagem da coleção “%1” está danificada: %2</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>O arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>O arquivo está danificado ou não foi gravado até o fim.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>A foto %1 da coleção está danificada.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>A miniatura da coleção está danificada.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>O arquivo é grande demais para uma coleção.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>O padrão da coleção está danificado.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>A coleção está cifrada com a chave alternativa, que não foi informada (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>O arquivo mudou desde que o jogo o leu.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>A coleção não tem nenhuma foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>A coleção não dá a nenhum nível um número de peças.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 A coleção %2 não abre.</translation>
    </message>
</context>
<context>
    <name>TSetState</name>
    <message>
        <source>В узоре нет ни одной клетки: нарисуйте узор на поле.</source>
        <translation>O padrão não tem nenhuma casa: desenhe-o no tabuleiro.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии: добавьте хотя бы одну.</source>
        <translation>A coleção não tem nenhuma foto: adicione pelo menos uma.</translation>
    </message>
    <message>
        <source>Для значка нет картинки: добавьте фотографию или выберите картинку.</source>
        <translation>Não há imagem para a miniatura: adicione uma foto ou escolha uma imagem.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).</source>
        <translation>
            <numerusform>Nível %1: %n peça, mas pode ter de 1 a %2 (as casas do padrão).</numerusform>
            <numerusform>Nível %1: %n peças, mas pode ter de 1 a %2 (as casas do padrão).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TThumbnailTab</name>
    <message>
        <source>Картинка значка:</source>
        <translation>Imagem da miniatura:</translation>
    </message>
    <message>
        <source>Своя картинка…</source>
        <translation>Imagem própria…</translation>
    </message>
    <message>
        <source>В каталоге игры:</source>
        <translation>No catálogo do jogo:</translation>
    </message>
    <message>
        <source>кадр значка</source>
        <translation>enquadramento da miniatura</translation>
    </message>
    <message>
        <source>Фотография %1. %2</source>
        <translation>Foto %1. %2</translation>
    </message>
    <message>
        <source>Своя картинка: %1</source>
        <translation>Imagem própria: %1</translation>
    </message>
    <message>
        <source>Значком станет квадрат из первой фотографии или из своей картинки.</source>
        <translation>A miniatura será um quadrado da primeira foto ou de uma imagem própria.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, увеличенный до 143 × 143 (%1): картинка мала, значок будет нечётким.</source>
        <translation>Um quadrado da imagem, ampliado para 143 × 143 (%1): a imagem é pequena, a miniatura não ficará nítida.</translation>
    </message>
    <message>
        <source>Квадрат из картинки, уменьшенный до 143 × 143.</source>
        <translation>Um quadrado da imagem, reduzido para 143 × 143.</translation>
    </message>
</context>
<context>
    <name>TTrialTab</name>
    <message>
        <source>Раздача покажет уровень так, как его увидит игрок.</source>
        <translation>A distribuição mostra o nível como o jogador o verá.</translation>
    </message>
    <message>
        <source>Раздать &amp;ещё раз</source>
        <translation>Distribuir &amp;de novo</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Уровень %1 собран!&lt;/b&gt; Так игрок выигрывает его в игре.</source>
        <translation>&lt;b&gt;Nível %1 montado!&lt;/b&gt; É assim que um jogador o vence no jogo.</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Нечего раздавать: в узоре нет ни одной клетки.</source>
        <translation>Nada para distribuir: o padrão não tem nenhuma casa.</translation>
    </message>
    <message>
        <source>Уровней нет: каждая фотография набора — уровень. Добавьте фотографию.</source>
        <translation>Não há níveis: cada foto da coleção é um nível. Adicione uma foto.</translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: %n частей, а можно от 1 до %2.</source>
        <translation>
            <numerusform>Nível %1: %n peça, mas pode ter de 1 a %2.</numerusform>
            <numerusform>Nível %1: %n peças, mas pode ter de 1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уровень %1: узор из %n клеток разрезан на %2 (задано %3).</source>
        <extracomment>%2 is the number of pieces dealt (&quot;на 4 части&quot;), %3 the number the level asks for.</extracomment>
        <translation>
            <numerusform>Nível %1: o padrão de %n casa é cortado em %2 (pedidas: %3).</numerusform>
            <numerusform>Nível %1: o padrão de %n casas é cortado em %2 (pedidas: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n частей</source>
        <translation>
            <numerusform>%n peça</numerusform>
            <numerusform>%n peças</numerusform>
        </translation>
    </message>
    <message>
        <source>Соберите его, как в игре: левая кнопка переносит часть, правая и колесо поворачивают, клавиши тоже.</source>
        <translation>Monte-o como no jogo: o botão esquerdo leva uma peça, o botão direito e a roda a giram, e as teclas também.</translation>
    </message>
</context>
</TS>
