// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom: every control at its designed place times the scale, the fonts and the
// dialogs with it, the keys, the mouse finding the same cell, and the choice remembered.

#include "AppTestMain.h"

#include "app/AboutUnit.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MessageForm.h"
#include "app/ZoomControl.h"
#include "boardview/Look.h"
#include "desktop/Settings.h"
#include "desktop/Zoom.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <memory>

namespace {

struct TDesigned {
    const char* Name;
    QRect Bounds; // in its parent, at 100%
};

const TDesigned Designed[] = {
    {"FishkaImage", {88, 104, 249, 49}}, {"AreaPanel", {3, 0, 404, 454}},
    {"AreaImage", {2, 2, 400, 450}},     {"GirlPanel", {411, 0, 305, 454}},
    {"GirlImage", {2, 2, 301, 450}},     {"IntroBox", {411, 0, 305, 454}},
};

// Within a pixel of the designed rectangle times the scale, edge by edge.
QString Misfit(const QRect& actual, const QRect& designed, double s) {
    const double want[4] = {designed.x() * s, designed.y() * s, designed.width() * s,
                            designed.height() * s};
    const int have[4] = {actual.x(), actual.y(), actual.width(), actual.height()};
    for (int i = 0; i < 4; ++i)
        if (std::abs(have[i] - want[i]) > 1.0 + 1e-9)
            return QStringLiteral("%1,%2 %3x%4 for %5,%6 %7x%8")
                .arg(have[0])
                .arg(have[1])
                .arg(have[2])
                .arg(have[3])
                .arg(want[0])
                .arg(want[1])
                .arg(want[2])
                .arg(want[3]);
    return {};
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    void Fit(const QRect& actual, const QRect& designed, double s, const char* what) {
        const QString misfit = Misfit(actual, designed, s);
        QVERIFY2(misfit.isEmpty(), qPrintable(QLatin1String(what) + QStringLiteral(": ") + misfit));
    }

    TImage* AddThumbnail() {
        QImage picture(143, 143, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return Form->IntroBox->Add(HData(), QStringLiteral("Thumbnail"), QString(), picture);
    }

private slots:
    void init() {
        Settings::Reload();
        Settings::ForbidSaving();
        Form = ShownMainForm();
    }
    void cleanup() {
        Form.reset();
        Zoom::Remember({});
    }

    void everyControlScalesTogether_data() {
        QTest::addColumn<double>("scale");
        for (const double s : Zoom::Steps())
            QTest::newRow(QByteArray::number(std::lround(s * 100)).constData()) << s;
    }
    void everyControlScalesTogether() {
        QFETCH(double, scale);
        for (int k = 0; k < 4; ++k)
            AddThumbnail();
        Form->ZoomControl->ChooseZoom({scale, false});
        QCOMPARE(LookScale(), scale);
        // The window: fixed at the designed client area times the scale, below its menu.
        Fit(QRect(QPoint(), Form->centralWidget()->size()), QRect(0, 0, 718, 456), scale, "client");
        QCOMPARE(Form->minimumSize(), Form->maximumSize());
        QCOMPARE(Form->height(), Form->menuBar()->height() + Form->centralWidget()->height());
        for (const TDesigned& d : Designed) {
            auto* w = Form->findChild<QWidget*>(QLatin1String(d.Name));
            QVERIFY2(w, d.Name);
            Fit(w->geometry(), d.Bounds, scale, d.Name);
        }
        // A cell is whole pixels: the board's canvas has cells of 25 times the scale.
        QCOMPARE(Form->AreaImage->TilePixels(), int(std::lround(25 * scale)));
        QCOMPARE(Form->AreaImage->Canvas().size(), Form->AreaImage->size());
        QCOMPARE(Form->FishkaImage->Image().height(), int(std::lround(25 * scale)));
        // The thumbnails keep their grid: the fourth starts the second column.
        for (std::int32_t k = 0; k < Form->Thumbnails.Count(); ++k) {
            auto* t = static_cast<QWidget*>(Form->Thumbnails.Items(k));
            Fit(t->geometry(), QRect((k / 3) * 148 + 5, (k % 3) * 148 + 5, 143, 143), scale,
                "thumbnail");
        }
        // The fonts of the window and its menus.
        const int font = int(std::lround(11 * scale));
        QCOMPARE(Form->font().pixelSize(), font);
        QCOMPARE(Form->MainMenu1->font().pixelSize(), font);
        QCOMPARE(Form->NView->font().pixelSize(), font);
        // The dialogs, made at the scale.
        TMessageDialog message(Form.get());
        Fit(QRect(QPoint(), message.size()),
            QRect(0, 0, TMessageDialog::ClientWidth, TMessageDialog::ClientHeight), scale,
            "message");
        Fit(message.MessageBtn->geometry(),
            QRect(TMessageDialog::ButtonLeft, 16, TMessageDialog::ButtonWidth, 25), scale,
            "button");
        QCOMPARE(message.font().pixelSize(), font);
        Fit(QRect(QPoint(), Form->Dialogs->AboutBox()->size()),
            QRect(0, 0, TAboutForm::ClientWidth, TAboutForm::ClientHeight), scale, "about");
        // Hiding the photo panel narrows the window at the scale too.
        Form->NOffOnPhoto->trigger();
        Fit(QRect(QPoint(), Form->centralWidget()->size()), QRect(0, 0, 409, 456), scale, "narrow");
        Form->NOffOnPhoto->trigger();
        Fit(QRect(QPoint(), Form->centralWidget()->size()), QRect(0, 0, 718, 456), scale, "wide");
    }

    // The photo and thumbnails are drawn smoothly from their stored pixels, not doubled.
    void picturesAreScaledSmoothly() {
        QImage photo(301, 450, QImage::Format_RGB32);
        for (int x = 0; x < photo.width(); ++x)
            for (int y = 0; y < photo.height(); ++y)
                photo.setPixel(x, y, (x % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        Form->GirlImage->SetImage(photo);
        Form->IntroBox->hide();
        Form->ZoomControl->ChooseZoom({1.4, false});
        const QImage shown = Form->GirlImage->grab().toImage();
        QCOMPARE(shown.size(), QSize(421, 630));
        // Stripes of one pixel at 140% blend into greys somewhere: no plain copy of pixels.
        bool grey = false;
        for (int x = 0; x < 40 && !grey; ++x) {
            const int v = qRed(shown.pixel(x, 100));
            grey = v > 40 && v < 215;
        }
        QVERIFY(grey);
    }

    // With twelve sets the catalogue shows both scroll bars at 100%; at every zoom it keeps
    // them, as thick as the zoom makes them, and so shows the part it shows at 100%.
    void theCatalogueKeepsItsScrollBars() {
        for (int k = 0; k < 12; ++k)
            AddThumbnail();
        const QScrollBar* down = Form->IntroBox->verticalScrollBar();
        const QScrollBar* across = Form->IntroBox->horizontalScrollBar();
        QTRY_VERIFY(down->isVisible() && across->isVisible());
        const int thickness = down->width();
        QCOMPARE(across->height(), thickness);
        for (const double s : Zoom::Steps()) {
            Form->ZoomControl->ChooseZoom({s, false});
            QTRY_VERIFY2(down->isVisible() && across->isVisible(), qPrintable(QString::number(s)));
            QVERIFY2(
                std::abs(down->width() - thickness * s) <= 1.0,
                qPrintable(
                    QStringLiteral("%1: %2, %3 at 100%").arg(s).arg(down->width()).arg(thickness)));
            QVERIFY(std::abs(across->height() - thickness * s) <= 1.0);
        }
    }

    void theKeysStepTheZoom() {
        struct {
            int Key;
            Qt::KeyboardModifiers Modifiers;
            double Then;
        } const steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 1.2},
            {Qt::Key_Equal, Qt::ControlModifier, 1.4},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.6},
            {Qt::Key_Plus, Qt::ControlModifier, 2.0},
            {Qt::Key_Plus, Qt::ControlModifier, 2.4},
            {Qt::Key_Plus, Qt::ControlModifier, 2.4}, // the largest stays
            {Qt::Key_Minus, Qt::ControlModifier, 2.0},
            {Qt::Key_0, Qt::ControlModifier, 1.0},
            {Qt::Key_Minus, Qt::ControlModifier, 1.0}, // the smallest stays
        };
        for (const auto& step : steps) {
            QTest::keyClick(Form.get(), Qt::Key(step.Key), step.Modifiers);
            QCOMPARE(LookScale(), step.Then);
        }
        // The menu shows the step chosen.
        auto* item = Form->findChild<QAction*>(QStringLiteral("NZoom100"));
        QVERIFY(item && item->isChecked());
    }

    // A press at 140% or 200% lands in the cell it lands in at 100%.
    void theMouseFindsTheSameCell_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("140") << 1.4;
        QTest::newRow("200") << 2.0;
        QTest::newRow("240") << 2.4;
    }
    void theMouseFindsTheSameCell() {
        QFETCH(double, scale);
        Form->ZoomControl->ChooseZoom({scale, false});
        Form->AreaImage->setEnabled(true);
        const struct {
            QPoint Board;
            HPos Cell;
        } cases[] = {{{0, 0}, {0, 0}},
                     {{24, 24}, {0, 0}},
                     {{25, 0}, {1, 0}},
                     {{137, 187}, {5, 7}},
                     {{399, 449}, {15, 17}}};
        for (const auto& c : cases) {
            // The widget pixel in the middle of the board pixel.
            const QPointF at = (QPointF(c.Board) + QPointF(0.5, 0.5)) * scale;
            QMouseEvent press(QEvent::MouseButtonPress, at, Form->AreaImage->mapToGlobal(at),
                              Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(Form->AreaImage, &press);
            QCOMPARE(Form->DragAnchor, c.Cell);
        }
    }

    void theChoiceIsRememberedAndTheScreenFitted() {
        Form->ZoomControl->ChooseZoom({1.6, false});
        QCOMPARE(Zoom::Remembered().Scale, 1.6);
        Form = ShownMainForm();
        QCOMPARE(LookScale(), 1.6);
        QCOMPARE(Form->AreaImage->size(), QSize(640, 720));
        QVERIFY(Form->findChild<QAction*>(QStringLiteral("NZoom160"))->isChecked());
        // By screen: the offscreen screen of 800 x 800 takes 100% at most.
        Form->NZoomScreen->trigger();
        QVERIFY(Zoom::Remembered().FitScreen);
        QCOMPARE(LookScale(), Form->ZoomControl->ScreenScale());
        QVERIFY(Form->NZoomScreen->isChecked());
        QVERIFY(Form->frameGeometry().width() <= Form->screen()->availableGeometry().width() ||
                LookScale() == 1.0);
    }
};

TESSARIN_TEST_MAIN(TestZoom)
#include "test_zoom.moc"
