// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system has them, bytes that need not be text, carried in a QString
#pragma once

#include <QByteArray>
#include <QString>

// A file name is bytes; a QString holds text. A name that is not text in the system's
// encoding keeps each byte that is not as a lone surrogate, U+DC80 to U+DCFF, so that it goes
// back to exactly the bytes it came from (Python's "surrogateescape"). Other names are their
// UTF-8, as QFile::decodeName and QFile::encodeName make them on Linux; on Windows, whose
// names are all text, UTF-8 too (platform/FileName.h), whatever the code page.
namespace FileNames {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& name);
// The name for showing: each byte that is not text as U+FFFD.
QString Shown(const QString& name);

// The program's argument that Qt's parser gave as `argument`, as the system gave it.
QString Argument(const QString& argument, int argc, char** argv);

} // namespace FileNames
