// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible board and its figures, the thumbnails as buttons, and the news of each step
#include "app/BoardAccess.h"

#include "app/Controls.h"
#include "boardview/BoardDrawing.h"
#include "boardview/PlayBoard.h"
#include "game/GameBoard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <vector>

namespace {

// What the board last told, and the figures as they were then; a child of the board.
class TBoardNews : public QObject {
public:
    // The board owns this object as its QObject parent, so the two go together. The object name is
    // the key by which NewsOf and News find it again; a change here must be made in both.
    explicit TBoardNews(TPlayBoard* board) : QObject(board) {
        setObjectName(QStringLiteral("BoardNews"));
    }
    // The figures' interfaces are registered with Qt under ids rather than tied to a QObject, so
    // they have to be taken out of its registry by hand.
    ~TBoardNews() override {
        for (const QAccessible::Id id : Children)
            QAccessible::deleteAccessibleInterface(id);
    }
    // The last sentence told; a step with nothing to tell leaves it as it was.
    QString Text;
    // Indexed as the board's figures; Tell compares it with the present facts to find what a step
    // did.
    std::vector<TFigureFacts> Last;
    // The held figure as it was picked up, to tell a drop that went back there.
    TFigureFacts Picked;
    // Entry i is the id of figure i's interface. The list grows and is not cut back, so after a
    // level with more figures it can be longer than the board's present count.
    std::vector<QAccessible::Id> Children;
};

// Makes the record on first use. The cast is needed because the accessible interfaces ask through
// const methods, while a QObject parent must be non-const.
TBoardNews* NewsOf(const TPlayBoard* board) {
    auto* news =
        board->findChild<TBoardNews*>(QStringLiteral("BoardNews"), Qt::FindDirectChildrenOnly);
    return news ? news : new TBoardNews(const_cast<TPlayBoard*>(board));
}

// Empty while the board shows no play, which matches the child count of zero given then.
std::vector<TFigureFacts> FactsOf(const TPlayBoard* board) {
    if (!board->ShowsPlay())
        return {};
    return FigureFacts::All(board->Rules());
}

// One figure of the board in play.
class TFigureAccessible : public QAccessibleInterface {
public:
    // Keeps the index and no facts: each question is answered from the rules as they stand at that
    // moment.
    TFigureAccessible(TPlayBoard* board, int index) : FBoard(board), FIndex(index) {}

    // Turns false once the board is destroyed, which clears the QPointer, or while the level has
    // too few figures. With 5 figures, the interface for index 6 is invalid, and it serves again
    // when a later level has 7 or more.
    bool isValid() const override { return FBoard && FIndex < Count(); }
    // A figure is not a QObject, which is why its interface is registered by id in
    // TBoardAccessible::child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBoard ? FBoard->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return FBoard ? QAccessible::queryAccessibleInterface(FBoard) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const std::vector<TFigureFacts> facts = FigureFacts::All(FBoard->Rules());
        const TFigureFacts& f = facts[static_cast<std::size_t>(FIndex)];
        switch (t) {
        case QAccessible::Name:
            return TBoardAccess::FigureName(FIndex, f);
        case QAccessible::Description: {
            QStringList rows;
            for (const std::string& row : f.Rows)
                rows << QString::fromStdString(row);
            return rows.join(QLatin1Char('\n'));
        }
        default:
            return {};
        }
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        // Intersected with the board's area, so that a figure reaching over the edge reports just
        // the part on the board. The result then goes from board pixels to widget pixels to the
        // screen coordinates that accessibility works in.
        const QRect board = BoardDrawing::FigureRect(FBoard->Rules().BoardFigures.Items(FIndex)) &
                            BoardDrawing::BoardArea;
        const QRect shown = FBoard->ToWidget(board);
        return QRect(FBoard->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        if (isValid()) {
            const TGameBoard& rules = FBoard->Rules();
            // A held figure counts as selected too, even when the rules' Selected is another
            // index.
            s.selected = rules.Selected == FIndex || rules.LookOf(FIndex) == TFigureLook::Held;
            s.pressed = rules.LookOf(FIndex) == TFigureLook::Held;
        } else {
            s.invalid = true;
        }
        return s;
    }

private:
    // Both tests come before the rules are read, so a destroyed board or one without play counts
    // as zero figures.
    int Count() const {
        return FBoard && FBoard->ShowsPlay() ? FBoard->Rules().BoardFigures.Count() : 0;
    }
    QPointer<TPlayBoard> FBoard;
    int FIndex;
};

// The board: a list of its figures, its description the news.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TPlayBoard* board)
        : QAccessibleWidget(board, QAccessible::List), FBoard(board) {}

    // Taken from the level in play, not from the list of interfaces made so far.
    int childCount() const override {
        return FBoard->ShowsPlay() ? FBoard->Rules().BoardFigures.Count() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        TBoardNews* news = NewsOf(FBoard);
        // Fills the list without gaps, so that position and figure index stay equal: asking for
        // child 2 first makes 0, 1 and 2. Later questions get the same interface back, so a reader
        // can hold on to it.
        while (news->Children.size() <= static_cast<std::size_t>(index))
            news->Children.push_back(QAccessible::registerAccessibleInterface(
                new TFigureAccessible(FBoard, int(news->Children.size()))));
        return QAccessible::accessibleInterface(news->Children[static_cast<std::size_t>(index)]);
    }
    // An interface left from a level with more figures is still found in the list, but answers -1
    // because its index is past the present count.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const TBoardNews* news = NewsOf(FBoard);
        for (std::size_t i = 0; i < news->Children.size(); ++i)
            if (QAccessible::accessibleInterface(news->Children[i]) == child)
                return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    // A name set on the widget goes before the built-in one. The description is the stored news,
    // which is what a reader fetches after the event Tell sends.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return FBoard->accessibleName().isEmpty() ? TBoardAccess::BoardName()
                                                      : FBoard->accessibleName();
        if (t == QAccessible::Description)
            return TBoardAccess::News(FBoard);
        return QAccessibleWidget::text(t);
    }

private:
    TPlayBoard* FBoard;
};

// A thumbnail or the photo; the thumbnail under the keyboard's frame counts as focused.
class TImageAccessible : public QAccessibleWidget {
public:
    TImageAccessible(TImage* image, QAccessible::Role role)
        : QAccessibleWidget(image, role), FImage(image) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Button) {
            // The frame is drawn by the catalogue and is not Qt's focus, so the focus state is set
            // from it here.
            s.focusable = true;
            s.focused = FImage->Framed();
        }
        return s;
    }

private:
    TImage* FImage;
};

// The class name is ignored, as the casts also accept derived classes. Null for other objects lets
// Qt go on to its own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TPlayBoard*>(object))
        return new TBoardAccessible(board);
    if (auto* image = qobject_cast<TImage*>(object)) {
        // A thumbnail is chosen as a button is pressed; the photo is a picture.
        const bool thumbnail = image->objectName().contains(QLatin1String("Thumbnail"));
        // The catalogue's names for shipped and player sets, such as Thumbnail1000 and
        // PlayerThumbnail0, both contain the word and so become buttons.
        return new TImageAccessible(image, thumbnail ? QAccessible::Button : QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void TBoardAccess::Install() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(&Factory);
    installed = true;
}

// Both texts go in with one arg call, so a percent sign and digit inside the label, say from a
// player's file name, is not taken for a place marker.
QString TBoardAccess::Labelled(const QString& label, const QString& text) {
    //: A label and what it says, as in "Piece 3: 4 cells, ..." (French puts a no-break space
    //: before the colon).
    return tr("%1: %2").arg(label, text);
}

QString TBoardAccess::BoardName() {
    return tr("Доска");
}

// Corners count from 0: X 0 and Y 4 give column 1, row 5.
QString TBoardAccess::PlaceWords(const HPos& corner) {
    //: The place of a piece: its bounding box's top-left cell, counted from 1.
    return tr("столбец %1, строка %2").arg(corner.X + 1).arg(corner.Y + 1);
}

// Values other than 1 to 3, 0 among them, read as not turned.
QString TBoardAccess::TurnWords(std::int32_t turn) {
    switch (turn) {
    case 1:
        return tr("повёрнута один раз");
    case 2:
        return tr("повёрнута дважды");
    case 3:
        return tr("повёрнута трижды");
    default:
        return tr("не повёрнута");
    }
}

// Joins size, place, turn and whether it lies in its place, in that order. Held and selected are
// not both said: held wins. Index 2 is spoken as piece 3.
QString TBoardAccess::FigureName(std::int32_t index, const TFigureFacts& facts) {
    QStringList rest;
    rest << tr("%n клеток", nullptr, facts.Cells) << PlaceWords(facts.Corner)
         << TurnWords(facts.Turn) << (facts.InPlace ? tr("на своём месте") : tr("не на месте"));
    if (facts.Held)
        rest << tr("взята");
    else if (facts.Selected)
        rest << tr("выбрана");
    //: A piece on the board by its number, counted from 1.
    return Labelled(tr("Часть %1").arg(index + 1), rest.join(QStringLiteral(", ")));
}

QString TBoardAccess::HintWords(const THintFacts& hint) {
    //: The hint: the piece to move, then its place and its turn there.
    return tr("Подсказка: часть %1 — %2, %3")
        .arg(hint.Piece + 1)
        .arg(PlaceWords(hint.Corner), TurnWords(hint.Turn));
}

// Looks without making the record, unlike NewsOf, so asking for the news leaves the board
// unchanged.
QString TBoardAccess::News(const TPlayBoard* board) {
    const auto* news =
        board->findChild<TBoardNews*>(QStringLiteral("BoardNews"), Qt::FindDirectChildrenOnly);
    return news ? news->Text : QString();
}

// Picks one sentence for the step. A win goes before a refusal, a refusal before a hint, and
// without these the figures are compared with those of the last telling. The sentence is stored,
// then announced.
void TBoardAccess::Tell(TPlayBoard* board, const TBoardChange& change) {
    if (!QAccessible::isActive() && !AlwaysTell)
        return;
    TBoardNews* news = NewsOf(board);
    const std::vector<TFigureFacts> now = FactsOf(board);
    const TGameBoard& rules = board->Rules();
    QString text;
    std::int32_t figure = -1;
    // The figure stays -1 here and for a hint, so the board's news is announced without a figure's
    // name event.
    if (change.Won) {
        text = tr("Уровень пройден");
    } else if (change.MarksSet & RefusedMark) {
        figure = rules.Refused().Figure;
        if (figure >= 0 && figure < std::int32_t(now.size()))
            text = Labelled(tr("Не помещается, возвращена"),
                            FigureName(figure, now[std::size_t(figure)]));
    } else if (change.MarksSet & HintMark) {
        text = HintWords(FigureFacts::Hint(rules));
    } else {
        // A level dealt since: its figures as they lie, nothing held or selected before.
        if (news->Last.size() != now.size()) {
            // Clearing held and selected in the copy lets the first step still be told: a figure
            // picked up in it differs from the copy by being held. Its place and turn are equal,
            // so they give no news.
            news->Last = now;
            for (TFigureFacts& f : news->Last)
                f.Held = f.Selected = false;
        }
        // Stops at the first figure with something to tell, so a step gives one sentence. A figure
        // that merely lost its selection gives none, and one that changed both turn and corner is
        // told as turned.
        for (std::size_t i = 0; i < now.size() && text.isEmpty(); ++i) {
            const TFigureFacts& was = news->Last[i];
            const TFigureFacts& is = now[i];
            QString what;
            if (!was.Held && is.Held) {
                what = tr("Взята");
                news->Picked = is;
            } else if (was.Held && !is.Held) {
                // Picked up at column 2, dragged to 5 and let go where it does not fit, a figure
                // is at 2 again while the last telling had it at 5: it went back. Without a move
                // or turn in between, the last condition fails and it counts as put down.
                const bool back = is.Corner == news->Picked.Corner &&
                                  is.Turn == news->Picked.Turn &&
                                  (was.Corner != is.Corner || was.Turn != is.Turn);
                // Going back is tested before being in place, so a figure returned to its own
                // right place is not announced as newly set there.
                what = back         ? tr("Не помещается, возвращена")
                       : is.InPlace ? tr("Встала на место")
                                    : tr("Положена");
            } else if (was.Turn != is.Turn)
                what = tr("Повёрнута");
            else if (was.Corner != is.Corner)
                what = tr("Передвинута");
            else if (!was.Selected && is.Selected)
                what = tr("Выбрана");
            if (!what.isEmpty()) {
                figure = std::int32_t(i);
                text = Labelled(what, FigureName(figure, is));
            }
        }
    }
    // Kept up to date even when the step had no news or was told as a win, refusal or hint, so
    // that the next comparison starts from the present board.
    news->Last = now;
    if (text.isEmpty())
        return;
    // Must be stored before the event goes out, since a reader answering it asks for the
    // description and gets this text.
    news->Text = text;
    QAccessibleEvent described(board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (QAccessibleInterface* board_ = QAccessible::queryAccessibleInterface(board);
        board_ && figure >= 0 && figure < board_->childCount())
        if (QAccessibleInterface* child = board_->child(figure)) {
            // A figure's name holds its place, turn and state, so the reader is told to read it
            // anew. This is sent for the figure in the news alone.
            QAccessibleEvent renamed(child, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
}
