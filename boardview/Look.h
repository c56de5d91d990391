// SPDX-License-Identifier: GPL-3.0-or-later
// The classic look the forms were designed with: colours, font and icon
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QRect>

class QStyle;
class QWidget;

// The classic desktop look the forms were designed with.
inline const QColor ClBtnFace(212, 208, 200);
inline const QColor ClBtnShadow(128, 128, 128);
inline const QColor ClBtnHighlight(255, 255, 255);
inline const QColor Cl3DDkShadow(64, 64, 64);
inline const QColor ClRed(255, 0, 0);

QPalette ClassicPalette();

// The zoom every form and the board are drawn at: 1 is the designed size. Forms read it when
// they are built or scaled; the font follows it through ApplyClassicFont.
double LookScale();
void SetLookScale(double scale);
// The application's style: base (which it takes over) with its scroll bars and check marks at
// the zoom; at 1 it is base itself.
QStyle* ZoomedStyle(QStyle* base);
// Designed pixels at the zoom, rounded; a rectangle by its edges.
int Scaled(int designed);
QRect Scaled(const QRect& designed);
// The high-contrast look: a strong grid and figure edges on the board.
bool HighContrast();
void SetHighContrast(bool on);

// A small sans-serif face with Cyrillic glyphs, 11 pixels high; in Chinese and Japanese the
// system's face for that script, 12 pixels high (see ScriptFont); both times the zoom.
QFont ClassicFont();
// The font for the default locale's script: base itself, or for Chinese and Japanese the
// script's own face first (named outright, so that no fallback search runs and Japanese
// gets its own glyph forms), with base's family behind it.
QFont ScriptFont(QFont base);
// The application's font and every classic form's made anew for the language now installed.
void ApplyClassicFont();
// The window icon: the drawing the desktop entry's icons are made of, at every size.
QIcon GameIcon();
// Gives a form its designed colour and font.
void ApplyClassicLook(QWidget* form);
// A widget that takes the classic font and keeps it through changes of language and zoom
// (a popup menu, which does not inherit its window's font).
void FollowClassicFont(QWidget* widget);
