// The picture road against the libraries it stands on, one row per question:
// each of our operations timed in turns with its reference (djpeg, or Qt's own
// QImage operation) on the same photo, and the peak memory of load, crop and
// scale as a multiple of the raw picture.
//
//   picture_table_bench [--runs N] [--djpeg PATH] PHOTO.jpg
//   picture_table_bench --peak PHOTO.jpg     (one road, prints the multiple)

#include "benchrunner.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/imagepic.h"
#include "qimagereference.h"
#include "roundmask.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// The two colours ClearAll switches between: each run reads the top-left pixel and writes the
// other colour, so no run rewrites the colour already there.
constexpr TColor kBlue = 0xFF0000, kYellow = 0x00FFFF;

// One line of the table; goal is printed as given and never compared with the ratio.
struct Row {
    const char* what;
    const char* goal;
    bench::Measurement ours, reference;
};

// The ratio is ours over the reference, median by median, so below 1.00 means ours was faster.
void printRows(const std::vector<Row>& rows) {
    std::printf("\n%-66s %9s %9s %7s %6s\n", "ours / reference (medians, ms)", "ours", "ref",
                "ratio", "goal");
    for (const Row& r : rows)
        std::printf("%-66s %9.1f %9.1f %7.2f %6s\n", r.what, r.ours.median(), r.reference.median(),
                    r.ours.median() / r.reference.median(), r.goal);
    std::fflush(stdout);
}

// Every component in this program, the main one, the empty ones for LoadBitmap and the one in the
// peak child, is set up the same way, so their timings compare.
std::unique_ptr<TImagePic> newControl() {
    auto pic = std::make_unique<TImagePic>();
    pic->SetAutoDim(true);
    pic->SetFocusType(ftNormal);
    return pic;
}

// "Key: value kB" of /proc/self/status, in bytes.
double statusBytes(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // For "VmRSS:\t  1234 kB" the key and the character after it are skipped, the rest trimmed and
    // split on spaces, and 1234 x 1024 = 1263616 bytes returned; a missing file or key gives 0.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

// Load, select all, crop and scale to 112 rows once; the growth of the peak
// resident size over the picture's raw size.
int peakMemory(const QString& photo) {
    auto pic = newControl();
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5"); // starts the peak afresh from the current size
    reset.close();
    // Taken after the peak is reset, so the peak grows only by what load, crop and scale add; raw
    // is the loaded size, for 6000 x 4000 that is 96,000,000 bytes.
    const double before = statusBytes("VmRSS:");
    pic->LoadBitmap(photo);
    const double raw = double(pic->Width()) * pic->Height() * 4;
    pic->SelectAlt();
    pic->CutToFocus();
    pic->ScaleWidth(112);
    // Printed alone on standard output, so the parent reads it as one number; 2.2 means the peak
    // grew by 2.2 raw pictures.
    std::printf("%.2f\n", (statusBytes("VmHWM:") - before) / raw);
    return 0;
}

// Runs this same program with --peak in a fresh process, so the peak is not raised by what the
// table already allocated; a child that fails, exits non-zero or takes over two minutes gives 0.
double peakInChild(const QString& photo) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), photo});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return 0;
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bench::Arguments args(app.arguments(),
                                {QStringLiteral("--djpeg"), QStringLiteral("--peak")});
    // The child mode takes the photo as the value of --peak and measures nothing else.
    if (args.has(QStringLiteral("--peak")))
        return peakMemory(args.option(QStringLiteral("--peak")));
    const int runs = args.runs;
    const QString djpeg = args.option(QStringLiteral("--djpeg"), QStringLiteral("djpeg"));
    const QString photo = args.positional.value(0);
    auto pic = newControl();
    if (photo.isEmpty() || !pic->LoadBitmap(photo)) {
        std::fprintf(stderr, "usage: picture_table_bench [--runs N] [--djpeg PATH] PHOTO.jpg\n");
        return 2;
    }
    const QImage loaded = pic->Picture().Image();
    std::printf("photo: %d x %d; %d runs each, in turns with the reference\n", loaded.width(),
                loaded.height(), runs);
    // Puts the loaded photo back as the picture, untimed (the pixels are shared).
    auto restore = [&] {
        pic->SetPicture(loaded);
        pic->Update();
    };
    // The pair's first measurement is ours, the second the reference, in the order they were
    // passed.
    auto same = [](const char* what, const char* goal, auto pair) {
        return Row{what, goal, pair.first, pair.second};
    };
    QImage result;
    // Keeping Qt's result keeps the reference from freeing its picture inside the timed call; the
    // lambda clearing result, passed beside each reference, drops it untimed.
    auto hold = [&](QImage image) {
        result = std::move(image);
        bench::keep(result.constBits());
    };
    std::vector<Row> rows;

    rows.push_back(same("JPEG decode into a new picture / djpeg -outfile /dev/null", "1.10",
                        bench::measureSideBySide(
                            "readJpeg",
                            [&] {
                                QImage image;
                                picturecodecs::readJpeg(photo, image);
                                bench::keep(image.constBits());
                            },
                            "djpeg", [&] { bench::runDjpeg(djpeg, photo); }, runs)));

    // Null at first; before each LoadBitmap run the old component is freed and a new one made, so
    // each load lands in a component without a picture and two are never alive together.
    std::unique_ptr<TImagePic> empty;
    rows.push_back(same("LoadBitmap into an empty component / QImage(file)", "1.00",
                        bench::measureSideBySide(
                            "LoadBitmap", [&] { empty->LoadBitmap(photo); }, "QImage(file)",
                            [&] { hold(bench::qimage::load(photo)); }, runs,
                            [&] {
                                empty.reset();
                                empty = newControl();
                            },
                            [&] { result = QImage(); })));
    empty.reset();

    rows.push_back(same("Drej(1) / QImage::transformed (90 degrees)", "1.00",
                        bench::measureSideBySide(
                            "Drej(1)", [&] { pic->Drej(1); }, "transformed",
                            [&] { hold(bench::qimage::turned(loaded)); }, runs, restore,
                            [&] { result = QImage(); })));

    const QRect area(1000, 500, 4000, 3000);
    rows.push_back(same("CutToFocus of a marked 4000 x 3000 area / QImage::copy(rect)", "1.10",
                        bench::measureSideBySide(
                            "CutToFocus", [&] { pic->CutToFocus(); }, "copy",
                            [&] { hold(bench::qimage::cut(loaded, area)); }, runs,
                            [&] {
                                // CutToFocus replaces the picture, so each run needs the photo
                                // back and the area marked again.
                                restore();
                                // QRect's right and bottom are inclusive, so the area ends at 4999
                                // x 3499 and the ends passed here are one past it, 5000 x 3500.
                                pic->NewFocus(area.left(), area.top(), area.right() + 1,
                                              area.bottom() + 1);
                            },
                            [&] { result = QImage(); })));

    rows.push_back(same("ScaleWidth(112) / QImage::scaled(..., Smooth)", "1.00",
                        bench::measureSideBySide(
                            "ScaleWidth(112)", [&] { pic->ScaleWidth(112); }, "scaled",
                            [&] { hold(bench::qimage::scaledToHeight(loaded, 112)); }, runs,
                            restore, [&] { result = QImage(); })));

    // ClearAll starts from the loaded photo, not from the scaled result of the row before.
    restore();
    // A copy of its own, so the first fill need not first detach from pixels shared with loaded.
    QImage plain = loaded.copy();
    rows.push_back(same(
        "ClearAll / QImage::fill", "1.20",
        bench::measureSideBySide(
            "ClearAll",
            [&] { pic->ClearAll(pic->Picture().canvas().Pixel(0, 0) == kBlue ? kYellow : kBlue); },
            "fill",
            [&] {
                // Switches colour by reading pixel (0, 0), as ClearAll does.
                bench::qimage::fill(plain,
                                    plain.pixel(0, 0) == 0xFF0000FFu ? 0xFFFFFF00u : 0xFF0000FFu);
            },
            runs)));
    // Frees the copy before the road rows.
    plain = QImage();

    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("kontaktbillede.bmp"));
    std::unique_ptr<Bitmap> mask(bench::roundMask());
    // The reference is a bare LoadBitmap, so the ratio shows what select, crop, scale, mask and
    // save add on top of the load.
    rows.push_back(same("the chooser's road (load, all, crop, 112, mask, save) / LoadBitmap",
                        "1.20",
                        bench::measureSideBySide(
                            "road",
                            [&] {
                                pic->LoadBitmap(photo);
                                pic->SelectAlt();
                                pic->CutToFocus();
                                pic->ScaleWidth(112);
                                TImagePicture::TransKopierBitmap(*mask, pic->Picture(), kWhite);
                                pic->SaveBitmap(bmp);
                            },
                            "LoadBitmap", [&] { pic->LoadBitmap(photo); }, runs)));
    printRows(rows);
    pic.reset();
    // A value of 0 here means the child failed or could not read /proc.
    std::printf("%-66s %35.2f %6s\n", "peak memory of load + crop + scale / w x h x 4",
                peakInChild(photo), "2.2");
    return 0;
}
