// SPDX-License-Identifier: GPL-3.0-or-later
// The photo panel: browsing the earned photos and showing them at natural size.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/Pictures.h"
#include "platform/JPEGImage.h"
#include "platform/Stream.h"

#include <QAction>
#include <QBuffer>
#include <QPainter>
#include <QScrollArea>

#include <vector>

namespace {

// A JPEG photo larger than the panel, with a different colour in each quarter.
std::unique_ptr<TJPEGImage> Photo(QColor colour) {
    QImage image(320, 480, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(160, 0, 160, 240, colour.darker(200));
    painter.fillRect(0, 240, 160, 240, colour.lighter(150));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // Writing leaves the stream at its end, so it is rewound for the load to start at the first
    // byte of the JPEG.
    TMemoryStream stream;
    stream.WriteBuffer(bytes.constData(), bytes.size());
    stream.SetPosition(0);
    auto photo = std::make_unique<TJPEGImage>();
    photo->LoadFromStream(stream);
    return photo;
}

} // namespace

class TestPhotoPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    // Looked up afresh by CurrentSet on each call, so it is the test's set only once CurrentSet
    // points at it.
    HData& Set() { return Form->Sets.Items(Form->CurrentSet); }

    // A set of three photos in which levels 0 and 1 are won: photo 2 is shown.
    void WinTwoLevels() {
        HData set;
        for (const QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            set.Photos.Add(Photo(c));
        Form->Sets.Add(set);
        // Add puts the new set last, so its index is Count() - 1. Set() below depends on this.
        Form->CurrentSet = Form->Sets.Count() - 1;
        Form->IntroBox->hide();
        // The course keeps the progress the photo commands go by.
        Form->Course.ChooseSet(Form->CurrentSet, set.Pattern, set.FigureCounts, 3, 2);
        Set().Level = 2;
        Set().PhotoIndex = 2;
        Form->ShowPhoto(Set().Photos.Items(2));
        // The actions are put by hand into the state that fits the newest earned photo: nothing
        // after index 2, two photos before it.
        Form->NNextPhoto->setEnabled(false);
        Form->NPrevPhoto->setEnabled(true);
    }

private slots:
    // Qt Test runs init and cleanup around each test function, so no browsing position or hidden
    // panel carries over to the next test.
    void init() { Form = ShownMainForm(); }
    void cleanup() { Form.reset(); }

    void browsingStaysWithinTheEarnedPhotos() {
        WinTwoLevels();
        struct Step {
            Qt::Key Key;
            int Shown;
            bool NextEnabled;
            bool PrevEnabled;
        };
        // Page Down goes towards index 0 and Page Up back towards 2. From 2 the index runs 1, 0,
        // 0, 1, 2, 2: each end is pressed against once and holds.
        const Step steps[] = {
            {Qt::Key_PageDown, 1, true, true},  {Qt::Key_PageDown, 0, true, false},
            {Qt::Key_PageDown, 0, true, false}, // disabled: nothing happens
            {Qt::Key_PageUp, 1, true, true},    {Qt::Key_PageUp, 2, false, true},
            {Qt::Key_PageUp, 2, false, true},
        };
        for (const Step& step : steps) {
            QTest::keyClick(Form.get(), step.Key);
            QCOMPARE(Set().PhotoIndex, step.Shown);
            // Pointers are compared: the panel must show the set's own photo object, not one that
            // looks the same.
            QCOMPARE(Form->GirlImage->Picture(), Set().Photos.Items(step.Shown).get());
            QCOMPARE(Form->NNextPhoto->isEnabled(), step.NextEnabled);
            QCOMPARE(Form->NPrevPhoto->isEnabled(), step.PrevEnabled);
        }
        // Looking at older photos must not change the level reached.
        QCOMPARE(Set().Level, 2);
    }

    void photoShowsAtNaturalSizeFromTheTopLeft() {
        WinTwoLevels();
        // QImage's equality also requires equal formats, hence the conversion before comparing.
        const QImage shown =
            Form->GirlImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(301, 450));
        const QImage photo = ScreenImage(Set().Photos.Items(2).get());
        QCOMPARE(photo.size(), QSize(320, 480));
        // The panel cuts off 320 - 301 = 19 columns on the right and 480 - 450 = 30 rows at the
        // bottom. Scaling or centring would break the match.
        QCOMPARE(shown, photo.copy(0, 0, 301, 450));
    }

    void photoPanelHidesAndShowsInAnyState() {
        WinTwoLevels();
        // The panel starts shown, so the three triggers hide, show and hide it, leaving it hidden
        // for the key press below.
        for (const int width : {409, 718, 409}) {
            Form->NOffOnPhoto->trigger();
            QCOMPARE(Form->centralWidget()->width(), width);
        }
        // Browsing still works with the panel hidden.
        QTest::keyClick(Form.get(), Qt::Key_PageDown);
        QCOMPARE(Set().PhotoIndex, 1);
        Form->NOffOnPhoto->trigger();
        QCOMPARE(Form->centralWidget()->width(), 718);
        QVERIFY(Form->GirlImage->isVisible());
    }
};

TESSARIN_TEST_MAIN(TestPhotoPanel)
#include "test_photo_panel.moc"
