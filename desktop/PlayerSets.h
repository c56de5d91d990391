#pragma once

#include <QString>
#include <QStringList>

// Sets that players make live in a folder of their own data: $XDG_DATA_HOME/tessarin/sets,
// by default ~/.local/share/tessarin/sets. The game only reads it; the editor saves there.
namespace PlayerSets {

QString Folder();
// The set files of the folder, *.p_g in name order, as full paths.
QStringList Files();

} // namespace PlayerSets
