// SPDX-License-Identifier: GPL-3.0-or-later
// Screen images of set pictures
#pragma once

#include <QImage>

class TJPEGImage;

// The screen image of a picture: the part of it that can be seen, decoded afresh. A picture
// that cannot be decoded gives a null image; so does a null picture. Safe on any thread.
QImage ScreenImage(const TJPEGImage* picture);
