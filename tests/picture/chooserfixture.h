#pragma once

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// The program folder the chooser reads its masks from, as shipped.
const QString kShippedProgram = QStringLiteral(ZK_SHIPPED_PROGRAM "/");

constexpr QRgb kMaskColour = 0xFFA0A4A8;   // circle.bmp outside the circle: a neutral grey
constexpr QRgb kCanvasColour = 0xFFFEFEFE; // onlyColor.bmp
constexpr QRgb kTurkis = 0xFF008080;

// A throw-away program folder with the shipped mask files, or without some.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withCircle = true, bool withOnlyColor = true) {
        if (withCircle)
            QFile::copy(kShippedProgram + "circle.bmp", path() + "circle.bmp");
        if (withOnlyColor)
            QFile::copy(kShippedProgram + "onlyColor.bmp", path() + "onlyColor.bmp");
    }
    QString path() const { return dir_.path() + "/"; }

private:
    QTemporaryDir dir_;
};
