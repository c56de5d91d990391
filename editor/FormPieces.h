// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the workshop's window share: framed previews and the words for a refused
// picture.
#pragma once

#include "setfile/PhotoFit.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;

// Why a picture was refused, in words for the author.
QString RefusalText(const PhotoFit::EPhotoError& e);
// The crop of a preview for a frame given in source pixels, at the size.
QPixmap FramedPreview(const QImage& preview, QSize sourceSize, QRect frame, QSize size);
// A boxed label of the size, for a preview.
QLabel* FramedLabel(QSize size);
// How many times a frame is enlarged to become a picture of the size (the smaller of the two
// sides' factors), or 0 when it is not enlarged.
double Enlargement(QRect frame, QSize size);
// The factor as the author reads it: "×2,25".
QString FactorText(double factor);
// Why a level usually deals one piece more than it asks for (the trial and the levels tab).
QString CutNote();
