// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built: layout, look, menu, and the keys reaching their commands.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/Look.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

namespace {

// The window's menu items in menu order, with the key and the enabled state at start-up
// ("Новая", which the start-up runs, disables "Автосборка"); undo, redo and the hint are
// additions, enabled only during play.
struct MenuRow {
    // Menu and Item hold object names, not captions: menuAsDesigned finds the menu by the first
    // and compares the second with the action at that position.
    const char* Menu;
    const char* Item;
    const char* Caption;
    // Key and modifiers joined in one int, as toCombined gives it; 0 means that the item must have
    // no shortcut at all.
    int Key;
    bool Enabled;
};

// Rows of one menu must stand in the order of its actions, separators included, because
// menuAsDesigned takes the next action of that menu for each row.
const MenuRow DesignedMenu[] = {
    {"N1", "NNewGame", "Новая", 0, true},
    {"N1", "NLose", "Автосборка", Qt::Key_F8, false},
    {"N1", "NUndo", "Отменить ход", (Qt::CTRL | Qt::Key_Z).toCombined(), false},
    {"N1", "NRedo", "Вернуть ход", (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined(), false},
    // Saving nothing (the tests' TESSARIN_NO_SAVE=1): the remembering switch is off and cannot
    // be turned on, and there are no records.
    {"N1", "NStartOver", "Начать набор заново", 0, false},
    {"N1", "NRecords", "Рекорды", 0, false},
    {"N1", "NRemember", "Запоминать успехи", 0, false},
    {"N1", "NExit", "Выход", 0, true},
    {"NView", "NSample", "Показать образец", Qt::Key_F2, false},
    {"NView", "NHint", "Подсказка", Qt::Key_H, false},
    {"NView", "N2", "", 0, true},
    {"NView", "NOffOnPhoto", "Спрятать фото", Qt::Key_Space, true},
    {"NView", "NNextPhoto", "Следующее фото", Qt::Key_PageUp, false},
    {"NView", "NPrevPhoto", "Предыдущее фото", Qt::Key_PageDown, false},
    {"NView", "N3", "", 0, true},
    {"NView", "NLanguageMenu", "Язык", 0, true},
    {"NView", "N4", "", 0, true},
    {"NView", "NZoomMenu", "Масштаб", 0, true},
    {"NView", "NContrast", "Контрастный вид", 0, true},
    {"NHelp", "NRules", "Правила", Qt::Key_F1, true},
    {"NHelp", "NAbout", "О программе", 0, true},
};

} // namespace

// Each test works on its own window, built in init and destroyed in cleanup, so a test may enable
// items, cut connections or hide the photo without affecting the next.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    // Takes the direct actions of the three menus without separators. An action that opens a
    // submenu counts as an item, but the submenu's own actions are not followed. Form must be set.
    QList<QAction*> CommandItems() const {
        QList<QAction*> items;
        for (QMenu* menu : {Form->N1, Form->NView, Form->NHelp})
            for (QAction* item : menu->actions())
                if (!item->isSeparator())
                    items << item;
        return items;
    }

private slots:
    // QtTest runs this before each test function and again before each data row, so rows share no
    // window either.
    void init() {
        Form = ShownMainForm();
        // Shortcuts of a window fire only while it is active, so the key tests would fail for the
        // wrong reason without this check.
        QVERIFY(Form->isActiveWindow());
    }
    // Destroys the window before the next init builds another, so two never exist at once.
    void cleanup() { Form.reset(); }

    void windowIsTheDesignedFixedWindow() {
        QCOMPARE(Form->windowTitle(), QStringLiteral("ТЕССАРИН"));
        QCOMPARE(MainForm, Form.get());
        QCOMPARE(Form->centralWidget()->size(), QSize(718, 456));
        // QRect::bottom() is the last row inside the rectangle (top + height - 1), hence the + 1
        // for the first row under the menu bar.
        QCOMPARE(Form->centralWidget()->y(), Form->menuBar()->geometry().bottom() + 1);
        QCOMPARE(Form->width(), 718);
        QCOMPARE(Form->height(), Form->menuBar()->height() + 456);
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(Form->minimumSize(), Form->maximumSize());
        const Qt::WindowFlags flags = Form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form->palette().color(QPalette::Window), ClBtnFace);
        QCOMPARE(Form->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(Form->font().pixelSize(), 11);
    }

    // Expected places are worked out by hand. In the first row x = (1024 - 724) / 2 = 150 and y =
    // (768 - 480) / 2 = 144.
    void windowGoesWhereItsMenuCanBeReached_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("fits: centred")
            << QRect(0, 0, 1024, 768) << QSize(724, 480) << QPoint(150, 144);
        // The area's own origin is added after centring: (744 - 480) / 2 = 132, plus 24, gives y =
        // 156.
        QTest::newRow("fits beside a panel")
            << QRect(0, 24, 1024, 744) << QSize(724, 480) << QPoint(150, 156);
        QTest::newRow("exactly as large")
            << QRect(10, 20, 724, 480) << QSize(724, 480) << QPoint(10, 20);
        // Twice the scale on 1024 x 768: the screen has 512 x 384 logical pixels.
        QTest::newRow("larger: top left")
            << QRect(0, 0, 512, 384) << QSize(718, 474) << QPoint(0, 0);
        QTest::newRow("larger, second screen")
            << QRect(1024, 0, 512, 384) << QSize(718, 474) << QPoint(1024, 0);
        // Each axis is decided by itself: 718 does not fit in 700, so x is the area's left edge,
        // while y is still centred at (768 - 474) / 2 = 147.
        QTest::newRow("only wider") << QRect(0, 0, 700, 768) << QSize(718, 474) << QPoint(0, 147);
        QTest::newRow("only taller") << QRect(0, 0, 1024, 400) << QSize(718, 474) << QPoint(153, 0);
    }
    void windowGoesWhereItsMenuCanBeReached() {
        QFETCH(QRect, area);
        QFETCH(QSize, frame);
        QFETCH(QPoint, place);
        // The placing takes plain rectangles and sizes, so screens that the test machine does not
        // have can be tried without a window.
        QCOMPARE(TApplication::CentredPlace(area, frame), place);
    }

    // Run also with a scale factor that makes the window larger than the screen.
    void windowStartsOnTheScreen() {
        const QRect area = Form->screen()->availableGeometry();
        const QRect frame = Form->frameGeometry();
        // Only the top left corner has to be on the screen, as a window larger than the area
        // cannot lie in it whole.
        QVERIFY2(area.contains(frame.topLeft()), qPrintable(QStringLiteral("%1,%2 in %3x%4")
                                                                .arg(frame.x())
                                                                .arg(frame.y())
                                                                .arg(area.width())
                                                                .arg(area.height())));
        // Placed before the first show, when the frame's margins are not known yet.
        const QSize margins = frame.size() - Form->size();
        // A centred frame may be off by half the margins, plus one pixel for integer rounding:
        // margins 6 pixels wide allow 4. A frame too large for the area must start exactly at its
        // edge.
        if (frame.width() <= area.width())
            QVERIFY(qAbs(frame.center().x() - area.center().x()) <= margins.width() / 2 + 1);
        else
            QCOMPARE(frame.x(), area.x());
        if (frame.height() <= area.height())
            QVERIFY(qAbs(frame.center().y() - area.center().y()) <= margins.height() / 2 + 1);
        else
            QCOMPARE(frame.y(), area.y());
    }

    // The row's name is also the object name of the component to find, so it must match exactly.
    // Bounds are relative to the parent named in the row.
    void componentsHaveTheirDesignedPlaces_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("FishkaImage") << "ClientArea" << QRect(88, 104, 249, 49);
        QTest::newRow("AreaPanel") << "ClientArea" << QRect(3, 0, 404, 454);
        // 400 x 450 at (2, 2) in a panel of 404 x 454 leaves 2 pixels on every side, the frame's
        // line width checked in panelsAndCatalogueAsDesigned.
        QTest::newRow("AreaImage") << "AreaPanel" << QRect(2, 2, 400, 450);
        QTest::newRow("GirlPanel") << "ClientArea" << QRect(411, 0, 305, 454);
        QTest::newRow("GirlImage") << "GirlPanel" << QRect(2, 2, 301, 450);
        QTest::newRow("IntroBox") << "ClientArea" << QRect(411, 0, 305, 454);
    }
    void componentsHaveTheirDesignedPlaces() {
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        auto* component = Form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(component);
        QCOMPARE(component->parentWidget()->objectName(), parent);
        QCOMPARE(component->geometry(), bounds);
    }

    void panelsAndCatalogueAsDesigned() {
        for (QFrame* panel : {Form->AreaPanel, Form->GirlPanel}) {
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Sunken);
            QCOMPARE(panel->lineWidth(), 2);
        }
        QVERIFY(Form->FishkaImage->isHidden());
        // The catalogue covers the photo panel.
        QVERIFY(Form->IntroBox->isVisible());
        // The point (560, 200) lies within the bounds shared by GirlPanel and IntroBox, so the
        // answer tells which one is on top. childAt may return a widget nested inside IntroBox,
        // hence the ancestor check.
        QWidget* top = Form->centralWidget()->childAt(560, 200);
        QVERIFY(top == Form->IntroBox || Form->IntroBox->isAncestorOf(top));
        QVERIFY(!Form->GirlImage->Picture());
        // Without mouse tracking, move events would arrive only while a button is pressed.
        QVERIFY(Form->AreaImage->hasMouseTracking());
    }

    void catalogueScrollsWhenThumbnailsReachBeyond() {
        QWidget* content = Form->IntroBox->widget();
        QVERIFY(content);
        // The far corner is at 449 + 143 = 592 and 301 + 143 = 444, which is the size the content
        // must grow to.
        auto* far = new TImage(content);
        far->setGeometry(449, 301, 143, 143);
        far->show();
        // The size may follow only after events are processed, so the check is repeated while the
        // event loop runs.
        QTRY_COMPARE(content->size(), QSize(592, 444));
        QTRY_VERIFY(Form->IntroBox->horizontalScrollBar()->isVisible());
        // Deleting the only thumbnail also removes it from its parent, and the content must shrink
        // back to nothing.
        delete far;
        QTRY_COMPARE(content->size(), QSize(0, 0));
    }

    void startsWithoutAChosenSet() {
        QVERIFY(!Form->AreaImage->isEnabled());
        QCOMPARE(Form->AreaImage->Canvas().size(), QSize(400, 450));
        QCOMPARE(Form->SampleFigures.Count(), 0);
        QVERIFY(!Form->DraggedFigure);
        QCOMPARE(Form->Directions.Count(), 4);
        QCOMPARE(Form->Sets.Count(), 0); // the test folder holds no set files
    }

    void menuAsDesigned() {
        QCOMPARE(Form->MainMenu1, Form->menuBar());
        const QList<QAction*> top = Form->MainMenu1->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("Игра"));
        QCOMPARE(top[1]->text(), QStringLiteral("Вид"));
        QCOMPARE(top[2]->text(), QStringLiteral("Помощь"));
        // The next position to check in each menu, in the order of the menu bar.
        int index[3] = {0, 0, 0};
        for (const MenuRow& row : DesignedMenu) {
            auto* menu = Form->findChild<QMenu*>(QLatin1String(row.Menu));
            QVERIFY(menu);
            const int m = menu == Form->N1 ? 0 : menu == Form->NView ? 1 : 2;
            // value() gives a null pointer past the end of the list, so a missing item fails with
            // its name in the next check instead of reading out of range.
            QAction* item = menu->actions().value(index[m]++);
            QVERIFY2(item, row.Item);
            QCOMPARE(item->objectName(), QLatin1String(row.Item));
            QCOMPARE(item->isSeparator(), QByteArray(row.Item) == "N2" ||
                                              QByteArray(row.Item) == "N3" ||
                                              QByteArray(row.Item) == "N4");
            QCOMPARE(item->text(), QString::fromUtf8(row.Caption));
            QCOMPARE(item->shortcut(), row.Key ? QKeySequence(row.Key) : QKeySequence());
            QCOMPARE(item->isEnabled(), row.Enabled);
        }
        // The rows alone would not notice an extra action at the end of a menu; comparing the
        // counts does.
        for (int m = 0; m < 3; ++m)
            QCOMPARE(index[m], top[m]->menu()->actions().size());
    }

    void onlyTheWindowTakesTheKeyboard() {
        // Nothing inside the window may take the focus and with it the space bar, but the
        // keyboard's home, whose keys all come up to the window.
        QCOMPARE(Form->focusWidget(), Form->centralWidget());
        // The search goes through all descendants. Menus are children too but are windows of their
        // own, so isWindow() leaves them out.
        for (QWidget* child : Form->findChildren<QWidget*>()) {
            if (child->isWindow() || child == Form->MainMenu1 || child == Form->centralWidget())
                continue;
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        }
    }

    // Four receivers with ten keys each make 40 rows. Sending to inner widgets shows that the key
    // works wherever it arrives in the window.
    void keysReachTheirCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        for (const char* target : {"MainForm", "ClientArea", "AreaImage", "IntroBox"}) {
            const QString t = QLatin1String(target);
            QTest::addRow("F2 %s", target) << "NSample" << int(Qt::Key_F2) << t;
            QTest::addRow("F8 %s", target) << "NLose" << int(Qt::Key_F8) << t;
            QTest::addRow("Space %s", target) << "NOffOnPhoto" << int(Qt::Key_Space) << t;
            QTest::addRow("PageUp %s", target) << "NNextPhoto" << int(Qt::Key_PageUp) << t;
            QTest::addRow("PageDown %s", target) << "NPrevPhoto" << int(Qt::Key_PageDown) << t;
            QTest::addRow("F1 %s", target) << "NRules" << int(Qt::Key_F1) << t;
            QTest::addRow("Ctrl+Z %s", target)
                << "NUndo" << (Qt::CTRL | Qt::Key_Z).toCombined() << t;
            QTest::addRow("Ctrl+Shift+Z %s", target)
                << "NRedo" << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined() << t;
            // A second key for redo, which the menu table cannot show because shortcut() returns
            // only the first one.
            QTest::addRow("Ctrl+Y %s", target)
                << "NRedo" << (Qt::CTRL | Qt::Key_Y).toCombined() << t;
            QTest::addRow("H %s", target) << "NHint" << int(Qt::Key_H) << t;
        }
    }
    void keysReachTheirCommands() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(QString, target);
        auto* action = Form->findChild<QAction*>(item);
        QVERIFY(action);
        // Watch the item alone, without running the game's command.
        QObject::disconnect(action, &QAction::triggered, Form.get(), nullptr);
        // A disabled action ignores its shortcut, and several of these start disabled.
        action->setEnabled(true);
        QSignalSpy fired(action, &QAction::triggered);
        // findChild looks only at descendants, so the window itself has to be chosen separately.
        QWidget* receiver = target == "MainForm" ? Form.get() : Form->findChild<QWidget*>(target);
        QVERIFY(receiver);
        // Splits the joined value again: Ctrl+Z becomes Key_Z with the control modifier, and a
        // plain F2 has no modifier left.
        QTest::keyClick(receiver, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        // Exactly one, so a key handled twice on its way up fails as well as one that is lost.
        QCOMPARE(fired.count(), 1);
    }

    void disabledItemsAndF9DoNothing() {
        QList<QSignalSpy*> spies;
        for (QAction* item : CommandItems()) {
            // Should an item fire after all, the spy counts it without the window running its
            // command.
            QObject::disconnect(item, &QAction::triggered, Form.get(), nullptr);
            spies << new QSignalSpy(item, &QAction::triggered);
        }
        // F9 belongs to no row of the menu table; the other three are shortcuts of items that
        // start disabled.
        for (const int key :
             {int(Qt::Key_F9), int(Qt::Key_F2), int(Qt::Key_PageUp), int(Qt::Key_PageDown)})
            QTest::keyClick(Form.get(), Qt::Key(key));
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        // The keys must not have opened a menu or other popup either.
        QVERIFY(!QApplication::activePopupWidget());
        qDeleteAll(spies);
    }

    void spaceTogglesThePhotoPanel() {
        const QPoint corner = Form->pos();
        const int height = Form->height();
        QTest::keyClick(Form.get(), Qt::Key_Space);
        // The content's width changes at once, while the window's own may follow only after
        // events, so that one is waited for.
        QCOMPARE(Form->centralWidget()->width(), 409);
        QTRY_COMPARE(Form->width(), 409);
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Показать фото"));
        QCOMPARE(Form->pos(), corner);
        QCOMPARE(Form->height(), height);
        // The whole board still shows; the catalogue is cut off.
        QVERIFY(Form->AreaPanel->geometry().right() < 409);
        // AreaPanel ends at pixel 3 + 404 - 1 = 406 and IntroBox begins at 411, so a width of 409
        // falls between them.
        QVERIFY(Form->IntroBox->geometry().left() >= 409);

        // The second press goes to the board image, so the way back is also tested from an inner
        // widget.
        QTest::keyClick(Form->AreaImage, Qt::Key_Space);
        QCOMPARE(Form->centralWidget()->width(), 718);
        QTRY_COMPARE(Form->width(), 718);
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Спрятать фото"));
        QCOMPARE(Form->pos(), corner);
        QVERIFY(Form->IntroBox->isVisible());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included
// below, after the full definition.
TESSARIN_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
