// SPDX-License-Identifier: GPL-3.0-or-later
// A set file's fault said to the player in the player's language, its detail on stderr
#pragma once

#include "model/SetFault.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

class TSetFaultText {
    Q_DECLARE_TR_FUNCTIONS(TSetFaultText)

public:
    // The reason, one sentence: "Значок набора повреждён."
    static QString Reason(const HSetFault& fault);
    // The box's text: the reason first, then the file it is about.
    static QString Message(const HSetFault& fault, const QString& fileName);
    // The technical detail, in English, as one line on standard error.
    static void Report(const char* program, const QString& fileName, const HSetFault& fault) {
        std::fprintf(stderr, "%s: %s: %s\n", program, qPrintable(fileName),
                     fault.English().c_str());
    }
};
