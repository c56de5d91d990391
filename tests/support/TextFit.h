// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a window's texts in any language: Alt letters that clash, and text without room
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace TextFit {

// The Alt letter of a text, upper-cased: the character after a lone '&'; none without one.
inline QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

// The texts of one group that share an Alt letter, one line per letter ("F: &File, &Photos").
// In Chinese and Japanese the letter is a Latin one in brackets after the text, "文件(&F)".
inline QStringList Clashes(const QString& group, const QStringList& texts, bool bracketed) {
    static const QRegularExpression bracketForm(QStringLiteral("\\(&[A-Za-z0-9]\\)"));
    QMap<QChar, QStringList> byLetter;
    QStringList problems;
    for (const QString& text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull())
            continue;
        byLetter[letter] << text;
        if (bracketed && !text.contains(bracketForm))
            problems
                << QStringLiteral("%1: \"%2\" is not of the form \"Text(&X)\"").arg(group, text);
    }
    for (auto it = byLetter.begin(); it != byLetter.end(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("%1: Alt+%2 is %3")
                            .arg(group, it.key(), it.value().join(QStringLiteral(", ")));
    return problems;
}

inline QStringList MenuClashes(QMenu* menu, bool bracketed) {
    QStringList texts;
    QStringList problems;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            problems << MenuClashes(action->menu(), bracketed);
    }
    return problems + Clashes(menu->title(), texts, bracketed);
}

// Every clash of a window: its menu bar's menus, its tabs and its buttons together (all of
// them answer Alt and a letter), and the items of each menu among themselves.
inline QStringList MnemonicClashes(QWidget* window, bool bracketed) {
    QStringList texts;
    QStringList problems;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* top : main->menuBar()->actions()) {
            texts << top->text();
            if (top->menu())
                problems << MenuClashes(top->menu(), bracketed);
        }
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A tool bar's button shows its action's text without the letter.
        if (!qobject_cast<QToolButton*>(button))
            texts << button->text();
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        texts << box->title();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return problems + Clashes(window->windowTitle(), texts, bracketed);
}

inline QString Plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

inline QString Problem(const QWidget* widget, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(widget->metaObject()->className(), text)
        .arg(needed)
        .arg(room);
}

// The widgets shown in a window whose text needs more room than they have: labels (wrapped
// ones in height), buttons, tabs, group box titles, table headings and tool bar buttons; and
// tooltips wider than the smallest screen the programs are made for (1024 pixels; Qt does not
// wrap a plain tooltip).
inline QStringList ClippedTexts(QWidget* window) {
    QStringList problems;
    const int screenWidth = 1024;
    const auto shown = [window](QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString tip = widget->toolTip();
        if (!tip.isEmpty() && !Qt::mightBeRichText(tip)) {
            const QFontMetrics metrics(QToolTip::font());
            for (const QString& line : tip.split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > screenWidth)
                    problems << Problem(widget, line, metrics.horizontalAdvance(line), screenWidth);
        }
        if (!shown(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    problems << Problem(label, label->text(), needed, label->height());
            } else if (label->sizeHint().width() > label->width()) {
                problems << Problem(label, label->text(), label->sizeHint().width(), room.width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                problems << Problem(button, button->text(), button->sizeHint().width(),
                                    button->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = Plain(tabs->tabText(i));
                const int needed = tabs->fontMetrics().horizontalAdvance(text);
                if (needed > tabs->tabRect(i).width())
                    problems << Problem(tabs, text, needed, tabs->tabRect(i).width());
            }
            if (tabs->sizeHint().width() > tabs->width())
                problems << Problem(tabs, QStringLiteral("(all tabs)"), tabs->sizeHint().width(),
                                    tabs->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            const int needed = box->fontMetrics().horizontalAdvance(Plain(box->title()));
            if (needed > box->width())
                problems << Problem(box, box->title(), needed, box->width());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            auto* table = qobject_cast<QTableWidget*>(header->parentWidget());
            if (!table || header->orientation() != Qt::Horizontal)
                continue;
            for (int i = 0; i < header->count(); ++i) {
                const QTableWidgetItem* item = table->horizontalHeaderItem(i);
                if (!item || header->isSectionHidden(i))
                    continue;
                const int needed = header->fontMetrics().horizontalAdvance(item->text()) +
                                   2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
                if (needed > header->sectionSize(i))
                    problems << Problem(header, item->text(), needed, header->sectionSize(i));
            }
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // No menu needs the bar's overflow button, and no menu is wider than the screen.
        if (main->menuBar()->sizeHint().width() > main->width())
            problems << Problem(main->menuBar(), QStringLiteral("(the menu bar)"),
                                main->menuBar()->sizeHint().width(), main->width());
        for (QAction* top : main->menuBar()->actions())
            if (top->menu() && top->menu()->sizeHint().width() > screenWidth)
                problems << Problem(top->menu(), top->text(), top->menu()->sizeHint().width(),
                                    screenWidth);
    }
    return problems;
}

} // namespace TextFit
