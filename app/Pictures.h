// SPDX-License-Identifier: GPL-3.0-or-later
// Screen images of set pictures, decoded on first use and kept
#pragma once

#include <QImage>

class TGraphic;

// The screen image of a picture: the part of it that can be seen, decoded the first time it is
// asked for and kept as the picture's only decoded copy.
// Pictures stay alive for the whole run, so the cache is keyed by address. A picture that
// cannot be decoded gives a null image; so does a null picture. Safe on any thread for
// pictures that no other thread is decoding at the same time.
const QImage& ImageOf(const TGraphic* picture);

// Drops every cached image; call it whenever the kept pictures are released.
void ForgetPictures();
