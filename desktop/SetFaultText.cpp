// SPDX-License-Identifier: GPL-3.0-or-later
// A set file's fault said to the player in the player's language
#include "desktop/SetFaultText.h"

// Picks a translated sentence by the kind of the fault, several technical kinds sharing one, and
// Message sets it before the file's name. For damaged pictures the part decides as well: a photo
// is named by its number, any other part is told as the set's icon.
QString TSetFaultText::Reason(const HSetFault& fault) {
    const bool photo = fault.Part == TSetPart::Photo || fault.Part == TSetPart::PhotoLength;
    switch (fault.Kind) {
    case TSetFaultKind::None:
        return {};
    case TSetFaultKind::Unreadable:
        return tr("Файл не удаётся прочитать.");
    case TSetFaultKind::Empty:
    case TSetFaultKind::EndsEarly:
    case TSetFaultKind::TooMany:
        return tr("Файл повреждён или записан не до конца.");
    case TSetFaultKind::BadLength:
    case TSetFaultKind::LengthPastEnd:
    case TSetFaultKind::NotJPEG:
    // Index counts from 0 and the player from 1, so Index 2 is told as photo 3.
    case TSetFaultKind::PictureDamaged:
        //: %1 is the number of the photo in the set, from 1.
        return photo ? tr("Фотография %1 набора повреждена.").arg(fault.Index + 1)
                     : tr("Значок набора повреждён.");
    case TSetFaultKind::PictureOverLimit:
    case TSetFaultKind::PayloadOverLimit:
        return tr("Файл слишком велик для набора.");
    case TSetFaultKind::CellOutside:
    case TSetFaultKind::NoCells:
        return tr("Узор набора повреждён.");
    case TSetFaultKind::NeedsAlternateKey:
        return tr("Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).");
    case TSetFaultKind::Changed:
        return tr("Файл изменился после того, как игра его прочитала.");
    case TSetFaultKind::NoMemory:
        return tr("Не хватает памяти.");
    case TSetFaultKind::NoPhotos:
        return tr("В наборе нет ни одной фотографии.");
    case TSetFaultKind::NoFigureCounts:
        return tr("В наборе ни для одного уровня не задано число частей.");
    }
    // The switch has no default, so compilers can warn of a kind without a text. A value outside
    // the enumeration ends here, with an empty string.
    return {};
}

// Both places are filled by one call of arg, so a file name that itself contains %1 is shown as it
// is.
QString TSetFaultText::Message(const HSetFault& fault, const QString& fileName) {
    //: %1 is the reason, a sentence; %2 the set file's name.
    return tr("%1 Набор %2 не открывается.").arg(Reason(fault), fileName);
}
