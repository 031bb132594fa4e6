#pragma once

#include <QFont>
#include <QIcon>

class QLabel;

namespace kestrova {

// The window's own icon, at 16, 32, 48, 64 and 128 pixels.
QIcon WindowIcon();

// 宋体 10.5 pt, or an installed CJK serif or sans font where it is absent,
// so that Chinese never shows as boxes.
QFont WindowFont();

// The banner: the program title in blue (a lighter blue on a dark palette),
// 幼圆 14.25 pt or its stand-in.
void StyleBanner(QLabel* banner);

// Reads the image that the Fusion style draws group-box frames from ahead,
// with the PNG reader named, into the pixmap cache where the style will
// find it. Call once after the QApplication exists.
void PreloadFrameImage();

}  // namespace kestrova
