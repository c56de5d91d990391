// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's own set files live and which of them there are
#include "desktop/PlayerSets.h"

#include "platform/FileName.h"
#include "platform/ProgramFolder.h"

#include <QDir>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace PlayerSets {

QString Folder() {
    // Windows keeps a user's program data in the roaming profile (%APPDATA%\Tessarin\sets).
    const std::filesystem::path roaming = ProgramFolder::RoamingData();
    if (!roaming.empty())
        return QDir::fromNativeSeparators(QString::fromStdWString(roaming.wstring())) +
               QStringLiteral("/Tessarin/sets");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = !data.isEmpty() && QDir::isAbsolutePath(data)
                             ? data
                             : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base) + QStringLiteral("/tessarin/sets");
}

std::vector<std::string> FileNames() {
    // Read as the system's names: on Linux bytes, which need not be valid UTF-8 and would
    // not survive a QString; on Windows wide strings, which no code page spells in full.
    namespace fs = std::filesystem;
    const fs::path folder = FileName::Path(Folder().toStdString());
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = FileName::Of(it->path().filename());
        // Hidden files are not offered; a link counts as what it leads to.
        if (name.size() < 5 || name.front() == '.' || name.compare(name.size() - 4, 4, ".p_g") != 0)
            continue;
        std::error_code status;
        if (!fs::is_regular_file(it->path(), status))
            continue;
        names.push_back(FileName::Of(it->path()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList Files() {
    QStringList files;
    for (const std::string& name : FileNames())
        files << QString::fromStdString(name);
    return files;
}

} // namespace PlayerSets
