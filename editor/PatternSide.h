// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's pattern side: the board the author paints, its buttons and its word on the pattern
#pragma once

#include <QGroupBox>
#include <QList>

class QAction;
class QLabel;
class TPatternBoard;
class TSetDocument;

// The pattern board with the buttons of the given commands below it and a line saying how
// many cells the pattern has and whether they hang together.
class TPatternSide : public QGroupBox {
    Q_OBJECT

public:
    TPatternSide(TSetDocument* document, const QList<QAction*>& commands,
                 QWidget* parent = nullptr);

    TPatternBoard* Board() const { return FBoard; }
    QLabel* Info() const { return FInfo; }

private:
    void Refresh();

    TSetDocument* FDocument;
    TPatternBoard* FBoard;
    QLabel* FInfo;
};
