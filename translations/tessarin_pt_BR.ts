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
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Vurivovevo</source>
        <extracomment>The title of every message box: the game&apos;s name in the language, as the desktop&apos;s menu names it (&quot;Tessarin&quot;). The Russian game keeps this caption of its own.</extracomment>
        <translation>Tessarin</translation>
    </message>
</context>
</TS>
