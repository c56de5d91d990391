// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's levels tab: one level per photo, and the number of pieces of each
#pragma once

#include <QWidget>

class QAction;
class QTableWidget;
class TSetDocument;

// The table of levels: what winning each earns and its number of pieces, which the author
// sets or leaves to the default (the given command puts every default back).
class TLevelsTab : public QWidget {
    Q_OBJECT

public:
    TLevelsTab(TSetDocument* document, QAction* resetCounts, QWidget* parent = nullptr);

    QTableWidget* Table() const { return FTable; }

private:
    void Refresh();
    void RefreshCounts();

    TSetDocument* FDocument;
    QTableWidget* FTable;
};
