// SPDX-License-Identifier: GPL-3.0-or-later
// Play beyond the mouse drag as the window shows it: the commands the flow allows, undo, redo
// and the hint, and the keyboard.

#include "app/Application.h"
#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>

void TMainForm::UpdateCommands() {
    const TFlowCommands c = Course.Commands();
    AreaImage->setEnabled(c.Board);
    NSample->setEnabled(c.Sample);
    NSample->setText(c.SampleCaptionHides ? tr("Спрятать образец") : tr("Показать образец"));
    NLose->setEnabled(c.GiveUp);
    NUndo->setEnabled(c.Undo);
    NRedo->setEnabled(c.Redo);
    NHint->setEnabled(c.Hint);
    NNextPhoto->setEnabled(c.NextPhoto);
    NPrevPhoto->setEnabled(c.PrevPhoto);
    NStartOver->setEnabled(c.StartOver);
}

void TMainForm::NUndoClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputUndo());
}

void TMainForm::NRedoClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputRedo());
}

void TMainForm::NHintClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputHint());
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        // Back from a dialog, the rules viewer or another window: the keyboard is the
        // board's or the catalogue's, never the menu bar's.
        if (!focusWidget() || focusWidget() == MainMenu1)
            centralWidget()->setFocus(Qt::ActiveWindowFocusReason);
        return handled;
    }
    // Keys nothing else took, before Tab moves the focus (nothing here takes it): the board's
    // during play, the catalogue's while it is shown.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F10 opens the menu bar's first menu, as Alt lends it the keyboard; the designed
        // captions have no Alt letters.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier &&
            !MainMenu1->actions().isEmpty()) {
            MainMenu1->setActiveAction(MainMenu1->actions().first());
            event->accept();
            return true;
        }
        bool taken = false;
        TApplication::Guarded([&] {
            if (Course.Phase() == TPhase::Playing)
                taken = AreaImage->Key(*key);
            else if (Course.Phase() == TPhase::Catalogue &&
                     !(key->modifiers() &
                       (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                taken = IntroBox->Key(key->key());
        });
        if (taken) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}
