// SPDX-License-Identifier: GPL-3.0-or-later
// The one-button message box, and bringing minimised modal boxes back at once
#include "app/MessageForm.h"

#include "boardview/Look.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Shows a message as the caption of a single button and undoes the minimising of a modal box. An
// event filter owned by the box notices the change of state and queues the restoring, which brings
// back the owner's window first and then the box on top of it. The message dialog puts this filter
// on itself when it is constructed.
void ShowAgain(QWidget* window) {
    // Only the minimised flag is cleared, so a window that was also maximised comes back
    // maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

class TMinimiseGuard : public QObject {
public:
    explicit TMinimiseGuard(QDialog* box) : QObject(box), Box(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The guard is the timer's context and a child of the box, so a queued call is dropped if
        // the box is destroyed first.
        if (watched == Box && event->type() == QEvent::WindowStateChange && Box->isMinimized())
            QTimer::singleShot(0, this, [this] { BringBack(); });
        // The event is only watched: false lets the box go on handling it.
        return false;
    }

private:
    void BringBack() {
        if (!Box->isVisible() && !Box->isMinimized())
            return; // closed meanwhile
        if (QWidget* owner = Box->parentWidget())
            ShowAgain(owner->window());
        ShowAgain(Box);
        Box->raise();
        Box->activateWindow();
    }

    QDialog* Box;
};

} // namespace

void KeepFromMinimising(QDialog* box) {
    box->installEventFilter(new TMinimiseGuard(box));
}

TMessageDialog::TMessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MessageDialog"));
    ApplyClassicLook(this);
    //: The title of every message box: the game's name in the language, as the desktop's menu
    //: names it ("Tessarin"). The Russian game keeps this caption of its own.
    setWindowTitle(tr("Vurivovevo"));
    setFixedSize(Scaled(ClientWidth), Scaled(ClientHeight));
    setModal(true);
    KeepFromMinimising(this);

    MessageBtn = new QPushButton(QStringLiteral("MessageBtn"), this);
    MessageBtn->setObjectName(QStringLiteral("MessageBtn"));
    MessageBtn->setGeometry(Scaled(QRect(ButtonLeft, 16, ButtonWidth, 25)));
    MessageBtn->setDefault(true);
    MessageBtn->setFocus();
    connect(MessageBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TMessageDialog::SetMessage(const QString& text) {
    MessageBtn->setText(text);
    const int margin =
        MessageBtn->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, MessageBtn);
    // The larger of the style's own hint and the text's width with a margin on each side, so the
    // caption fits even where the hint falls short.
    const int wanted = std::max(MessageBtn->sizeHint().width(),
                                MessageBtn->fontMetrics().horizontalAdvance(text) + 2 * margin);
    const int designed = MessageBtn->width();
    if (wanted <= designed)
        return;
    MessageBtn->resize(wanted, MessageBtn->height());
    setFixedSize(Scaled(ClientWidth) + wanted - designed, Scaled(ClientHeight));
}
