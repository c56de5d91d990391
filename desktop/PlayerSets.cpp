#include "desktop/PlayerSets.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace PlayerSets {

QString Folder() {
    // Windows keeps a user's program data in the roaming profile (%APPDATA%\Tessarin\sets).
    const std::filesystem::path roaming = ProgramFolder::RoamingData();
    if (!roaming.empty())
        return QDir::fromNativeSeparators(QString::fromStdWString(roaming.wstring())) +
               QStringLiteral("/Tessarin/sets");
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
