// SPDX-License-Identifier: GPL-3.0-or-later
// File names whose bytes are not text kept byte for byte in a QString
#include "desktop/FileNames.h"

namespace FileNames {

namespace {

constexpr char16_t Escape = 0xDC00;

bool Escaped(QChar c) {
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The length of the well-formed UTF-8 sequence at bytes[i], or 0.
int SequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned low = 0x80, high = 0xBF; // what the second byte may be
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (i + length > bytes.size() || b(1) < low || b(1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (b(k) < 0x80 || b(k) > 0xBF)
            return 0;
    return length;
}

} // namespace

// Names are UTF-8 on every system (platform/FileName.h): what QFile::encodeName is on Linux,
// where Windows would have the code page of the player's language.
QString Decode(const QByteArray& bytes) {
    const QString plain = QString::fromUtf8(bytes);
    if (plain.toUtf8() == bytes)
        return plain;
    // Text where the bytes are UTF-8, one escape for each byte where they are not.
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = SequenceAt(bytes, i);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(Escape + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return name;
}

QByteArray Encode(const QString& name) {
    bool escapes = false;
    for (const QChar c : name)
        escapes = escapes || Escaped(c);
    if (!escapes)
        return name.toUtf8();
    QByteArray bytes;
    qsizetype run = 0; // where the text since the last escape starts
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !Escaped(name[i]))
            continue;
        bytes += name.mid(run, i - run).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name[i].unicode() - Escape);
        run = i + 1;
    }
    return bytes;
}

QString Shown(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (Escaped(c))
            c = QChar(0xFFFD);
    return shown;
}

QString Argument(const QString& argument, int argc, char** argv) {
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromUtf8(argv[i]) == argument)
            return Decode(argv[i]);
    return argument;
}

} // namespace FileNames
