// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's photos tab: the set's photos in order, and the crop frame of the one chosen
#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class TCropView;
class TSetDocument;

// The list of the set's photos with the buttons of the given commands, and the chosen photo
// in its crop frame, described, and as it will enter the set.
class TPhotosTab : public QWidget {
    Q_OBJECT

public:
    TPhotosTab(TSetDocument* document, const QList<QAction*>& commands, QWidget* parent = nullptr);
    ~TPhotosTab() override;

    // The photo chosen in the list, -1 for none.
    int CurrentPhoto() const;
    void SelectPhoto(int index);
    void RemovePhoto();
    // Moves the chosen photo the step up or down the list.
    void MovePhoto(int step);

    QListWidget* List() const { return FList; }
    TCropView* Crop() const { return FCrop; }
    // How many list icons have been drawn so far: only those scrolled into view are.
    int IconsMade() const { return FIconsMade; }

signals:
    // Another photo is chosen, or none.
    void CurrentChanged();
    void Refused(const QString& text);

private:
    void Refresh();
    void ShowCurrent();
    // The list's line for a photo: its number, name and any enlargement.
    void DescribeItem(int index);
    // The icon of the photo's line, its frame drawn small.
    void MakeIcon(int index);
    // The icons of the lines in view that have none yet.
    void MakeIconsInView();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TSetDocument* FDocument;
    QListWidget* FList;
    TCropView* FCrop;
    QLabel* FInfo;
    QLabel* FResult;
    // What a line shows until its icon is drawn: a blank of the icon's size, so that no line
    // changes its height when the icon comes.
    QIcon FBlank;
    int FIconsMade = 0;
};
