// The picture file codecs on one large photo-like JPEG: our readJpeg against
// libjpeg-turbo's own djpeg decoding the same file, then our other codecs.
//
//   codecs_bench --make-photo OUT.jpg [WIDTH HEIGHT]
//   codecs_bench [--runs N] --djpeg PATH PHOTO.jpg

#include "benchrunner.h"
#include "imagepic/codecs/picturecodecs.h"
#include "photogenerator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

// main guarantees args[2], the output path; a non-numeric width or height becomes 0 through toInt.
int makePhoto(const QStringList& args) {
    const int width = args.size() > 3 ? args[3].toInt() : 6000;
    const int height = args.size() > 4 ? args[4].toInt() : 4000;
    const QImage photo = bench::photoLikePicture(width, height);
    // Quality 90; a failed write gives exit status 1.
    if (!picturecodecs::writeJpeg(args[2], photo, 90)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(args[2]));
        return 1;
    }
    // Sizes are in decimal megabytes, bytes / 1e6.
    std::printf("made %s: %d x %d, %.1f MB\n", qPrintable(args[2]), width, height,
                QFileInfo(args[2]).size() / 1e6);
    return 0;
}

int compare(const QString& djpeg, const QString& photo, int runs) {
    QImage picture;
    // Decoded once, untimed, for the size line and as the input of the encoder and BMP rows; a
    // failure aborts.
    if (!picturecodecs::readJpeg(photo, picture))
        qFatal("readJpeg failed on %s", qPrintable(photo));
    std::printf("\n%s: %d x %d, %.1f MB; %d runs each\n", qPrintable(photo), picture.width(),
                picture.height(), QFileInfo(photo).size() / 1e6, runs);

    // djpeg's time includes starting its process, while readJpeg runs in this process, which makes
    // the ratio generous to readJpeg only where process start is cheap.
    const auto [tool, ours] = bench::measureSideBySide(
        "djpeg -outfile /dev/null (libjpeg-turbo)", [&] { bench::runDjpeg(djpeg, photo); },
        "readJpeg",
        [&] {
            QImage image;
            picturecodecs::readJpeg(photo, image);
            // Without keep, the decoded image is unused and its decoding could be dropped.
            bench::keep(image.constBits());
        },
        runs);
    // What producing a fresh picture of this size costs before any decoding:
    // djpeg streams its rows through a small buffer and never pays it.
    const auto fresh = bench::measure("  of which: a fresh RGB32 picture, touched", runs, [&] {
        QImage image(picture.size(), QImage::Format_RGB32);
        // Writing every byte makes the memory pages real, so the row counts their first touch and
        // not only reserving address space.
        std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
        bench::keep(image.constBits());
    });
    bench::printTable("JPEG decoding, ratio to djpeg", tool, {ours, fresh});

    QTemporaryDir dir;
    const QString jpg = dir.filePath(QStringLiteral("out.jpg"));
    const QString bmp = dir.filePath(QStringLiteral("out.bmp"));
    // Written once before any timed step, so the BMP file exists and the first timed writeBmp
    // overwrites rather than creates it.
    picturecodecs::writeBmp(bmp, picture);
    // The destination is allocated outside the timing, so the baseline row is the byte copy alone.
    QByteArray copy(picture.sizeInBytes(), '\0');
    const auto plain = bench::measure("plain copy of the picture's bytes", runs, [&] {
        std::memcpy(copy.data(), picture.constBits(), size_t(copy.size()));
        bench::keep(copy.constData());
    });
    std::vector<bench::Measurement> rows;
    rows.push_back(bench::measure("writeJpeg, quality 90", runs,
                                  [&] { picturecodecs::writeJpeg(jpg, picture, 90); }));
    rows.push_back(
        bench::measure("writeBmp (24-bit)", runs, [&] { picturecodecs::writeBmp(bmp, picture); }));
    rows.push_back(bench::measure("readBmp (24-bit)", runs, [&] {
        QImage image;
        picturecodecs::readBmp(bmp, image);
        bench::keep(image.constBits());
    }));
    bench::printTable("The other codecs on the decoded picture, ratio to a plain copy", plain,
                      rows);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // --make-photo must be the first argument and followed by a path; anything else is taken as a
    // bench run.
    if (args.size() >= 3 && args[1] == QLatin1String("--make-photo"))
        return makePhoto(args);
    const bench::Arguments parsed(args, {QStringLiteral("--djpeg")});
    // Without --djpeg the bare name "djpeg" is started, which QProcess looks up on the PATH.
    const QString djpeg = parsed.option(QStringLiteral("--djpeg"), QStringLiteral("djpeg"));
    const QString photo = parsed.positional.value(0);
    // Exit status 2 marks a usage error, apart from the 1 of a failed photo write.
    if (photo.isEmpty()) {
        std::fprintf(stderr, "usage: codecs_bench [--runs N] [--djpeg PATH] PHOTO.jpg\n"
                             "       codecs_bench --make-photo OUT.jpg [WIDTH HEIGHT]\n");
        return 2;
    }
    return compare(djpeg, photo, parsed.runs);
}
