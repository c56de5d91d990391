<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© Il team di Tessarin, 2002</translation>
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
            <numerusform>%n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n casella nel motivo</numerusform>
            <numerusform>%n caselle nel motivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Набор %1 не читается: %2</source>
        <translation>Impossibile leggere la raccolta %1: %2</translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>Continuiamo?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>Cominciamo?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Raccolta completata!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Andrà meglio la prossima volta!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Nascondi modello</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Mostra modello</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Soluzione automatica</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Nascondi foto</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Mostra foto</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Foto successiva</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Foto precedente</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Ricomincia la raccolta</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Ricorda i progressi</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Ricominciare la raccolta? I progressi in questa raccolta andranno persi.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Livelli vinti: %1 su %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Volte completata: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Livello %1: %2, mosse: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Contrasto elevato</translation>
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
        <translation>Record</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Vinti</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Dimentica la raccolta</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Dimentica tutto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Dimenticare i progressi in tutte le raccolte?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Livello %1</translation>
    </message>
</context>
</TS>
