// SPDX-License-Identifier: GPL-3.0-or-later
// Showing and hiding the sample, the assembled pattern, in place of the board
#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>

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
