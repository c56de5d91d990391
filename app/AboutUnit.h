// SPDX-License-Identifier: GPL-3.0-or-later
// The About box with the program's name, version and credit line
#pragma once

#include <QDialog>

class QLabel;

// The About box: the program's name, its version and the credit line. Made once and shown
// as often as asked for; closing it only hides it.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    static constexpr int ClientWidth = 297;
    static constexpr int ClientHeight = 87;
};

// The About box once made (the window's dialogs make it when first needed).
extern TAboutForm* AboutForm;
