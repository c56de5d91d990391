// SPDX-License-Identifier: GPL-3.0-or-later
// The board on the window and play beyond the drag: the figures drawn, the mouse handed to
// the board's rules, the sample, the commands the flow allows, undo, redo, the hint, the keyboard
#include "app/Application.h"
#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>

// The window draws through its own operations and hands the pointer's pixel to the board,
// which turns it into a cell for the rules and shows what they changed.

void TMainForm::DrawBoard(const POrderList<HFigura>& figures) {
    AreaImage->Draw(figures);
}

void TMainForm::DrawFigure(const HFigura& figure) {
    AreaImage->PaintFigure(figure);
}

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    AreaImage->Press(button, QPoint(x, y));
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    AreaImage->Move(QPoint(x, y));
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    AreaImage->Release(button);
}

void TMainForm::NSampleClick(QObject*) {
    // The phase tells the two states apart, never the caption.
    if (Course.Phase() == TPhase::Playing) {
        // A figure held from the keyboard is dropped the same way as one held by the mouse.
        if (HeldByKeys())
            AreaImage->Show(InputKey(TBoardKey::PickOrDrop));
        AreaImageMouseUp(nullptr, TMouseButton::mbLeft, 0, 0);
        AreaImage->EndRefusedMark();
        AreaImage->EndHintMark();
        // The drop may have won the level and dealt the next: its sample is shown.
        if (Course.ShowSample())
            ShowCourse(SampleFigures);
    } else if (Course.HideSample()) {
        ShowCourse(BoardFigures);
    }
}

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
