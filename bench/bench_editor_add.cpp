// SPDX-License-Identifier: GPL-3.0-or-later
// Adding many photos to the workshop at once, once they are read: the document, the list and
// its icons, in a shown window on the offscreen platform
#include "bench/QtBenchmark.h"
#include "editor/EditorForm.h"
#include "editor/SetDocument.h"
#include "setfile/PhotoFit.h"

#include <QPainter>

#include <memory>

namespace {

// A photo of 1600 x 1200, read once; every file added is handed it at once, so that what is
// timed is the adding, not the reading.
struct TPhotoRead {
    PhotoFit::TSource Source;
    QImage Preview;
};

const TPhotoRead& Photo() {
    static const TPhotoRead read = [] {
        QImage picture(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QLinearGradient(0, 0, 1600, 1200));
        painter.fillRect(0, 0, 400, 300, Qt::red);
        painter.end();
        TPhotoRead r;
        r.Source = PhotoFit::ReadSource(PhotoFit::EncodeJPEG(picture), &r.Preview);
        return r;
    }();
    return read;
}

void AddPhotosAfterReading(benchmark::State& state) {
    QStringList files;
    for (int i = 0; i < state.range(0); ++i)
        files << QStringLiteral("photo-%1.jpg").arg(i);
    const TPhotoRead& photo = Photo();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TEditorForm>();
        form->FileDialogHook = [&files](TFileQuestion, const QString&, const QString&) {
            return files;
        };
        form->MessageHook = [](const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Cancel;
        };
        form->PictureReadHook = [&photo](const QString&, QImage* preview) {
            *preview = photo.Preview;
            return photo.Source;
        };
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form->AAddPhotos->trigger();
        QCoreApplication::processEvents(); // the list laid out and painted
        state.PauseTiming();
        if (form->Document()->State().PhotoCount() != state.range(0))
            state.SkipWithError("not every photo was added");
        form->Document()->SetModified(false);
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(AddPhotosAfterReading)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

TESSARIN_QT_BENCHMARK_MAIN()
