// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's icon, for its window and the icon theme
#pragma once

#include <QIcon>
#include <QImage>

// The editor's icon: three of a square's four chips, drawn with the game's own chip tiles,
// and a pencil over the open corner. The image serves the window and the icon theme.
QImage EditorIconImage(int size = 64);
// Every size the icon theme lists.
QIcon EditorIcon();
