// SPDX-License-Identifier: GPL-3.0-or-later
// The About box laid out at its designed places, its labels widening for longer texts
#include "app/AboutUnit.h"

#include "app/MessageForm.h"
#include "boardview/Look.h"
#include "tessarin/Version.h"

#include <QLabel>

namespace {

// A label at its designed place that grows to the right when its text needs more room,
// as a self-sizing label would.
QLabel* MakeLabel(QWidget* form, const char* name, const QString& text, const QRect& bounds) {
    auto* label = new QLabel(text, form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Scaled(bounds));
    return label;
}

void FitWidth(QLabel* label) {
    const int wanted = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

} // namespace

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutForm"));
    ApplyClassicLook(this);
    setWindowTitle(tr("О программе"));
    setFixedSize(Scaled(ClientWidth), Scaled(ClientHeight));
    setModal(true);
    KeepFromMinimising(this);

    //: The game's name in capitals, as in the window's title.
    Label1 = MakeLabel(this, "Label1", QLatin1Char('"') + tr("ТЕССАРИН") + QLatin1Char('"'),
                       {16, 16, 134, 13});
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, ClRed);
    Label1->setPalette(red);

    Label2 = MakeLabel(this, "Label2", tr("Версия %1").arg(QStringLiteral(TESSARIN_VERSION)),
                       {168, 16, 55, 13});
    Label3 = MakeLabel(this, "Label3", tr("© Команда Тессарина, 2002"), {24, 35, 138, 13});
    for (QLabel* label : {Label1, Label2, Label3})
        FitWidth(label);
}
