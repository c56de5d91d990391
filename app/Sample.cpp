#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>

void TMainForm::NSampleClick(QObject*) {
    // The board's enabled state tells the two states apart, never the caption.
    if (AreaImage->isEnabled()) {
        AreaImageMouseUp(nullptr, mbLeft, 0, 0);
        DrawBoard(SampleFigures);
        AreaImage->setEnabled(false);
        NSample->setText(tr("Спрятать образец"));
    } else {
        AreaImage->setEnabled(true);
        DrawBoard(BoardFigures);
        NSample->setText(tr("Показать образец"));
    }
}
