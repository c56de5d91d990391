// SPDX-License-Identifier: GPL-3.0-or-later
// The one-button box that every message of the game is shown in
#pragma once

#include <QDialog>

class QPushButton;

// The one-button box in which the game says everything it has to say: the text is the
// button's caption, and the button is the only way to close the box.
class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    explicit TMessageDialog(QWidget* owner);

    QPushButton* MessageBtn = nullptr;

    // Puts the text on the button. A text too wide for it (in some languages) widens the
    // button and the box just as much as it needs; every other text keeps the designed size.
    void SetMessage(const QString& text);

    static constexpr int ClientWidth = 195;
    static constexpr int ClientHeight = 54;
    static constexpr int ButtonLeft = 16;
    static constexpr int ButtonWidth = 161;

public slots:
    // No close box and no Escape: the box waits for its button.
    void reject() override {}
};

// A window manager may still offer to minimise a modal box (and the game's window with it,
// leaving nothing on screen to bring them back by): both come back at once.
void KeepFromMinimising(QDialog* box);
