// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's picture reader: nodes that are no file refused at once, and a read the
// system holds up abandoned rather than waited for
#include "editor/PictureReader.h"
#include "tests/editor/Pictures.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TPictureReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString In(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        QFile png(In("a.png"));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.write(PNGOf(MarkedPicture(80, 60)));
        png.close();
        QCOMPARE(::mkfifo(QFile::encodeName(In("fifo")).constData(), 0644), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), In("zero.jpg")));
    }

    // A FIFO would block the open until someone writes, a device never ends: both are refused
    // in one line, and the pictures after them are read.
    void nodesThatAreNoFileAreRefusedAtOnce() {
        TPictureReader reader({In("fifo"), In("zero.jpg"), In("a.png")}, {});
        reader.Start();
        QTRY_VERIFY(reader.Done());
        const std::vector<TPictureRead> read = reader.TakeResults();
        QCOMPARE(read.size(), std::size_t{3});
        QVERIFY(read[0].Refusal && read[1].Refusal);
        QCOMPARE(read[0].Refusal->Message(), std::string("is a FIFO, not a regular file"));
        QCOMPARE(read[1].Refusal->Message(), std::string("is a device, not a regular file"));
        QCOMPARE(read[0].Refusal->Reason(), PhotoFit::TRefusal::NotAFile);
        QCOMPARE(read[1].Refusal->Reason(), PhotoFit::TRefusal::NotAFile);
        QVERIFY(!read[2].Refusal);
        QCOMPARE(read[2].Source.Size, QSize(80, 60));
    }

    // A read that the system holds up for ever (here an open of a FIFO that waits for a
    // writer): the reader goes without it, and its thread, freed later, touches nothing of it.
    void aReadHeldUpIsAbandoned() {
        std::atomic<bool> released{false};
        const QByteArray fifo = QFile::encodeName(In("fifo"));
        auto* reader =
            new TPictureReader({In("a.png")}, [&](const QString& fileName, QImage* preview) {
                const int fd = ::open(fifo.constData(), O_RDONLY); // blocks
                ::close(fd);
                released = true;
                return PhotoFit::ReadSourceFile(fileName, preview);
            });
        int progress = 0;
        connect(reader, &TPictureReader::Progress, this, [&progress](int n) { progress = n; });
        reader->Start();
        QTest::qWait(100);
        reader->Cancel();
        delete reader; // returns, though the read goes on
        QVERIFY(!released);
        const int writer = ::open(fifo.constData(), O_WRONLY);
        QVERIFY(writer >= 0);
        ::close(writer);
        QTRY_VERIFY(released);
        QTest::qWait(100); // what the thread posts finds no reader
        QCOMPARE(progress, 0);
    }
};

QTEST_MAIN(TPictureReaderTest)
#include "test_picture_reader.moc"
