#pragma once

#include <QRgb>
#include <QtGlobal>

// Colours in every interface of the paint component are 32-bit $00BBGGRR
// values: red in the low byte, then green, then blue. Only the pixel loops
// convert to and from Qt's 0xAARRGGBB.
using TColor = quint32;

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
// What reading a pixel outside a bitmap gives: no colour a pixel can have.
constexpr TColor kInvalidColor = 0xFFFFFFFF;

constexpr QRgb toQRgb(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr TColor fromQRgb(QRgb p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

constexpr TColor rgbColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
