#include "app/MessageForm.h"

#include "app/Look.h"

#include <QPushButton>
#include <QStyle>

#include <algorithm>

TMessageDialog::TMessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MessageDialog"));
    ApplyClassicLook(this);
    setWindowTitle(QStringLiteral("Vurivovevo"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);

    MessageBtn = new QPushButton(QStringLiteral("MessageBtn"), this);
    MessageBtn->setObjectName(QStringLiteral("MessageBtn"));
    MessageBtn->setGeometry(ButtonLeft, 16, ButtonWidth, 25);
    MessageBtn->setDefault(true);
    MessageBtn->setFocus();
    connect(MessageBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TMessageDialog::SetMessage(const QString& text) {
    MessageBtn->setText(text);
    const int margin =
        MessageBtn->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, MessageBtn);
    const int wanted = std::max(MessageBtn->sizeHint().width(),
                                MessageBtn->fontMetrics().horizontalAdvance(text) + 2 * margin);
    if (wanted <= ButtonWidth)
        return;
    MessageBtn->resize(wanted, MessageBtn->height());
    setFixedSize(ClientWidth + wanted - ButtonWidth, ClientHeight);
}
