// The paint component's picture operations on the loaded photo, each against
// a plain copy of the same bytes (the least any whole-picture operation costs).
//
//   paint_bench [--runs N] PHOTO.jpg
//
// The rows of the operations themselves (the chooser's road: LoadBitmap,
// SelectAlt and CutToFocus, ScaleWidth, TransKopierBitmap, saving the BMP;
// Drej, Spejlvend and CutToFocus) join `rows` below as the component offers
// them.

#include "benchrunner.h"
#include "imagepic/codecs/picturecodecs.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 7;
    QString photo;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else
            photo = args[i];
    }
    QImage picture;
    if (photo.isEmpty() || !picturecodecs::readJpeg(photo, picture)) {
        std::fprintf(stderr, "usage: paint_bench [--runs N] PHOTO.jpg\n");
        return 2;
    }
    QByteArray copy(picture.sizeInBytes(), '\0');
    const auto plain = bench::measure("plain copy of the picture's bytes", runs, [&] {
        std::memcpy(copy.data(), picture.constBits(), size_t(copy.size()));
        bench::keep(copy.constData());
    });
    std::vector<bench::Measurement> rows;
    bench::printTable("Picture operations, ratio to a plain copy", plain, rows);
    return 0;
}
