#include "desktop/PlayerSets.h"

#include <QDir>
#include <QStandardPaths>

namespace PlayerSets {

QString Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tessarin/sets");
}

QStringList Files() {
    const QDir folder(Folder());
    QStringList files;
    const QFileInfoList entries =
        folder.entryInfoList({QStringLiteral("*.p_g")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

} // namespace PlayerSets
