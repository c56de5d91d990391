#pragma once

#include <QImage>

class TGraphic;

// The screen image of a picture, converted from its RGB pixels the first time it is asked for.
// Pictures stay alive for the whole run, so the cache is keyed by address. A picture that
// cannot be decoded gives a null image; so does a null picture. Safe on any thread for
// pictures that no other thread is decoding at the same time.
const QImage& ImageOf(const TGraphic* picture);

// Drops every cached image; call it whenever the kept pictures are released.
void ForgetPictures();
