// SPDX-License-Identifier: GPL-3.0-or-later
// The classic palette and font that every form gets, and the window icon
#include "boardview/Look.h"

#include "boardview/IconDrawing.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QWidget>

#include <cmath>

// Builds the fixed colours, font and icon of the forms, independent of the desktop's theme.
// ApplyClassicLook puts the palette and font on one widget, while GameIcon stands apart and is for
// the caller to set. Everything is built anew on each call, with nothing cached.
QPalette ClassicPalette() {
    QPalette palette(ClBtnFace);
    // All three groups get the same colours, so a form looks alike with and without focus; only
    // the text differs, grey when disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, ClBtnFace);
        palette.setColor(group, QPalette::Button, ClBtnFace);
        palette.setColor(group, QPalette::Light, ClBtnHighlight);
        palette.setColor(group, QPalette::Midlight, ClBtnFace);
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, ClBtnShadow);
        palette.setColor(group, QPalette::Shadow, Cl3DDkShadow);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Highlight, QColor(10, 36, 106));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        const QColor text = group == QPalette::Disabled ? ClBtnShadow : QColor(Qt::black);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

namespace {

double FScale = 1.0;
bool FHighContrast = false;

} // namespace

double LookScale() {
    return FScale;
}

void SetLookScale(double scale) {
    FScale = scale > 0 ? scale : 1.0;
    // The scroll bars' thickness comes from the style, which follows the zoom: the scroll
    // areas lay them out anew.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (qobject_cast<QScrollBar*>(widget))
            widget->updateGeometry();
    for (QWidget* widget : widgets)
        if (qobject_cast<QAbstractScrollArea*>(widget)) {
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(widget, &change);
        }
}

namespace {

// The base style with the parts it sizes by itself (scroll bars, check marks) at the zoom,
// as every other part of a form is.
class TZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return Scaled(base);
        default:
            return base;
        }
    }
};

} // namespace

QStyle* ZoomedStyle(QStyle* base) {
    return new TZoomedStyle(base);
}

int Scaled(int designed) {
    return static_cast<int>(std::lround(designed * FScale));
}

QRect Scaled(const QRect& designed) {
    // By the edges, so that neighbours stay neighbours.
    const int left = Scaled(designed.left());
    const int top = Scaled(designed.top());
    return QRect(left, top, Scaled(designed.left() + designed.width()) - left,
                 Scaled(designed.top() + designed.height()) - top);
}

bool HighContrast() {
    return FHighContrast;
}

void SetHighContrast(bool on) {
    FHighContrast = on;
}

namespace {

// Forms that have the classic look, for a change of language.
const char* const ClassicLookProperty = "tessarinClassicLook";

QString ScriptFamily(QLocale::Language language) {
    switch (language) {
    case QLocale::Chinese:
        return QStringLiteral(TESSARIN_CHINESE_FONT);
    case QLocale::Japanese:
        return QStringLiteral(TESSARIN_JAPANESE_FONT);
    default:
        return {};
    }
}

} // namespace

QFont ScriptFont(QFont base) {
    const QString family = ScriptFamily(QLocale().language());
    if (family.isEmpty())
        return base;
    base.setFamilies({family, base.family()});
    return base;
}

QFont ClassicFont() {
    // The look's own font where the system has it ("MS Sans Serif" on Windows).
    QFont font(QStringLiteral(TESSARIN_CLASSIC_FONT));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(11));
    if (!ScriptFamily(QLocale().language()).isEmpty()) {
        // Its characters need a pixel more than Latin or Cyrillic to stay legible.
        font = ScriptFont(font);
        font.setPixelSize(Scaled(12));
    }
    return font;
}

void ApplyClassicLook(QWidget* form) {
    form->setPalette(ClassicPalette());
    form->setFont(ClassicFont());
    form->setAutoFillBackground(true);
    form->setProperty(ClassicLookProperty, true);
}

void FollowClassicFont(QWidget* widget) {
    widget->setFont(ClassicFont());
    widget->setProperty(ClassicLookProperty, true);
}

void ApplyClassicFont() {
    const QFont font = ClassicFont();
    QApplication::setFont(font);
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->property(ClassicLookProperty).toBool())
            widget->setFont(font);
}

QIcon GameIcon() {
    QIcon icon;
    // Each size is drawn from the outline instead of scaled from another picture.
    for (const int size : IconDrawing::Sizes)
        icon.addPixmap(QPixmap::fromImage(IconDrawing::Paint(size)));
    return icon;
}
