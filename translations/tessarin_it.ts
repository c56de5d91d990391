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
    <name>TBoardAccess</name>
    <message>
        <source>Доска</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>ruotata una volta</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>ruotata due volte</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>ruotata tre volte</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>non ruotata</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n casella</numerusform>
            <numerusform>%n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>al suo posto</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>non al suo posto</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Livello vinto</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Non entra, rimesso a posto</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>Al suo posto</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Posato</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Ruotato</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Pezzo %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Suggerimento: pezzo %1 — %2, %3</translation>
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
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>non iniziata</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Raccolta %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, foto %2 di %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>ottenuta</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>non ottenuta</translation>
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
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Ancora nessun record</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Il file non si può leggere.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Il file è danneggiato o non è stato scritto fino in fondo.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>La foto %1 della raccolta è danneggiata.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>La miniatura della raccolta è danneggiata.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Il file è troppo grande per una raccolta.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Il motivo della raccolta è danneggiato.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>La raccolta è cifrata con la chiave di riserva, che non è indicata (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Il file è cambiato da quando il gioco lo ha letto.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>La memoria non basta.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>La raccolta non ha nessuna foto.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>La raccolta non dà a nessun livello un numero di pezzi.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 La raccolta %2 non si apre.</translation>
    </message>
</context>
</TS>
