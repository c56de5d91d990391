// SPDX-License-Identifier: GPL-3.0-or-later
// A set being made, written to its set file and read back from one
#include "editor/SetDocumentFiles.h"

#include "desktop/FileNames.h"
#include "desktop/SetFaultText.h"
#include "platform/JPEGImage.h"
#include "setfile/SetWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Turns a TSetState into a set file and a set file back into a TSetState. Write first looks for
// reasons to refuse (the state's own problems, a missing alternate key, an unsuitable target),
// then has Bytes fit the pictures and hands the result to WriteFileAtomically, together with a
// check that loads the written file. Read goes the other way: it loads the file, copies the cells,
// then passes each picture to PhotoFit::ReadSource. Write and Read turn the exceptions they catch
// into messages for the author, whereas Bytes lets them pass to its caller.
TBytes BytesOf(const QByteArray& a) {
    return TBytes(a.begin(), a.end());
}

} // namespace

std::vector<std::uint8_t> TSetDocumentFiles::Bytes(const TSetState& set, const HScrambleKey& key) {
    QByteArray thumbnail;
    // With neither an own picture nor a photo the thumbnail stays empty, a state that Write turns
    // away through Problems().
    if (set.FThumbnailOwn)
        thumbnail = PhotoFit::Fit(set.FThumbnailPicture.Source, set.ThumbnailFrame(),
                                  PhotoFit::ThumbnailSize);
    else if (set.ThumbnailPhotoIndex() >= 0)
        thumbnail = PhotoFit::Fit(set.Photo(set.ThumbnailPhotoIndex()).Source, set.ThumbnailFrame(),
                                  PhotoFit::ThumbnailSize);
    std::vector<std::int32_t> counts;
    // FigureCount fills in the default where a level has no count of its own, so the file gets a
    // number for each level. Read back, those numbers count as set.
    for (int level = 0; level < set.LevelCount(); ++level)
        counts.push_back(set.FigureCount(level));
    std::vector<TBytes> photos;
    for (const TSetPhoto& photo : set.FPhotos)
        photos.push_back(BytesOf(PhotoFit::Fit(photo.Source, photo.Frame, PhotoFit::PhotoSize)));
    return MakeSetFile(set.FKeySelector, BytesOf(thumbnail), counts, set.Pattern(), photos, key);
}

QString TSetDocumentFiles::Write(const TSetState& set, const QString& fileName,
                                 const HScrambleKey& alternateKey) {
    const QStringList problems = set.Problems();
    if (!problems.isEmpty())
        return problems.join(QLatin1Char('\n'));
    HScrambleKey key;
    // Selector 0 takes the content key. Any other needs the caller's alternate key, and without
    // one nothing is written.
    if (set.FKeySelector == 0) {
        key.SetKeyFromDigits(ContentKey());
    } else {
        if (!alternateKey.HasKey())
            return tr("Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните "
                      "набор с основным ключом.");
        key = alternateKey;
    }
    // The pictures' own files are never replaced by the set.
    std::vector<std::string> inputs;
    for (const TSetPhoto* picture : PicturesWithFiles(set))
        inputs.push_back(FileNames::Encode(picture->Path).toStdString());
    // C++ tries handlers in order, so refusals and photo errors must stay ahead of the general
    // ones to keep their own wording.
    try {
        const std::string target = FileNames::Encode(fileName).toStdString();
        // Refused before the photos are fitted, which may take a while.
        CheckOutputFile(target, inputs);
        const std::vector<std::uint8_t> bytes = Bytes(set, key);
        WriteFileAtomically(
            target, bytes,
            [&alternateKey](const std::string& written) {
                // The trial load goes into a throwaway object and is given the alternate key
                // whatever the selector, as in Read.
                HData loaded;
                return loaded.LoadFromFile(written, alternateKey);
            },
            inputs);
    } catch (const EOutputRefused& e) {
        const QString name = FileNames::Shown(QFileInfo(fileName).fileName());
        switch (e.Reason()) {
        case TOutputRefusal::IsInput:
            return tr("Набор не сохранён: «%1» — файл картинки этого набора, его нельзя "
                      "заменить набором. Выберите другое имя.")
                .arg(FileNames::Shown(QFileInfo(FileNames::Decode(e.Input().c_str())).fileName()));
        case TOutputRefusal::Folder:
            return tr("Набор не сохранён: «%1» — это папка.").arg(name);
        case TOutputRefusal::NotRegular:
            return tr("Набор не сохранён: «%1» — не обычный файл (канал, устройство или "
                      "сокет), его нельзя заменить набором.")
                .arg(name);
        }
        return tr("Набор не сохранён: %1").arg(QString::fromStdString(e.Message()));
    } catch (const PhotoFit::EPhotoError& e) {
        return tr("Фотографию не удалось прочитать снова: %1")
            .arg(QString::fromStdString(e.Message()));
    } catch (const Exception& e) {
        return tr("Набор не сохранён: %1").arg(QString::fromStdString(e.Message()));
    } catch (const std::exception& e) {
        return tr("Набор не сохранён: %1").arg(QString::fromUtf8(e.what()));
    }
    return {};
}

// The pointers lead into the given set and hold only while it lives and its photo list is
// unchanged. The thumbnail picture counts only while it is in use.
std::vector<const TSetPhoto*> TSetDocumentFiles::PicturesWithFiles(const TSetState& set) {
    std::vector<const TSetPhoto*> pictures;
    for (const TSetPhoto& photo : set.FPhotos)
        if (!photo.Path.isEmpty())
            pictures.push_back(&photo);
    if (set.FThumbnailOwn && !set.FThumbnailPicture.Path.isEmpty())
        pictures.push_back(&set.FThumbnailPicture);
    return pictures;
}

QString TSetDocumentFiles::Read(const QString& fileName, const HScrambleKey& alternateKey,
                                TSetState& set) {
    HData loaded;
    HSetFault fault;
    if (!loaded.LoadFromFile(FileNames::Encode(fileName).toStdString(), alternateKey, fault)) {
        // The reason in the workshop's language; the detail goes to stderr.
        const QString shown = FileNames::Shown(QFileInfo(fileName).fileName());
        TSetFaultText::Report("tessarin-editor", shown, fault);
        return TSetFaultText::Message(fault, shown);
    }
    const QString name = QFileInfo(fileName).fileName();
    for (std::int32_t i = 0; i < loaded.Pattern.Count(); ++i) {
        const HPos c = loaded.Pattern.Items(i);
        // Tested before the position is used as an index, since the file may hold cells outside
        // the area.
        if (!TSetState::CellAllowed(c))
            return tr("В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.")
                .arg(name)
                .arg(c.X)
                .arg(c.Y);
        set.FCells[c.X][c.Y] = true;
    }
    // The pictures are copied out: the loaded set, and its pictures with it, go on return.
    const auto sourceOf = [](const HPicture& jpeg, QImage* preview) {
        return PhotoFit::ReadSource(
            QByteArray(reinterpret_cast<const char*>(jpeg->Bytes()), qsizetype(jpeg->ByteCount())),
            preview);
    };
    try {
        for (std::int32_t i = 0; i < loaded.Photos.Count(); ++i) {
            QImage preview;
            const PhotoFit::TSource source = sourceOf(loaded.Photos.Items(i), &preview);
            // Replace relies on these ids, i + 1, to choose the next free one. The path stays
            // empty because the picture has no file of its own; PicturesWithFiles therefore passes
            // it over, and the set can be saved over the file it was loaded from.
            TSetPhoto photo{i + 1,   tr("%1, снимок %2").arg(name).arg(i + 1),
                            source,  preview,
                            QRect(), QString()};
            photo.Frame = PhotoFit::LargestFrame(source.Size, PhotoFit::PhotoSize);
            set.FPhotos.push_back(std::move(photo));
            // Levels without a count in the file keep their default: with five photos and three
            // counts, i = 3 and i = 4 stay unset.
            const bool hasCount = i < loaded.FigureCounts.Count();
            set.FLevels.push_back({hasCount ? loaded.FigureCounts.Items(i) : 0, hasCount});
        }
        QImage preview;
        const PhotoFit::TSource thumbnail = sourceOf(loaded.Thumbnail, &preview);
        // The thumbnail is read as a picture in its own right, not as a choice among the photos.
        // FThumbnailFrame is left null, which means the largest frame.
        set.FThumbnailOwn = true;
        set.FThumbnailPicture =
            TSetPhoto{0, tr("%1, значок").arg(name), thumbnail, preview, QRect(), QString()};
    } catch (const PhotoFit::EPhotoError& e) {
        return tr("В наборе «%1» повреждена картинка: %2")
            .arg(name, QString::fromStdString(e.Message()));
    }
    // Any nonzero selector becomes 1, so saving such a set again needs the alternate key.
    set.FKeySelector = loaded.KeySelector == 0 ? 0 : 1;
    return {};
}
