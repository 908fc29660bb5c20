// The paint component's picture operations on the loaded photo, each against
// a plain copy of the same bytes (the least any whole-picture operation costs).
//
//   paint_bench [--runs N] [--only TEXT] PHOTO.jpg
//
// The chooser's road (LoadBitmap, SelectAlt and CutToFocus, ScaleWidth with
// 112, TransKopierBitmap with a 112 x 112 mask, saving the BMP) step by step
// and as a whole, then Drej(1), Spejlvend and CutToFocus on the loaded photo,
// and a filled ellipse over the whole photo under the colour rule mmFarve
// (the figure is drawn as an object and merged only where the rule allows),
// on the photo as loaded and on a picture changed before. Last a line of 10
// (also on a picture changed before) and one of 1,000,000 characters through
// the text tool across the top of the photo (a different line each run, so
// none is measured before). With --only, just the rows whose names hold TEXT
// are measured (for a profiler).

#include "benchrunner.h"
#include "imagepic/imagepic.h"
#include "imagepic/text/tekstx.h"
#include "plaincopy.h"
#include "roundmask.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bench::Arguments args(app.arguments(), {"--only"});
    const int runs = args.runs;
    const QString photo = args.positional.value(0);
    TImagePic pic;
    pic.SetAutoDim(true);
    pic.SetFocusType(ftNormal);
    if (photo.isEmpty() || !pic.LoadBitmap(photo)) {
        std::fprintf(stderr, "usage: paint_bench [--runs N] [--only TEXT] PHOTO.jpg\n");
        return 2;
    }
    const QImage loaded = pic.Picture().Image();
    std::printf("photo: %d x %d\n", loaded.width(), loaded.height());
    const auto plain = bench::measurePlainCopy(loaded, runs);

    QTemporaryDir dir;
    const QString bmp = dir.path() + "/kontaktbillede.bmp";
    std::unique_ptr<Bitmap> mask(bench::roundMask());
    // Puts the loaded photo back as the picture (the pixels are shared, not copied).
    auto restore = [&] {
        pic.SetPicture(loaded);
        pic.Update();
    };
    auto road = [&] {
        pic.LoadBitmap(photo);
        pic.SelectAlt();
        pic.CutToFocus();
        pic.ScaleWidth(112);
        TImagePicture::TransKopierBitmap(*mask, pic.Picture(), kWhite);
        pic.SaveBitmap(bmp);
    };

    std::vector<bench::Measurement> rows;
    const QString only = args.option(QStringLiteral("--only"));
    auto row = [&](const char* name, const std::function<void()>& work,
                   const std::function<void()>& setup = {}) {
        if (QString::fromUtf8(name).contains(only))
            rows.push_back(bench::measure(name, runs, work, setup));
    };
    row("LoadBitmap (decode, picture, screen)", [&] { pic.LoadBitmap(photo); });
    row("SelectAlt + CutToFocus", [&] {
        pic.SelectAlt();
        pic.CutToFocus();
    });
    row(
        "ScaleWidth(112)", [&] { pic.ScaleWidth(112); }, restore);
    row("TransKopierBitmap, 112 x 112 mask",
        [&] { TImagePicture::TransKopierBitmap(*mask, pic.Picture(), kWhite); });
    row("SaveBitmap, the 168 x 112 BMP", [&] { pic.SaveBitmap(bmp); });
    row("the whole chooser road", road);
    row(
        "Drej(1)", [&] { pic.Drej(1); }, restore);
    row(
        "Spejlvend, whole picture", [&] { pic.Spejlvend(true, false, true); }, restore);
    row(
        "SelectAlt + CutToFocus on the photo",
        [&] {
            pic.SelectAlt();
            pic.CutToFocus();
        },
        restore);
    // While painting, the picture has been changed before: the undo point then
    // holds pixels of its own, which the next change may write into.
    const auto changedBefore = [&] {
        pic.SetPicture(loaded.copy());
        pic.Update();
    };
    const auto ellipse = [&] {
        pic.SetToolNr(8);
        pic.SetMetaMetode(mmFarve);
        pic.MouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
        pic.MouseMove(Qt::NoModifier, loaded.width(), loaded.height());
        pic.MouseUp(Qt::LeftButton, Qt::NoModifier, loaded.width(), loaded.height());
        pic.SetMetaMetode(mmNormal);
        bench::keep(pic.Picture().Image().constBits());
    };
    row("filled ellipse with mmFarve over the whole picture", ellipse, restore);
    row("  the same on a picture changed before", ellipse, changedBefore);
    TTekstX bog;
    pic.SetTekstBog(&bog);
    pic.SetAutolinier(false);
    QChar letter = QLatin1Char('V');
    auto textLine = [&](const char* name, int characters, const std::function<void()>& picture) {
        row(
            name,
            [&] {
                pic.SetToolNr(40);
                pic.MouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
                pic.MouseMove(Qt::NoModifier, loaded.width(), 40);
                pic.MouseUp(Qt::LeftButton, Qt::NoModifier, loaded.width(), 40);
                bench::keep(pic.Picture().Image().constBits());
            },
            [&, characters, picture] {
                picture();
                letter = letter == QLatin1Char('V') ? QLatin1Char('W') : QLatin1Char('V');
                pic.SetTekstListe({QString(characters, letter)});
            });
    };
    textLine("a line of 10 characters through the text tool", 10, restore);
    textLine("  10 characters on a picture changed before", 10, changedBefore);
    textLine("a line of 1,000,000 characters through the text tool", 1000000, restore);
    row("putting the photo back alone", restore);
    bench::printTable("Picture operations, ratio to a plain copy", plain, rows);
    return 0;
}
