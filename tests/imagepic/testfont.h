#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

// The fixed font of the text tests: DejaVu Sans Mono from fonts-dejavu-core,
// loaded from its file so that no other font of the machine takes part. At
// 14 pixels with full hinting every character is 8 pixels wide and a line
// 16 pixels high, and widths add up exactly.
constexpr int kW = 8, kH = 16;

inline QFont testFont(int pixelSize = 14) {
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(ZK_TEST_FONT));
    QFont f(QFontDatabase::applicationFontFamilies(id).value(0, QStringLiteral("missing")));
    f.setPixelSize(pixelSize);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

inline bool testFontLoaded() {
    testFont();
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono"));
}
