<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Equipe Tessarin, 2002</translation>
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>girada uma vez</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>girada duas vezes</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>girada três vezes</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>sem girar</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casa</numerusform>
            <numerusform>%n casas</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>no seu lugar</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>fora do lugar</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>pega</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>selecionada</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Nível vencido</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Não cabe, devolvida</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Pegada</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>No lugar</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Solta</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Girada</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Movida</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Selecionada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Peça %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Dica: peça %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n casa no padrão</numerusform>
            <numerusform>%n casas no padrão</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Vamos continuar?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Vamos começar?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Coleção completa!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Mais sorte da próxima vez!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Ocultar modelo</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Mostrar modelo</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Resolver automaticamente</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Ocultar foto</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Mostrar foto</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Próxima foto</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Foto anterior</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Recomeçar a coleção</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Lembrar o progresso</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Recomeçar a coleção? O seu progresso nesta coleção será perdido.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Níveis vencidos: %1 de %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Vezes completada: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Nível %1: %2, jogadas: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>não iniciada</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Coleção %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, foto %2 de %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>conquistada</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>não conquistada</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Esquecer a coleção</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Esquecer tudo</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Esquecer o seu progresso em todas as coleções?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Ainda não há recordes</translation>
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
</TS>
