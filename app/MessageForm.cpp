#include "app/MessageForm.h"

#include "app/Look.h"

#include <QPushButton>

TMessageDialog::TMessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MessageDialog"));
    ApplyClassicLook(this);
    setWindowTitle(QStringLiteral("Vurivovevo"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);

    MessageBtn = new QPushButton(QStringLiteral("MessageBtn"), this);
    MessageBtn->setObjectName(QStringLiteral("MessageBtn"));
    MessageBtn->setGeometry(16, 16, 161, 25);
    MessageBtn->setDefault(true);
    MessageBtn->setFocus();
    connect(MessageBtn, &QPushButton::clicked, this, &QDialog::accept);
}
