// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader finds it: the board a list of its figures with their size, shape,
// place, turn and look, the news of each step, the hint in words, the
// thumbnails as buttons named after their sets, the photo named, and F10 reaching the menus.

#include "AppTestMain.h"

#include "app/BoardAccess.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "desktop/Language.h"
#include "setfile/SetWriter.h"
#include "tests/support/Figures.h"
#include "tests/support/Fixtures.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>

namespace {

// One set whose pattern is a bar of eight cells in row 1, each level cut in two.
void WriteSet() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    const TBytes photo = Fixture("baseline.jpg");
    WriteFile("1000.p_g",
              MakeSetFile(0, Fixture("grey.jpg"), {2, 2},
                          Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}),
                          {photo, photo}, key));
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    QAccessibleInterface* Board() const {
        return QAccessible::queryAccessibleInterface(Form->AreaImage);
    }
    QString News() const { return Board()->text(QAccessible::Description); }
    QString FigureName(int i) const { return Board()->child(i)->text(QAccessible::Name); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form.get(), Qt::Key(key), modifiers);
    }

private slots:
    void initTestCase() {
        // The Russian game as players have it, its plurals from its catalogue.
        Language::InstallLanguage(TApplication::Catalogue(), QStringLiteral("ru"));
        TBoardAccess::AlwaysTell = true;
    }
    void init() {
        WriteSet();
        Form = ShownMainForm();
        Form->SeedRandom(9);
        Form->Dialogs->MessageHook = [](const QString&, TMessageDialog&) {};
    }
    void cleanup() { Form.reset(); }

    void thumbnailsAreButtonsNamedAfterTheirSets() {
        auto* thumbnail = static_cast<QWidget*>(Form->Thumbnails.Items(0));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(thumbnail);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("Набор 1: 2 фотографии, 8 клеток в узоре; не начат"));
        // The keyboard's frame counts as the focus.
        QVERIFY(!iface->state().focused);
        Key(Qt::Key_Down);
        QVERIFY(iface->state().focused);
        // The photo is named once a set is chosen: set, number, earned.
        Form->IntroClick(thumbnail);
        QAccessibleInterface* photo = QAccessible::queryAccessibleInterface(Form->GirlImage);
        QCOMPARE(photo->role(), QAccessible::Graphic);
        QCOMPARE(photo->text(QAccessible::Name), QStringLiteral("Набор 1, фото 1 из 2, получено"));
    }

    // Two bars of four: A lies upright away from its place, B in its place.
    void theBoardListsItsFiguresAndTellsEachStep() {
        Form->IntroClick(Form->Thumbnails.Items(0));
        Form->SolvedFigures.Items(0).Assign(Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
        Form->SolvedFigures.Items(1).Assign(Fig({{5, 1}, {6, 1}, {7, 1}, {8, 1}}));
        Form->BoardFigures.Items(0).Assign(Fig({{10, 5}, {10, 6}, {10, 7}, {10, 8}}));
        Form->BoardFigures.Items(1).Assign(Fig({{5, 1}, {6, 1}, {7, 1}, {8, 1}}));
        Form->DrawBoard(Form->BoardFigures);
        QAccessibleInterface* board = Board();
        QCOMPARE(board->role(), QAccessible::List);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Доска"));
        QCOMPARE(board->childCount(), 2);
        QCOMPARE(board->child(0)->role(), QAccessible::ListItem);
        QCOMPARE(board->indexOfChild(board->child(1)), 1);
        QCOMPARE(FigureName(0), QStringLiteral("Часть 1: 4 клетки, столбец 11, строка 6, "
                                               "повёрнута один раз, не на месте"));
        QCOMPARE(FigureName(1), QStringLiteral("Часть 2: 4 клетки, столбец 6, строка 2, "
                                               "не повёрнута, на своём месте"));
        QCOMPARE(board->child(0)->text(QAccessible::Description), QStringLiteral("#\n#\n#\n#"));
        QVERIFY(board->child(0)->rect().width() > 0);

        // The steps, each with its news (the event that carries it needs a screen reader on the
        // bus: tests/e2e/atspi.py).
        struct TStep {
            int Key;
            Qt::KeyboardModifiers Modifiers;
            const char* News;
        } const steps[] = {
            {Qt::Key_Tab, Qt::NoModifier,
             "Выбрана: Часть 1: 4 клетки, столбец 11, строка 6, "
             "повёрнута один раз, не на месте, выбрана"},
            {Qt::Key_Return, Qt::NoModifier,
             "Взята: Часть 1: 4 клетки, столбец 11, строка 6, "
             "повёрнута один раз, не на месте, взята"},
            {Qt::Key_Left, Qt::NoModifier,
             "Передвинута: Часть 1: 4 клетки, столбец 10, "
             "строка 6, повёрнута один раз, не на месте, взята"},
            {Qt::Key_H, Qt::NoModifier, "Подсказка: часть 1 — столбец 2, строка 2, не повёрнута"},
            {Qt::Key_R, Qt::ShiftModifier,
             "Повёрнута: Часть 1: 4 клетки, столбец 9, строка 7, "
             "не повёрнута, не на месте, взята"},
        };
        for (const TStep& step : steps) {
            Key(step.Key, step.Modifiers);
            QCOMPARE(News(), QString::fromUtf8(step.News));
        }
        // Onto B: refused, and told so.
        for (int i = 0; i < 5; ++i)
            Key(Qt::Key_Up);
        Key(Qt::Key_Left);
        Key(Qt::Key_Return);
        QVERIFY2(News().startsWith(QStringLiteral("Не помещается, возвращена: Часть 1")),
                 qPrintable(News()));
        // To its place, upright: in its place, and the level won.
        Key(Qt::Key_Return);
        Key(Qt::Key_R, Qt::ShiftModifier);
        const QString held = FigureName(0);
        QVERIFY2(held.contains(QStringLiteral("не повёрнута")), qPrintable(held));
        // The corner from the name, to the hinted place.
        const QRegularExpression place(QStringLiteral("столбец (\\d+), строка (\\d+)"));
        const QRegularExpressionMatch m = place.match(held);
        QVERIFY(m.hasMatch());
        for (int x = m.captured(1).toInt(); x > 2; --x)
            Key(Qt::Key_Left);
        for (int y = m.captured(2).toInt(); y > 2; --y)
            Key(Qt::Key_Up);
        Key(Qt::Key_Return);
        QCOMPARE(News(), QStringLiteral("Уровень пройден"));
    }

    void f10OpensTheMenuBar() {
        Key(Qt::Key_F10);
        QCOMPARE(Form->MainMenu1->activeAction(), Form->N1->menuAction());
        QTRY_VERIFY(Form->N1->isVisible());
        Form->N1->close();
    }
};

TESSARIN_TEST_MAIN(TestAccess)
#include "test_access.moc"
