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
        <source>Набор %1 не читается: %2</source>
        <translation>Não é possível ler a coleção %1: %2</translation>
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
</context>
</TS>
