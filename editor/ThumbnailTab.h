// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's thumbnail tab: which picture the catalogue shows, and its square crop
#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class TCropView;
class TSetDocument;

// The choice of the thumbnail's picture (a photo of the set, or the picture of the given
// command), its square frame, and the thumbnail as the catalogue will show it.
class TThumbnailTab : public QWidget {
    Q_OBJECT

public:
    TThumbnailTab(TSetDocument* document, QAction* ownPicture, QWidget* parent = nullptr);
    ~TThumbnailTab() override;

private:
    void Refresh();

    TSetDocument* FDocument;
    QComboBox* FSource;
    TCropView* FCrop;
    QLabel* FResult;
    QLabel* FInfo;
};
