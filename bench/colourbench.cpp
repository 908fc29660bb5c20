// The colour operations on the whole loaded photo against a plain copy of its
// bytes and, where it is installed, against ImageMagick's convert in one
// thread on the same pixels.
//
//   colour_bench [--runs N] [--convert PATH] PHOTO.jpg
//
// Three kinds of rows: the pixel pass alone on a picture of its own (in
// place), the pass as the control runs it right after its undo point (the
// pixels are still shared, so one pass writes fresh pixels), and the whole
// control operation (undo point, pass, the changed area onto the screen).
// convert reads and writes raw BGRA files; its "read and write only" row is
// what it costs without the operation.

#include "benchrunner.h"
#include "imagepic/imagepic.h"
#include "imagepic/pixelops/channelops.h"
#include "plaincopy.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

// One convert run on the raw picture; `op` empty reads and writes only.
std::function<void()> convertRun(const QString& convert, const QString& in, const QString& out,
                                 QSize size, const QStringList& op) {
    const QString geometry = QString("%1x%2").arg(size.width()).arg(size.height());
    QStringList args{"-limit", "thread", "1", "-size", geometry, "-depth", "8", "bgra:" + in};
    args << op << "bgra:" + out;
    return [=] {
        if (QProcess::execute(convert, args) != 0)
            std::fprintf(stderr, "convert failed\n");
    };
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bench::Arguments args(app.arguments(), {QStringLiteral("--convert")});
    const int runs = args.runs;
    const QString photo = args.positional.value(0);
    const QString convert = args.option(QStringLiteral("--convert"));
    TImagePic pic;
    pic.SetAutoDim(true);
    if (photo.isEmpty() || !pic.LoadBitmap(photo)) {
        std::fprintf(stderr, "usage: colour_bench [--runs N] [--convert PATH] PHOTO.jpg\n");
        return 2;
    }
    const QImage loaded = pic.Picture().Image();
    std::printf("photo: %d x %d\n", loaded.width(), loaded.height());
    const auto plain = bench::measurePlainCopy(loaded, runs);
    QByteArray copy(loaded.sizeInBytes(), '\0');

    QImage own = loaded.copy();
    const QRect all = own.rect();
    using Pass = std::function<QRect(QImage&, const QRect&)>;
    const std::pair<const char*, Pass> passes[] = {
        {"invert", [](QImage& p, const QRect& r) { return pixelops::invert(p, r, kWhite); }},
        {"gray", pixelops::makeGray},
        {"Toning 40 lighter",
         [](QImage& p, const QRect& r) { return pixelops::tone(p, r, 40, true); }},
    };
    std::vector<bench::Measurement> rows;
    for (const auto& [name, pass] : passes) {
        rows.push_back(
            bench::measure(std::string(name) + " pass, in place", runs, [&] { pass(own, all); }));
        rows.push_back(bench::measure(std::string(name) + " pass, shared pixels", runs, [&] {
            QImage shared = loaded;
            pass(shared, all);
            bench::keep(shared.constBits());
        }));
    }
    rows.push_back(
        bench::measure("Inverter (undo point, pass, screen)", runs, [&] { pic.Inverter(); }));
    rows.push_back(
        bench::measure("MakeGray (undo point, pass, screen)", runs, [&] { pic.MakeGray(); }));
    rows.push_back(bench::measure("Toning(40, true) (undo point, pass, screen)", runs,
                                  [&] { pic.Toning(40, true); }));

    QTemporaryDir dir;
    if (!convert.isEmpty() && dir.isValid()) {
        const QString in = dir.path() + "/in.bgra", out = dir.path() + "/out.bgra";
        QFile f(in);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(loaded.constBits()), loaded.sizeInBytes());
        f.close();
        const QSize size = loaded.size();
        struct Beside {
            const char* ours;
            std::function<void()> work;
            const char* theirs;
            QStringList op;
        };
        const Beside pairs[] = {
            {"plain copy",
             [&] { std::memcpy(copy.data(), loaded.constBits(), size_t(copy.size())); },
             "read and write only",
             {}},
            {"Inverter", [&] { pic.Inverter(); }, "-negate", {"-negate"}},
            {"MakeGray", [&] { pic.MakeGray(); }, "-colorspace Gray", {"-colorspace", "Gray"}},
        };
        for (const Beside& b : pairs) {
            auto [ours, theirs] =
                bench::measureSideBySide(std::string(b.ours) + ", beside convert", b.work,
                                         std::string("convert -limit thread 1 ") + b.theirs,
                                         convertRun(convert, in, out, size, b.op), runs);
            rows.push_back(ours);
            rows.push_back(theirs);
        }
    }
    bench::printTable("Colour operations on the whole picture, ratio to a plain copy", plain, rows);
    return 0;
}
