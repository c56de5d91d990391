#pragma once

#include <QIcon>
#include <QImage>

// The editor's icon: a square of four joined chips with a pencil over it, drawn from the
// game's own chip tiles; the image also serves the desktop entry.
QImage EditorIconImage();
QIcon EditorIcon();
