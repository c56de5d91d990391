// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window on the offscreen platform: its commands, shortcuts and refusals.
#include "desktop/Language.h"
#include "desktop/PlayerSets.h"
#include "desktop/Zoom.h"
#include "editor/CropView.h"
#include "editor/EditorApplication.h"
#include "editor/EditorBoard.h"
#include "editor/EditorForm.h"
#include "editor/LevelsTab.h"
#include "editor/PatternSide.h"
#include "editor/PhotosTab.h"
#include "editor/SetDocument.h"
#include "editor/ThumbnailTab.h"
#include "editor/TrialBoard.h"
#include "editor/TrialTab.h"
#include "tests/editor/Pictures.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Drives a real TEditorForm by keys, mouse events and actions, then compares the document with
// what the window shows. init() builds a fresh form before each test and hangs hooks on it, so
// that messages and file questions are recorded and answered at once instead of waiting for a
// person. Most tests reach a set worth saving through MakeSaveable(), which paints cells and adds
// two pictures. Messages, Questions, Files and Answer carry data between the tests and those
// hooks: Files and Answer go in, the other two come out.
struct TMessage {
    QString Text;
    QMessageBox::StandardButtons Buttons;
};

} // namespace

// Qt Test calls init() and cleanup() round each test slot; one test also calls them itself to
// start over in another language.
class TestEditorWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TEditorForm> Form;
    QList<TMessage> Messages;
    // The button each message is answered with. Cancel is the value init() puts back, so a test
    // that wants another one sets it before the step that asks.
    QMessageBox::StandardButton Answer = QMessageBox::Cancel;
    // What the file question returns, whatever was asked; an empty list stands for a cancelled
    // dialog.
    QStringList Files;
    // Kept apart from Messages so that a test can show that no file was asked for.
    QList<TFileQuestion> Questions;
    // Lives as long as the test object, so files of earlier tests are still there; names used
    // again are overwritten.
    QTemporaryDir Dir;

    // Sent to the form, so the key takes the path of a shortcut through the window's actions.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form.get(), Qt::Key(key), modifiers);
    }
    // Clicks or drags the left button over board cells.
    void Paint(std::initializer_list<HPos> path) {
        // The path needs at least one cell, as its first is read unchecked. With a single cell the
        // press and the release form a plain click.
        QWidget* board = Form->PatternSide()->Board();
        // Cells are 25 pixels wide at 100%, and 12 is their middle: cell (2, 3) is hit at (62,
        // 87).
        const auto at = [](HPos c) { return QPoint(c.X * 25 + 12, c.Y * 25 + 12); };
        auto it = path.begin();
        QTest::mousePress(board, Qt::LeftButton, {}, at(*it));
        for (++it; it != path.end(); ++it) {
            // As in a real drag, no button changes during the move, while the left one is listed
            // as held. One move may jump several cells; the board fills in those between.
            QMouseEvent move(QEvent::MouseMove, at(*it), board->mapToGlobal(at(*it)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(board, &move);
        }
        QTest::mouseRelease(board, Qt::LeftButton, {}, at(*(path.end() - 1)));
    }
    // Returns the full path, so the call can stand right in a Files list. The bytes need not match
    // the ending, which is how broken pictures are made.
    QString Picture(const QString& name, const QByteArray& bytes) {
        WriteBytes(Dir.filePath(name), bytes);
        return Dir.filePath(name);
    }
    // A set that may be saved: a bar of six cells and two photos.
    void MakeSaveable() {
        // From (2, 3) to (7, 3) is six cells in one row, the number later tests count on.
        Paint({{2, 3}, {7, 3}});
        // The order matters: a.png becomes photo 0 with a frame to choose, and b.jpg photo 1,
        // already 301 × 450.
        Files = {Picture("a.png", PNGOf(MarkedPicture(800, 600))),
                 Picture("b.jpg", JPEGOf(MarkedPicture(301, 450, Qt::green)))};
        Key(Qt::Key_I, Qt::ControlModifier);
    }

private slots:
    void init() {
        Messages.clear();
        Questions.clear();
        Files.clear();
        Answer = QMessageBox::Cancel;
        // Removes sets saved by earlier tests, on which the suggested file name depends.
        QDir(PlayerSets::Folder()).removeRecursively();
        Form = std::make_unique<TEditorForm>();
        // Takes the place of the message box, which would wait for a click that does not come.
        Form->MessageHook = [this](const QString& text, QMessageBox::StandardButtons buttons) {
            Messages << TMessage{text, buttons};
            return Answer;
        };
        // The folder and the suggested name are ignored here; the test that checks them installs
        // its own hook.
        Form->FileDialogHook = [this](TFileQuestion q, const QString&, const QString&) {
            Questions << q;
            return Files;
        };
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    void cleanup() {
        // Clears the mark first, so that no question about unsaved changes can arise while the
        // form goes away.
        Form->Document()->SetModified(false);
        Form.reset();
    }

    // The game's zoom: the pattern board and the trial at its size, the mouse painting the cell
    // it paints at 100%.
    void theBoardsTakeTheGamesZoom() {
        // Must come before the form is built, since the boards take their size then.
        Zoom::Remember({1.4, false});
        Form = std::make_unique<TEditorForm>();
        // Back to the default at once: the built form keeps its size, and later forms must not
        // inherit the zoom.
        Zoom::Remember({});
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QWidget* board = Form->PatternSide()->Board();
        // At 140% a cell is 25 × 1.4 = 35 pixels, so 560 × 630 is 16 by 18 cells.
        QCOMPARE(board->size(), QSize(560, 630));
        QCOMPARE(Form->findChild<TTrialBoard*>()->size(), QSize(560, 630));
        const QPoint at = QPoint(2 * 35 + 17, 3 * 35 + 17); // cell (2, 3) at 140%
        QTest::mousePress(board, Qt::LeftButton, {}, at);
        QTest::mouseRelease(board, Qt::LeftButton, {}, at);
        QVERIFY(Form->Document()->State().Pattern().Contains(HPos(2, 3)));
        // One click paints exactly one cell: with the old 25 pixels the same point would fall into
        // another.
        QCOMPARE(Form->Document()->State().Pattern().Count(), 1);
    }

    void titleAndMenusAreRussian() {
        // The [*] is Qt's place for the mark of unsaved changes; windowTitle() returns it as it
        // was set.
        QCOMPARE(Form->windowTitle(), QStringLiteral("Новый набор[*] — Мастерская наборов"));
        QStringList menus;
        for (QAction* a : Form->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus,
                 (QStringList{"&Файл", "П&равка", "&Узор", "Фот&ографии", "&Проба", "&Справка"}));
    }

    void everyShippedLanguageTranslatesTheWindow() {
        // A language added or dropped has to be counted here.
        QCOMPARE(Language::Shipped(QStringLiteral("tessarin-editor")).size(), 14);
        const struct {
            const char* Code;
            const char* File;
            const char* Title;
        } languages[] = {{"en", "&File", "New set[*] — Set Workshop"},
                         {"de", "&Datei", "Neue Sammlung[*] — Sammlungswerkstatt"},
                         {"uk", "&Файл", "Новий набір[*] — Майстерня наборів"}};
        for (const auto& l : languages) {
            Language::InstallLanguage(QStringLiteral("tessarin-editor"),
                                      QString::fromLatin1(l.Code));
            // Built after the language is installed, since the check is about the texts a new
            // window gets.
            TEditorForm form;
            QCOMPARE(form.menuBar()->actions().first()->text(), QString::fromUtf8(l.File));
            QCOMPARE(form.windowTitle(), QString::fromUtf8(l.Title));
            // Refusals too.
            form.MessageHook = Form->MessageHook;
            // The set is empty, so saving is refused with a text about its cells.
            form.SaveSet();
            QVERIFY(!Messages.isEmpty());
            // The word is the source language's, so finding it means that the refusal was left
            // untranslated. last() is used because the list grows with each language.
            QVERIFY2(!Messages.last().Text.contains(QStringLiteral("клетки")),
                     qPrintable(Messages.last().Text));
        }
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), Language::Source());
        // The Ukrainian file menu reads the same as the Russian one, so the loop's last language
        // is told apart by its title alone; this form shows that the source texts are back.
        TEditorForm russian;
        QCOMPARE(russian.menuBar()->actions().first()->text(), QStringLiteral("&Файл"));
    }

    void paintingWithTheMouseSetsAndClears() {
        // Four cells across from (2, 2) to (5, 2), then two more down to (5, 4): six, with the
        // corner counted once.
        Paint({{2, 2}, {5, 2}, {5, 4}});
        QCOMPARE(Form->Document()->State().CellCount(), 6);
        QVERIFY(Form->isWindowModified());
        QVERIFY(Form->PatternSide()->Info()->text().contains(QStringLiteral("связный")));
        // The state of the first cell decides what a stroke does, and staying on that cell does
        // not turn it back. Without (3, 2), cell (2, 2) stands apart from the other four.
        Paint({{3, 2}, {3, 2}}); // a click on a set cell clears it
        QCOMPARE(Form->Document()->State().CellCount(), 5);
        QVERIFY(Form->PatternSide()->Info()->text().contains(QStringLiteral("не связный")));
        // What the board shows is the game's drawing of the pattern as one figure.
        QCOMPARE(Form->PatternSide()->Board()->Figures().Count(), 1);
        // The middle of cell (2, 2), pixel (62, 62), in the plain blue of a piece nobody holds.
        QCOMPARE(Form->PatternSide()->Board()->Picture().pixel(2 * 25 + 12, 2 * 25 + 12),
                 qRgb(0, 174, 239));
    }

    void shortcutsShiftAndClearThePattern() {
        Paint({{1, 1}, {2, 1}});
        // With a cell in column 1 there is no room to the left, and the shift is refused as a
        // whole instead of cutting cells off.
        Key(Qt::Key_Left, Qt::AltModifier); // refused at the edge: nothing moves
        QVERIFY(Form->Document()->State().Cell({1, 1}));
        Key(Qt::Key_Right, Qt::AltModifier);
        Key(Qt::Key_Down, Qt::AltModifier);
        // Right and down by one each: (1, 1) and (2, 1) became (2, 2) and (3, 2).
        QVERIFY(Form->Document()->State().Cell({2, 2}) && Form->Document()->State().Cell({3, 2}));
        Key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Form->Document()->State().CellCount(), 0);
        // With no cell there is nothing to shift, so the command is greyed out.
        QVERIFY(!Form->AShiftUp->isEnabled());
    }

    void photosAreAddedReorderedAndRemoved() {
        MakeSaveable();
        // Two pictures came from one question, not one each.
        QCOMPARE(Questions, QList<TFileQuestion>{TFileQuestion::AddPhotos});
        QCOMPARE(Form->Document()->State().PhotoCount(), 2);
        QCOMPARE(Form->Photos()->List()->count(), 2);
        // The last photo added becomes the current one, and the keys below act on it.
        QCOMPARE(Form->Photos()->CurrentPhoto(), 1);
        // A level for each photo, so the table has as many lines as the list.
        QCOMPARE(Form->Levels()->Table()->rowCount(), 2);
        Key(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(Form->Document()->State().Photo(0).Name, QStringLiteral("b.jpg"));
        // The selection moves with the photo, not with the line; otherwise the next key would
        // delete the wrong one.
        QCOMPARE(Form->Photos()->CurrentPhoto(), 0);
        QVERIFY(!Form->APhotoUp->isEnabled());
        // Removes b.jpg, which the move made current.
        Key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(Form->Document()->State().PhotoCount(), 1);
        QCOMPARE(Form->Document()->State().Photo(0).Name, QStringLiteral("a.png"));
        QVERIFY(Messages.isEmpty());
    }

    void droppedPicturesBecomePhotosAndADroppedSetOpens() {
        // Plays the two events of a real drop. sendEvent() returns once the event is handled, so
        // the data may live on the stack.
        const auto drop = [this](const QStringList& files) {
            QMimeData data;
            QList<QUrl> urls;
            for (const QString& f : files)
                urls << QUrl::fromLocalFile(f);
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(Form.get(), &enter);
            // A drop that was not accepted on entering would not be delivered in real use. Inside
            // the lambda a failure returns from the lambda alone.
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(500, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(Form.get(), &dropped);
        };
        // The second file starts like a bitmap and goes on with nonsense: it is refused by itself
        // and the good one is still added.
        drop({Picture("a.png", PNGOf(MarkedPicture(90, 60))),
              Picture("b.bmp", QByteArray("BM broken"))});
        QCOMPARE(Form->Document()->State().PhotoCount(), 1);
        QCOMPARE(Messages.size(), 1); // the broken one is named
        QVERIFY(Messages[0].Text.contains(QStringLiteral("«b.bmp»")));
        // One cell and the dropped photo are enough for the set to be saved.
        Paint({{3, 3}});
        const QString set = Dir.filePath(QStringLiteral("drop.p_g"));
        QVERIFY(Form->SaveSetTo(set));
        // The set has just been saved, so the window is emptied without a question.
        Form->NewSet();
        drop({set});
        // The ending decides: a set is opened and gives the window its file name, where a picture
        // would be added.
        QCOMPARE(Form->Document()->FileName(), set);
        QCOMPARE(Form->Document()->State().PhotoCount(), 1);
    }

    void cropFrameFollowsTheMouse() {
        MakeSaveable();
        // Adding left photo 1 current, while the checks are about photo 0.
        Form->Photos()->SelectPhoto(0);
        TCropView* crop = Form->Photos()->Crop();
        const QRect before = Form->Document()->State().Photo(0).Frame;
        // The frame keeps 301 : 450, so at full height its width is 600 × 301 / 450 = 401, and the
        // left edge is (800 - 401) / 2 = 199, both rounded down.
        QCOMPARE(before, QRect(199, 0, 401, 600)); // 800 x 600: full height, centred
        const QPoint centre = crop->FrameOnScreen().center();
        QTest::mousePress(crop, Qt::LeftButton, {}, centre);
        // The 500 pixels are on the screen and more than the frame can travel, so it must stop at
        // the picture's edge.
        QMouseEvent move(QEvent::MouseMove, centre + QPoint(-500, 0),
                         crop->mapToGlobal(centre + QPoint(-500, 0)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(crop, &move);
        QTest::mouseRelease(crop, Qt::LeftButton, {}, centre + QPoint(-500, 0));
        QCOMPARE(Form->Document()->State().Photo(0).Frame,
                 QRect(0, 0, 401, 600)); // stopped at the edge
        // A corner drag makes it smaller and keeps the proportions.
        const QPoint corner = crop->FrameOnScreen().bottomRight();
        // Dragging the lower right corner leaves the upper left one where it is, at (0, 0) after
        // the move before.
        QTest::mousePress(crop, Qt::LeftButton, {}, corner);
        QMouseEvent shrink(QEvent::MouseMove, corner - QPoint(100, 0),
                           crop->mapToGlobal(corner - QPoint(100, 0)), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(crop, &shrink);
        const QRect after = Form->Document()->State().Photo(0).Frame;
        QCOMPARE(after.topLeft(), QPoint(0, 0));
        QVERIFY(after.width() < 401);
        // Only the pointer's x changed, yet the height follows from the width, with the same
        // whole-number rounding.
        QCOMPARE(after.height(), after.width() * 450 / 301);
    }

    void countsAreEditedInTheLevelTable() {
        MakeSaveable();
        // The boxes are named from 1 and the document counts from 0: FigureCount2 belongs to
        // figure count 1.
        auto* spin = Form->Levels()->Table()->findChild<QSpinBox*>(QStringLiteral("FigureCount2"));
        QVERIFY(spin);
        QCOMPARE(spin->value(), 3);
        spin->setValue(6);
        QCOMPARE(Form->Document()->State().FigureCount(1), 6);
        // Tells a number chosen by hand from the default, which AResetCounts brings back.
        QVERIFY(Form->Document()->State().FigureCountSet(1));
        spin->setValue(9); // more than the six cells: refused on saving
        // The box accepts 9 and the document keeps it; the limit of six cells is checked when the
        // set is to be saved.
        QVERIFY(!Form->SaveSet());
        QCOMPARE(Messages.size(), 1);
        QVERIFY(Messages[0].Text.contains(QStringLiteral("Уровень 2: 9 частей")));
        // That one question is the one by which MakeSaveable() added its photos.
        QVERIFY(Questions.size() == 1); // no file was asked for
        Form->AResetCounts->trigger();
        QCOMPARE(spin->value(), 3);
    }

    void saveAsksForANameInThePlayerFolderAndWritesASetThatLoads() {
        MakeSaveable();
        QString folder, suggested;
        // Replaces the hook of init() to note the folder and name offered as well.
        Form->FileDialogHook = [&](TFileQuestion q, const QString& f, const QString& s) {
            Questions << q;
            folder = f;
            suggested = s;
            // Given without an ending, while the file is expected below with .p_g added.
            return QStringList{QDir(f).filePath(QStringLiteral("отпуск"))};
        };
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Questions.last(), TFileQuestion::SaveSet);
        QCOMPARE(folder, PlayerSets::Folder());
        QCOMPARE(suggested, QStringLiteral("мой-набор-1.p_g"));
        const QString saved = QDir(PlayerSets::Folder()).filePath(QStringLiteral("отпуск.p_g"));
        // value(0) gives an empty message when there are none, where [0] would read past the end
        // of the list.
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.value(0).Text));
        QCOMPARE(PlayerSets::Files(), QStringList{saved});
        QVERIFY(!Form->isWindowModified());
        QCOMPARE(Form->windowTitle(), QStringLiteral("отпуск.p_g[*] — Мастерская наборов"));
        HData set;
        // Read back by HData itself, so the file is proved by the set loader and not by the
        // editor's own view. encodeName() carries the Cyrillic name over to the file system's
        // encoding.
        QVERIFY(set.LoadFromFile(QFile::encodeName(saved).toStdString(), HScrambleKey()));
        QCOMPARE(set.Pattern.Count(), 6);
        QCOMPARE(set.Photos.Count(), 2);
        // Saving again goes to the same file without asking.
        Paint({{2, 5}});
        Key(Qt::Key_S, Qt::ControlModifier);
        // The document remembers its file, so only Save As would ask again.
        QCOMPARE(Questions.count(TFileQuestion::SaveSet), 1);
        QVERIFY(!Form->isWindowModified());
        // Still number 1: the set was saved under another name, so that one is free.
        QCOMPARE(Form->SuggestedFileName(), QStringLiteral("мой-набор-1.p_g"));
    }

    void openReadsASetBackAndRefusesWhatDoesNotLoad() {
        MakeSaveable();
        const QString file = Dir.filePath(QStringLiteral("x.p_g"));
        // Takes the name directly, with no file question, and marks the document as saved;
        // NewSet() then has nothing to ask.
        QVERIFY(Form->SaveSetTo(file));
        Form->NewSet();
        QCOMPARE(Form->Document()->State().CellCount(), 0);
        Files = {file};
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Form->Document()->State().CellCount(), 6);
        QCOMPARE(Form->Document()->State().PhotoCount(), 2);
        QCOMPARE(Form->windowTitle(), QStringLiteral("x.p_g[*] — Мастерская наборов"));
        Files = {Picture("broken.p_g", QByteArray(1, '\0') + QByteArray(300, 'x'))};
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Messages.size(), 1);
        // Compared whole: the message gives the reason first and then the file's name.
        QCOMPARE(Messages[0].Text,
                 QStringLiteral("Значок набора повреждён. Набор broken.p_g не открывается."));
        // A file that does not load is refused before the open document is touched.
        QCOMPARE(Form->Document()->State().PhotoCount(), 2); // the open set stays
    }

    void unreadablePicturesAreRefusedWithTheirNames() {
        const QByteArray jpeg = JPEGOf(MarkedPicture(400, 300));
        // Half a JPEG still starts like a picture, so it is reported as damaged, while the text
        // file is reported as no picture at all.
        Files = {Picture("cut.jpg", jpeg.left(jpeg.size() / 2)),
                 Picture("notes.txt", QByteArray("just words")),
                 Picture("good.png", PNGOf(MarkedPicture(50, 50)))};
        Form->AAddPhotos->trigger();
        QCOMPARE(Form->Document()->State().PhotoCount(), 1);
        // One message names both refused files, and the good one between the two refusals and the
        // end of the list is still added.
        QCOMPARE(Messages.size(), 1);
        QVERIFY(Messages[0].Text.contains(QStringLiteral("«cut.jpg»: файл картинки повреждён")));
        QVERIFY(Messages[0].Text.contains(QStringLiteral("«notes.txt»: это не картинка")));
        Files = {Dir.filePath("cut.jpg")};
        Form->AThumbnailPicture->trigger();
        QCOMPARE(Messages.size(), 2);
        // The thumbnail goes through the same check and falls back to what it was.
        QVERIFY(!Form->Document()->State().ThumbnailOwnPicture());
    }

    void refusalsOfAnEmptySet() {
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Messages.size(), 1);
        // Both reasons stand in one message, so the player need not save again to learn the
        // second.
        QVERIFY(Messages[0].Text.contains(QStringLiteral("нет ни одной клетки")));
        QVERIFY(Messages[0].Text.contains(QStringLiteral("нет ни одной фотографии")));
        QVERIFY(Questions.isEmpty());
        // The trial is refused for the first thing it lacks: cells here, and after the next click
        // a photo, without which there are no levels.
        Key(Qt::Key_F5);
        QVERIFY(Messages[1].Text.contains(QStringLiteral("Нечего раздавать")));
        Paint({{4, 4}});
        Key(Qt::Key_F5);
        QVERIFY(Messages[2].Text.contains(QStringLiteral("Уровней нет")));
        Form->ARemovePhoto->trigger(); // disabled: nothing happens
        // Exactly one message for each refusal so far; the disabled command added none.
        QCOMPARE(Messages.size(), 3);
    }

    void trialDealsTheChosenLevelAsTheGameDoes() {
        MakeSaveable();
        auto* spin = Form->Levels()->Table()->findChild<QSpinBox*>(QStringLiteral("FigureCount2"));
        // As many pieces as cells leaves one way to cut the bar, so the result can be checked
        // exactly although dealing is random.
        spin->setValue(6);
        Form->Trial()->Level()->setCurrentIndex(1);
        Key(Qt::Key_F5);
        QVERIFY(Messages.isEmpty());
        // Dealing brings the trial tab, number 3, to the front.
        QCOMPARE(Form->Tabs()->currentIndex(), 3);
        // Six figures of one cell each, none on another, all on the board.
        const TGameBoard& trial = Form->Trial()->Trial();
        QCOMPARE(trial.BoardFigures.Count(), 6);
        for (std::int32_t i = 0; i < trial.BoardFigures.Count(); ++i) {
            // Checked for each piece and, below, once for each pair.
            QVERIFY(!trial.BoardFigures.Items(i).IsOutOfBoard());
            for (std::int32_t j = 0; j < i; ++j)
                QVERIFY(!trial.BoardFigures.Items(i).Overlaps(trial.BoardFigures.Items(j)));
        }
        // The widget is compared with the rules' own board, so a picture that lags behind would
        // show.
        QCOMPARE(Form->Trial()->Board()->Figures().Count(), 6);
        Form->Trial()->Level()->setCurrentIndex(0);
        Key(Qt::Key_F5);
        QCOMPARE(Form->Trial()->Board()->Figures().Count(), trial.BoardFigures.Count());
        // The first level has its own count, and the cut may give more pieces than asked, so only
        // the lower bound is certain.
        QVERIFY(trial.BoardFigures.Count() >= 3);
    }

    // The trial says how many pieces it dealt in the language's plural forms, Russian's own
    // among them, and why there are usually more than the level asks for.
    void trialNamesItsPiecesInTheLanguagesPluralForms() {
        const struct {
            const char* Code;
            // Reached as Pieces[dealt - 1]. Six entries are enough, since a bar of six cells
            // cannot fall into more pieces.
            const char* Pieces[6]; // 1 to 6 pieces
            const char* Why;
        } languages[] = {
            {"ru",
             {"на 1 часть", "на 2 части", "на 3 части", "на 4 части", "на 5 частей", "на 6 частей"},
             "частей обычно на одну больше заданного"},
            {"en",
             {"into 1 piece", "into 2 pieces", "into 3 pieces", "into 4 pieces", "into 5 pieces",
              "into 6 pieces"},
             "one piece more than requested"},
            {"de",
             {"in 1 Teil", "in 2 Teile", "in 3 Teile", "in 4 Teile", "in 5 Teile", "in 6 Teile"},
             "ein Teil mehr als verlangt"},
            {"uk",
             {"на 1 частину", "на 2 частини", "на 3 частини", "на 4 частини", "на 5 частин",
              "на 6 частин"},
             "на одну більше від заданого"}};
        for (const auto& l : languages) {
            Language::InstallLanguage(QStringLiteral("tessarin-editor"),
                                      QString::fromLatin1(l.Code));
            // Done by hand to get a form with the new language's texts; init() also clears the
            // recorded messages and files.
            cleanup();
            init();
            MakeSaveable(); // six cells
            auto* spin =
                Form->Levels()->Table()->findChild<QSpinBox*>(QStringLiteral("FigureCount1"));
            Form->Trial()->Level()->setCurrentIndex(0);
            for (int asked = 1; asked <= 6; ++asked) {
                spin->setValue(asked);
                Key(Qt::Key_F5);
                const QString info = Form->Trial()->Info()->text();
                // The number is read from the deal and not taken from asked, because the two may
                // differ by a piece.
                const std::int32_t dealt = Form->Trial()->Trial().BoardFigures.Count();
                QVERIFY2(info.contains(QString::fromUtf8(l.Pieces[dealt - 1])), qPrintable(info));
                QVERIFY2(info.contains(QString::fromUtf8(l.Why)), qPrintable(info));
            }
            // The levels tab says it too.
            bool said = false;
            // The note has no accessor of its own, so the labels round the table are searched.
            for (const QLabel* label :
                 Form->Levels()->Table()->parentWidget()->findChildren<QLabel*>())
                said = said || label->text().contains(QString::fromUtf8(l.Why));
            QVERIFY(said);
        }
        // cleanup() leaves the language alone, so it is put back here for the tests that follow.
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), Language::Source());
    }

    void undoAndRedoWalkEveryChangeOfTheWindow() {
        QVERIFY(!Form->AUndo->isEnabled() && !Form->ARedo->isEnabled());
        // Four cells across and three more down make seven. The stroke is one step, so a single
        // undo must clear them together.
        Paint({{2, 3}, {5, 3}, {5, 6}}); // one stroke of seven cells
        QCOMPARE(Form->Document()->State().CellCount(), 7);
        // The menu names the step it would undo, which also shows that the step was recorded under
        // the right name.
        QCOMPARE(Form->AUndo->text(), QStringLiteral("&Отменить рисование узора"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form->Document()->State().CellCount(), 0);
        // Back at the state the form started with, it no longer counts as changed.
        QVERIFY(!Form->isWindowModified());
        QCOMPARE(Form->PatternSide()->Board()->Figures().Count(), 0);
        QCOMPARE(Form->ARedo->text(), QStringLiteral("&Повторить рисование узора"));
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Form->Document()->State().CellCount(), 7);
        QVERIFY(Form->isWindowModified());
        QCOMPARE(Form->PatternSide()->Board()->Figures().Count(), 1);

        // Photos added at once, a drag of a crop frame, a count: a step each.
        Files = {Picture("a.png", PNGOf(MarkedPicture(800, 600))),
                 Picture("b.png", PNGOf(MarkedPicture(600, 900)))};
        Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(Form->Photos()->List()->count(), 2);
        Form->Photos()->SelectPhoto(0);
        TCropView* crop = Form->Photos()->Crop();
        const QPoint centre = crop->FrameOnScreen().center();
        QTest::mousePress(crop, Qt::LeftButton, {}, centre);
        QList<int> xs;
        // Three moves within one press. If a move were measured from a frame already shifted, or
        // the drag broke off at the first step, the positions would not fall one after another.
        for (const int dx : {-10, -30, -60}) {
            QMouseEvent move(QEvent::MouseMove, centre + QPoint(dx, 0),
                             crop->mapToGlobal(centre + QPoint(dx, 0)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(crop, &move);
            xs << Form->Document()->State().Photo(0).Frame.x();
        }
        QTest::mouseRelease(crop, Qt::LeftButton, {}, centre + QPoint(-60, 0));
        // The frame follows the whole drag, not only its first step.
        QVERIFY2(199 > xs[0] && xs[0] > xs[1] && xs[1] > xs[2], qPrintable(QString::number(xs[2])));
        // Read after the release: the drag has become the step on top.
        QCOMPARE(Form->AUndo->text(), QStringLiteral("&Отменить кадр фотографии"));
        auto* spin = Form->Levels()->Table()->findChild<QSpinBox*>(QStringLiteral("FigureCount2"));
        spin->setValue(5);
        // Takes back the count, the latest step, and the box in the table must follow the
        // document.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(spin->value(), 3);
        Key(Qt::Key_Z, Qt::ControlModifier);
        // One undo returns to 199, where the drag began, so its three moves were joined into one
        // step.
        QCOMPARE(Form->Document()->State().Photo(0).Frame, QRect(199, 0, 401, 600));
        // The view is asked as well as the document, since it could keep an old frame.
        QCOMPARE(crop->Frame(), QRect(199, 0, 401, 600));
        // Removes both photos at once, and with them the lines of the level table.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form->Photos()->List()->count(), 0);
        QCOMPARE(Form->Levels()->Table()->rowCount(), 0);
        Key(Qt::Key_Y, Qt::ControlModifier); // the other redo key
        QCOMPARE(Form->Photos()->List()->count(), 2);
        QCOMPARE(Form->Levels()->Table()->rowCount(), 2);

        // A saved state is the clean one; undoing past it is a change again.
        QVERIFY(Form->SaveSetTo(Dir.filePath(QStringLiteral("u.p_g"))));
        QVERIFY(!Form->isWindowModified());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Form->isWindowModified());
        // Returning to the saved step clears the mark again, by position and without a new save.
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!Form->isWindowModified());
        // The key's check mark follows its steps.
        Form->AAlternateKey->trigger();
        // The mark is set by the document's state, so undo has to move it back as the click moved
        // it on.
        QVERIFY(Form->AAlternateKey->isChecked());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Form->AAlternateKey->isChecked());
        QCOMPARE(Form->Document()->State().KeySelector(), 0);
    }

    void enlargedPhotosAndThumbnailsAreNamedWithTheirFactor() {
        // 300 x 200: the largest frame is 133 x 200, enlarged 2.25 times to 301 x 450.
        Files = {Picture("big.png", PNGOf(MarkedPicture(900, 1200))),
                 Picture("small.png", PNGOf(MarkedPicture(300, 200)))};
        Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(Form->Photos()->List()->count(), 2);
        // The frame of 900 × 1200 is larger than 301 × 450, so the photo is reduced and its line
        // carries no factor.
        QCOMPARE(Form->Photos()->List()->item(0)->text(), QStringLiteral("1. big.png"));
        // The height gives the factor, 450 / 200 = 2.25, written with the decimal comma of the
        // source language.
        QCOMPARE(Form->Photos()->List()->item(1)->text(),
                 QStringLiteral("2. small.png\nувеличена ×2,25"));
        QVERIFY(Form->Photos()->List()->item(1)->toolTip().contains(QStringLiteral("×2,25")));
        QCOMPARE(Form->Photos()->CurrentPhoto(), 1);
        // isVisibleTo() asks whether the note itself is hidden, whatever the state of the window
        // round it.
        QVERIFY(Form->ScaleNote()->isVisibleTo(Form.get()));
        QCOMPARE(Form->ScaleNote()->text(),
                 QStringLiteral("Фотография увеличена ×2,25: кадр меньше 301 × 450"));
        Form->Photos()->SelectPhoto(0);
        QVERIFY(!Form->ScaleNote()->isVisibleTo(Form.get()));
        // A smaller frame of the big photo is enlarged too, and says so as it changes.
        Form->Document()->SetPhotoFrame(0, QRect(0, 0, 43, 64));
        QCOMPARE(Form->Photos()->List()->item(0)->text(),
                 QStringLiteral("1. big.png\nувеличена ×7"));
        QVERIFY(Form->ScaleNote()->text().contains(QStringLiteral("×7:")));

        // The thumbnail: a square of the big photo is reduced; an 80 x 80 picture is enlarged.
        Form->Tabs()->setCurrentIndex(1);
        // The note speaks for the tab in front, so it goes although the big photo is still
        // enlarged.
        QVERIFY(!Form->ScaleNote()->isVisibleTo(Form.get()));
        Files = {Picture("tiny.png", PNGOf(MarkedPicture(100, 80)))};
        Form->AThumbnailPicture->trigger();
        QCOMPARE(Form->Tabs()->currentIndex(), 1);
        // The largest square in 100 × 80 is 80 wide, and 143 / 80 = 1.7875 is shown rounded to two
        // places.
        QCOMPARE(Form->ScaleNote()->text(),
                 QStringLiteral("Значок увеличен ×1,79: картинка меньше 143 × 143"));
        Form->Tabs()->setCurrentIndex(0);
        QVERIFY(Form->ScaleNote()->text().startsWith(QStringLiteral("Фотография")));
        // English writes the factor with its own decimal point.
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), QStringLiteral("en"));
        // Built while English is installed. It needs its own file hook, as the one from init()
        // sits on the other form.
        TEditorForm english;
        english.FileDialogHook = [this](TFileQuestion, const QString&, const QString&) {
            return QStringList{Dir.filePath("small.png")};
        };
        english.AddPhotos();
        // Put back before the check, because a failing QVERIFY2 leaves the function at once. The
        // line was written while English was in force and keeps its point.
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), Language::Source());
        QVERIFY2(english.Photos()->List()->item(0)->text().endsWith(QStringLiteral("×2.25")),
                 qPrintable(english.Photos()->List()->item(0)->text()));
        english.Document()->SetModified(false);
    }

    void savingOverAPhotoOfTheSetIsRefusedWithTheReason() {
        MakeSaveable();
        // The same picture encoded again gives the bytes that MakeSaveable() wrote, to compare
        // with after the refusal.
        const QByteArray photo = PNGOf(MarkedPicture(800, 600));
        // A name that leads to the photo's file.
        QVERIFY(QFile::link(Dir.filePath(QStringLiteral("a.png")), Dir.filePath("pic.p_g")));
        Form->FileDialogHook = [this](TFileQuestion, const QString&, const QString&) {
            return QStringList{Dir.filePath(QStringLiteral("pic.p_g"))};
        };
        // Writing through the link would replace the photo by the set.
        QVERIFY(!Form->SaveSetAs());
        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].Text.contains(QStringLiteral("«a.png» — файл картинки этого набора")),
                 qPrintable(Messages[0].Text));
        QFile file(Dir.filePath(QStringLiteral("a.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), photo);
        // A refused save leaves the changes marked as unsaved.
        QVERIFY(Form->isWindowModified());
    }

    void picturesAreReadOffTheWindowThreadAndACancelAddsNothing() {
        // Starts with no permits, so the reader stays in the hook until the test lets it go.
        QSemaphore gate;
        // Written from the reading thread and looked at from this one, hence atomic.
        std::atomic<bool> offThread{true};
        Form->PictureReadHook = [&](const QString& fileName, QImage* preview) {
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                offThread = false;
            gate.acquire(); // a picture that takes its time
            return PhotoFit::ReadSourceFile(fileName, preview);
        };
        // Cancels the progress once it shows; the window's loop runs meanwhile.
        const auto cancelWhenShown = [this](bool& shown) {
            // trigger() runs its own event loop until the reading ends, so the click has to come
            // from a timer set going before it.
            auto* timer = new QTimer(Form.get());
            connect(timer, &QTimer::timeout, timer, [this, timer, &shown] {
                // Looked up by name on each tick, because the dialog does not exist when the timer
                // starts.
                auto* progress =
                    Form->findChild<QProgressDialog*>(QStringLiteral("PictureProgress"));
                if (progress != nullptr && progress->isVisible()) {
                    shown = true;
                    progress->findChild<QPushButton*>()->click();
                    // The timer's own slot is running here, so it is deleted later and not on the
                    // spot.
                    timer->deleteLater();
                }
            });
            timer->start(20);
        };
        Files = {Picture("a.png", PNGOf(MarkedPicture(800, 600))),
                 Picture("b.png", PNGOf(MarkedPicture(600, 800)))};
        bool shown = false;
        cancelWhenShown(shown);
        // Comes back while the reader still waits at the gate: cancelling does not wait for the
        // picture.
        Form->AAddPhotos->trigger(); // returns once cancelled
        QVERIFY(shown);
        QVERIFY(offThread);
        QCOMPARE(Form->Document()->State().PhotoCount(), 0);
        QVERIFY(Messages.isEmpty());
        QVERIFY(!Form->isWindowModified());
        // One permit for two pictures. If the second were read after the cancel, it would wait at
        // the gate and the reader would not finish.
        gate.release(); // the picture being read is finished and dropped; the next is not read
        // Also needed for the variables: the hook uses gate by reference, so the reader must be
        // gone before this function ends.
        QTRY_VERIFY(Form->findChildren<TPictureReader*>().isEmpty());
        QCoreApplication::processEvents();
        // Checked once more after the late result has arrived, when it could still have been
        // added.
        QCOMPARE(Form->Document()->State().PhotoCount(), 0);

        // The thumbnail picture the same way: cancelled, it stays the first photo's.
        Form->PictureReadHook = {};
        Form->AAddPhotos->trigger();
        QCOMPARE(Form->Document()->State().PhotoCount(), 2);
        // The cancelled attempt left no step behind.
        QCOMPARE(Form->Document()->UndoStack()->count(), 1); // both photos are one step
        Form->PictureReadHook = [&](const QString& fileName, QImage* preview) {
            gate.acquire();
            return PhotoFit::ReadSourceFile(fileName, preview);
        };
        Files = {Picture("own.png", PNGOf(MarkedPicture(300, 300)))};
        // The timer's slot writes through a reference to this variable, so it is cleared before it
        // is used again.
        shown = false;
        cancelWhenShown(shown);
        Form->AThumbnailPicture->trigger();
        QVERIFY(shown);
        // First right after the cancel, and once more when the picture has been read and dropped.
        QVERIFY(!Form->Document()->State().ThumbnailOwnPicture());
        gate.release();
        QTRY_VERIFY(Form->findChildren<TPictureReader*>().isEmpty());
        QVERIFY(!Form->Document()->State().ThumbnailOwnPicture());
        QVERIFY(Messages.isEmpty());
    }

    // Hundreds of photos added at once: one step, the list drawn once, and icons only for
    // the lines in view; more come as the list scrolls.
    void manyPhotosAreOneStepAndOnlyTheIconsInViewAreDrawn() {
        QImage preview;
        // Read once and handed out for each name. The 200 files do not exist and need not.
        const PhotoFit::TSource source =
            PhotoFit::ReadSource(JPEGOf(MarkedPicture(1600, 1200)), &preview);
        Form->PictureReadHook = [&](const QString&, QImage* shown) {
            *shown = preview;
            return source;
        };
        for (int i = 0; i < 200; ++i)
            Files << Dir.filePath(QStringLiteral("photo-%1.jpg").arg(i));
        TPhotosTab* photos = Form->Photos();
        // The list has counted icons since the form was built, so only the difference says
        // anything.
        const int before = photos->IconsMade();
        const int steps = Form->Document()->UndoStack()->count();
        Form->AAddPhotos->trigger();
        QCOMPARE(Form->Document()->State().PhotoCount(), 200);
        QCOMPARE(Form->Document()->UndoStack()->count(), steps + 1);
        QCOMPARE(photos->CurrentPhoto(), 199); // the last added, scrolled into view
        QCoreApplication::processEvents();
        QListWidget* list = photos->List();
        // Whole lines that fit, plus two for lines cut off at the top and the bottom.
        const int inView =
            list->viewport()->height() / list->visualItemRect(list->item(0)).height() + 2;
        const int made = photos->IconsMade() - before;
        // The lines in view when the list is drawn, and those at its end, where it scrolls.
        QVERIFY2(made > 0 && made <= 2 * inView + 1,
                 qPrintable(QStringLiteral("%1 icons, %2 lines in view").arg(made).arg(inView)));
        QVERIFY(!list->item(199)->icon().isNull());
        // Brings the first lines into view, which may add at most one more view's worth of icons.
        list->scrollToTop();
        QCoreApplication::processEvents();
        QVERIFY2(photos->IconsMade() - before <= 3 * inView + 1,
                 qPrintable(QString::number(photos->IconsMade() - before)));
        QVERIFY(list->item(0)->data(Qt::UserRole + 1).toBool());
        QVERIFY(!list->item(100)->data(Qt::UserRole + 1).toBool());
    }

    void trialIsPlayedWithTheGamesRulesAndWon() {
        MakeSaveable(); // a bar of six cells
        auto* spin = Form->Levels()->Table()->findChild<QSpinBox*>(QStringLiteral("FigureCount1"));
        spin->setValue(1); // one piece: the bar itself, turned and scattered
        Form->Trial()->Level()->setCurrentIndex(0);
        TTrialBoard* board = Form->Trial()->Board();
        const TGameBoard& trial = Form->Trial()->Trial();
        // The cut may leave a piece over; deal until the bar is one piece.
        Key(Qt::Key_F5);
        // Dealing is random, so up to 50 more deals are tried; the check below fails if none gives
        // a single piece.
        for (int i = 0; i < 50 && trial.BoardFigures.Count() != 1; ++i)
            Key(Qt::Key_F5);
        QVERIFY(board->Playing());
        QVERIFY(Form->Trial()->Again()->isEnabled());
        QCOMPARE(trial.BoardFigures.Count(), 1);
        bool won = false;
        // Catches the signal that the board gives on winning. The variable is local, and no event
        // reaches the board after this function ends.
        connect(board, &TTrialBoard::Won, this, [&won] { won = true; });
        const auto at = [](HPos c) { return QPointF(c.X * 25 + 12, c.Y * 25 + 12); };
        // As Qt has it, button is the one that changed and held lists those down after the event,
        // so a release passes a held without it.
        const auto send = [board, &at](QEvent::Type type, HPos cell, Qt::MouseButton button,
                                       Qt::MouseButtons held) {
            QMouseEvent e(type, at(cell), board->mapToGlobal(at(cell)), button, held,
                          Qt::NoModifier);
            QApplication::sendEvent(board, &e);
        };
        // Picked with the left button, carried to the middle of the board by the mouse.
        const HFigura piece = trial.BoardFigures.Items(0);
        // The bar was painted lying down, so a width of one cell means that it was dealt turned.
        const bool upright = BoxWidth(piece.Bounds()) == 1;
        send(QEvent::MouseButtonPress, piece.Items(0), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(trial.Holding());
        send(QEvent::MouseMove, {8, 9}, Qt::NoButton, Qt::LeftButton);
        // A figure of one cell serves as a probe: overlapping it means that the held piece covers
        // (8, 9).
        HFigura middle;
        middle.Add(HPos(8, 9));
        QVERIFY(trial.HeldFigure().Overlaps(middle));
        // Drawn as the game draws a held piece: amber, not the plain blue.
        const QRgb held = board->Picture().pixel(8 * 25 + 12, 9 * 25 + 12);
        QVERIFY2(qRed(held) > 200 && qBlue(held) < 120, qPrintable(QString::number(held, 16)));
        if (upright) { // the right button turns it about the pointer's cell
            // The left button stays down throughout, so the turn happens while the piece is
            // carried.
            send(QEvent::MouseButtonPress, {8, 9}, Qt::RightButton,
                 Qt::LeftButton | Qt::RightButton);
            send(QEvent::MouseButtonRelease, {8, 9}, Qt::RightButton, Qt::LeftButton);
        }
        // In the right position already, but still in the hand: the win is counted when the piece
        // is put down.
        QVERIFY(!won);
        send(QEvent::MouseButtonRelease, {8, 9}, Qt::LeftButton, Qt::NoButton);
        // The pattern lies in row 3 and the bar was dropped in row 9: the shape decides, not the
        // place.
        QVERIFY(won);
        QVERIFY(!board->Playing());
        QVERIFY(!trial.Holding());
        QVERIFY(trial.IsAssembled(trial.SampleFigures.Items(0)));
        QVERIFY(Form->statusBar()->currentMessage().contains(QStringLiteral("собран")));
        // Won, it takes no more input.
        const HFigura done = trial.BoardFigures.Items(0);
        // A press on the finished piece would pick it up if play were still going on.
        send(QEvent::MouseButtonPress, done.Items(0), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!trial.Holding());
        send(QEvent::MouseButtonRelease, done.Items(0), Qt::LeftButton, Qt::NoButton);

        // Dealt again: play goes on, and the keys of the game play it too.
        QTest::mouseClick(Form->Trial()->Again(), Qt::LeftButton);
        QVERIFY(board->Playing());
        QVERIFY(trial.BoardFigures.Count() >= 1);
        // The keys below are sent to the board itself and not to the window as shortcuts are.
        board->setFocus();
        QTest::keyClick(board, Qt::Key_Tab); // selects the piece
        QCOMPARE(trial.Selected, 0);
        QTest::keyClick(board, Qt::Key_Return); // picks it up
        // A piece taken with the keys is told apart from one dragged by the mouse.
        QVERIFY(trial.HeldByKeys());
        QTest::keyClick(board, Qt::Key_Escape); // and puts it back
        QVERIFY(!trial.Holding());
        // A new set forgets the trial.
        Form->Document()->SetModified(false);
        QVERIFY(Form->NewSet());
        QVERIFY(!board->Playing());
        QCOMPARE(board->Figures().Count(), 0);
        QVERIFY(!Form->Trial()->Again()->isEnabled());
    }

    void closingWithChangesAsks() {
        Paint({{4, 4}});
        Answer = QMessageBox::Cancel;
        // close() returns false when the window refuses, so the same form can be closed again
        // below.
        QVERIFY(!Form->close());
        QCOMPARE(Messages.size(), 1);
        QVERIFY(Messages[0].Text.contains(QStringLiteral("Сохранить изменения")));
        // Discarding has to be offered, or the second half of the test would answer with a button
        // that is not there.
        QVERIFY(Messages[0].Buttons & QMessageBox::Discard);
        Answer = QMessageBox::Discard;
        QVERIFY(Form->close());
    }

    void newSetAfterChangesAsksAndSavingMayRefuse() {
        Paint({{4, 4}});
        // A cell without a photo cannot be saved. A failed save counts as a cancel, so the cell is
        // not lost.
        Answer = QMessageBox::Save; // saving an unfinished set is refused, so it stays
        QVERIFY(!Form->NewSet());
        QCOMPARE(Form->Document()->State().CellCount(), 1);
        // First the question whether to save, then the refusal with its reasons.
        QVERIFY(Messages.size() == 2);
        QVERIFY(Messages[1].Text.contains(QStringLiteral("нельзя сохранить")));
    }
};

int main(int argc, char** argv) {
    TEditorApplication application(argc, argv);
    // Forms are closed and destroyed between the tests, and the last one to go must not end the
    // application.
    TEditorApplication::setQuitOnLastWindowClosed(false);
    TestEditorWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_editor_window.moc"
