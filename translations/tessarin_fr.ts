<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, as in the window&apos;s title.</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© Команда Тессарина, 2002</source>
        <translation>© L’équipe Tessarin, 2002</translation>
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
        <translation>Plateau</translation>
    </message>
    <message>
        <source>столбец %1, строка %2</source>
        <extracomment>The place of a piece: its bounding box&apos;s top-left cell, counted from 1.</extracomment>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>повёрнута один раз</source>
        <translation>tournée une fois</translation>
    </message>
    <message>
        <source>повёрнута дважды</source>
        <translation>tournée deux fois</translation>
    </message>
    <message>
        <source>повёрнута трижды</source>
        <translation>tournée trois fois</translation>
    </message>
    <message>
        <source>не повёрнута</source>
        <translation>non tournée</translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>на своём месте</source>
        <translation>à sa place</translation>
    </message>
    <message>
        <source>не на месте</source>
        <translation>pas à sa place</translation>
    </message>
    <message>
        <source>взята</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>sélectionnée</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Niveau gagné</translation>
    </message>
    <message>
        <source>Не помещается, возвращена</source>
        <translation>Ne tient pas, remise en place</translation>
    </message>
    <message>
        <source>Взята</source>
        <translation>Prise</translation>
    </message>
    <message>
        <source>Встала на место</source>
        <translation>À sa place</translation>
    </message>
    <message>
        <source>Положена</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Повёрнута</source>
        <translation>Tournée</translation>
    </message>
    <message>
        <source>Передвинута</source>
        <translation>Déplacée</translation>
    </message>
    <message>
        <source>Выбрана</source>
        <translation>Sélectionnée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what it says, as in &quot;Piece 3: 4 cells, ...&quot; (French puts a no-break space before the colon).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <extracomment>A piece on the board by its number, counted from 1.</extracomment>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>Подсказка: часть %1 — %2, %3</source>
        <extracomment>The hint: the piece to move, then its place and its turn there.</extracomment>
        <translation>Indice&#xa0;: pièce %1 — %2, %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n фотографий</source>
        <extracomment>The tooltip of a shipped set&apos;s thumbnail: its number of photos, and the size of its pattern in board cells.</extracomment>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток в узоре</source>
        <translation>
            <numerusform>%n case dans le motif</numerusform>
            <numerusform>%n cases dans le motif</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжим?</source>
        <translation>On continue&#xa0;?</translation>
    </message>
    <message>
        <source>Начнем игру?</source>
        <translation>On commence&#xa0;?</translation>
    </message>
    <message>
        <source>Полная победа!</source>
        <translation>Série terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Ты победил!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Повезет в другой раз!</source>
        <translation>Ce sera pour une autre fois&#xa0;!</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Спрятать образец</source>
        <translation>Masquer le modèle</translation>
    </message>
    <message>
        <source>Показать образец</source>
        <translation>Afficher le modèle</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>ТЕССАРИН</source>
        <extracomment>The game&apos;s name in capitals, in the script of the language (&quot;TESSARIN&quot; in Latin).</extracomment>
        <translation>TESSARIN</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Автосборка</source>
        <translation>Résolution automatique</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Спрятать фото</source>
        <translation>Masquer la photo</translation>
    </message>
    <message>
        <source>Показать фото</source>
        <translation>Afficher la photo</translation>
    </message>
    <message>
        <source>Следующее фото</source>
        <translation>Photo suivante</translation>
    </message>
    <message>
        <source>Предыдущее фото</source>
        <translation>Photo précédente</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Начать набор заново</source>
        <translation>Recommencer la série</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Запоминать успехи</source>
        <translation>Mémoriser la progression</translation>
    </message>
    <message>
        <source>Начать набор заново? Успехи этого набора пропадут.</source>
        <translation>Recommencer la série&#xa0;? Votre progression dans cette série sera perdue.</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Пройдено уровней: %1 из %2</source>
        <translation>Niveaux gagnés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Полных побед: %1</source>
        <translation>Séries terminées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Уровень %1: %2, ходов: %3</source>
        <extracomment>A level&apos;s best time (minutes:seconds) and the moves of that win; levels count from 1.</extracomment>
        <translation>Niveau %1&#xa0;: %2, coups&#xa0;: %3</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Adapter à l’écran</translation>
    </message>
    <message>
        <source>Контрастный вид</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>не начат</source>
        <extracomment>A set&apos;s thumbnail, as a screen reader names it: no level of it won yet.</extracomment>
        <translation>pas commencée</translation>
    </message>
    <message>
        <source>Набор %1</source>
        <extracomment>A shipped set, as a screen reader names its thumbnail, counted from 1.</extracomment>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>%1, фото %2 из %3, %4</source>
        <extracomment>The photo panel, as a screen reader names it: the set, the photo&apos;s number counted from 1 and how many the set has, and whether it is earned.</extracomment>
        <translation>%1, photo %2 sur %3, %4</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>не получено</source>
        <translation>pas gagnée</translation>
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
        <translation>Records</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Пройдено</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>Полных побед</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Забыть набор</source>
        <translation>Oublier la série</translation>
    </message>
    <message>
        <source>Забыть все</source>
        <translation>Tout oublier</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Забыть успехи всех наборов?</source>
        <translation>Oublier votre progression dans toutes les séries&#xa0;?</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Рекордов пока нет</source>
        <extracomment>In the records dialog while no set has any progress.</extracomment>
        <translation>Pas encore de records</translation>
    </message>
</context>
<context>
    <name>TSetFaultText</name>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Файл повреждён или записан не до конца.</source>
        <translation>Le fichier est endommagé ou n’a pas été écrit jusqu’au bout.</translation>
    </message>
    <message>
        <source>Фотография %1 набора повреждена.</source>
        <extracomment>%1 is the number of the photo in the set, from 1.</extracomment>
        <translation>La photo %1 de la série est endommagée.</translation>
    </message>
    <message>
        <source>Значок набора повреждён.</source>
        <translation>La vignette de la série est endommagée.</translation>
    </message>
    <message>
        <source>Файл слишком велик для набора.</source>
        <translation>Le fichier est trop grand pour une série.</translation>
    </message>
    <message>
        <source>Узор набора повреждён.</source>
        <translation>Le motif de la série est endommagé.</translation>
    </message>
    <message>
        <source>Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).</source>
        <translation>La série est chiffrée avec la clé de secours, qui n’est pas donnée (TESSARIN_ALTERNATE_KEY).</translation>
    </message>
    <message>
        <source>Файл изменился после того, как игра его прочитала.</source>
        <translation>Le fichier a changé depuis que le jeu l’a lu.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>La mémoire ne suffit pas.</translation>
    </message>
    <message>
        <source>В наборе нет ни одной фотографии.</source>
        <translation>La série n’a aucune photo.</translation>
    </message>
    <message>
        <source>В наборе ни для одного уровня не задано число частей.</source>
        <translation>La série ne donne à aucun niveau un nombre de pièces.</translation>
    </message>
    <message>
        <source>%1 Набор %2 не открывается.</source>
        <extracomment>%1 is the reason, a sentence; %2 the set file&apos;s name.</extracomment>
        <translation>%1 La série %2 ne s’ouvre pas.</translation>
    </message>
</context>
</TS>
