/*
 * Builds the game's uniform appearance: a palette and a font, which ApplyClassicLook puts on a
 * widget together, and an icon composed from the chip tiles. The functions keep no state and make
 * their result anew on each call. GameIcon wraps the picture of GameIconImage in a pixmap, so it
 * needs the running GUI application that QPixmap requires.
 */
#include "app/Look.h"

#include "app/ChipTiles.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QPalette ClassicPalette() {
    QPalette palette(ClBtnFace);
    // Setting all three groups alike keeps an inactive window looking like an active one; only the
    // text colours differ, for disabled controls.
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

QFont ClassicFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void ApplyClassicLook(QWidget* form) {
    form->setPalette(ClassicPalette());
    form->setFont(ClassicFont());
    // Without this a child widget would not fill its background with the palette's window colour.
    form->setAutoFillBackground(true);
}

QImage GameIconImage() {
    // An L of three cells, each tile chosen by its neighbours as on the board.
    constexpr int tile = ChipTiles::TileSize;
    QImage strip = ChipTiles::Paint(2);
    strip.setDevicePixelRatio(1); // copied pixel for pixel
    // Room for two by two cells of 2 * tile pixels each. The cell at (1, 1) lands at (2 * tile, 2
    // * tile); the top right quarter gets no tile and stays transparent.
    QImage picture(2 * tile * 2, 2 * tile * 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const struct { int X, Y, Tile; } cells[] = {{0, 0, 2}, {0, 1, 12}, {1, 1, 1}};
    for (const auto& c : cells)
        painter.drawImage(QPoint(c.X * tile * 2, c.Y * tile * 2), strip,
                          QRect(c.Tile * tile * 2, 0, tile * 2, tile * 2));
    painter.end();
    return picture;
}

QIcon GameIcon() {
    return QIcon(QPixmap::fromImage(GameIconImage()));
}
