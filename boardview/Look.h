// SPDX-License-Identifier: GPL-3.0-or-later
// The classic look the forms were designed with: colours, font and icon
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>

class QWidget;

// The classic desktop look the forms were designed with.
inline const QColor ClBtnFace(212, 208, 200);
inline const QColor ClBtnShadow(128, 128, 128);
inline const QColor ClBtnHighlight(255, 255, 255);
inline const QColor Cl3DDkShadow(64, 64, 64);
inline const QColor ClRed(255, 0, 0);

QPalette ClassicPalette();
// A small sans-serif face with Cyrillic glyphs, 11 pixels high.
QFont ClassicFont();
// The window icon: the drawing the desktop entry's icons are made of, at every size.
QIcon GameIcon();
// Gives a form its designed colour and font.
void ApplyClassicLook(QWidget* form);
