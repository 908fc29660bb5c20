// The flood fills on a whole 6000 x 4000 picture of one colour, and the
// menu's clearing of it with its undo point, each against QImage::fill of the
// same picture (the least a fill of every pixel costs), timed in turns.
//
//   fill_bench [--runs N]

#include "benchrunner.h"
#include "imagepic/imagepic.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr TColor kBlue = 0xFF0000, kYellow = 0x00FFFF;

// Each run turns the whole picture into the other colour, so every run fills
// every pixel.
std::function<void()> floodFill(Bitmap& b, FillStyle style) {
    return [&b, style] {
        Canvas& c = b.canvas();
        const TColor now = c.Pixel(0, 0);
        c.Brush.Color = now == kBlue ? kYellow : kBlue;
        c.Pen.Color = 0x123456; // a border colour the picture does not have
        c.FloodFill(kWidth / 2, kHeight / 2, style == FillStyle::Surface ? now : c.Pen.Color,
                    style);
        bench::keep(b.Image().constBits());
    };
}

// Tool 20 clicked on the control: the undo copy, the fill of the screen and
// the fill of the picture.
std::function<void()> toolFill(TImagePic& pic) {
    return [&pic] {
        pic.SetBrushColor(pic.BrushColor() == kBlue ? kYellow : kBlue);
        pic.MouseDown(Qt::LeftButton, Qt::NoModifier, kWidth / 2, kHeight / 2);
        pic.MouseUp(Qt::LeftButton, Qt::NoModifier, kWidth / 2, kHeight / 2);
        bench::keep(pic.Picture().Image().constBits());
    };
}

// The menu's "Ryd billedet": an undo point, then ClearAll.
std::function<void()> menuClear(TImagePic& pic) {
    return [&pic] {
        const TColor now = pic.Picture().canvas().Pixel(0, 0);
        pic.ClearAllWithUndo(now == kBlue ? kYellow : kBlue, QStringLiteral("Annuller rydning"));
        bench::keep(pic.Picture().Image().constBits());
    };
}

std::function<void()> plainFill(QImage& img) {
    return [&img] {
        img.fill(img.pixel(0, 0) == 0xFF0000FFu ? 0xFFFFFF00u : 0xFF0000FFu);
        bench::keep(img.constBits());
    };
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the canvas's font needs it
    const int runs = bench::Arguments(app.arguments()).runs;
    Bitmap picture(kWidth, kHeight);
    QImage plain(kWidth, kHeight, QImage::Format_RGB32);
    plain.fill(0xFF0000FFu);
    std::printf("picture: %d x %d\n", kWidth, kHeight);
    const auto surface = bench::measureSideBySide("QImage::fill", plainFill(plain),
                                                  "surface fill of the whole picture",
                                                  floodFill(picture, FillStyle::Surface), runs);
    bench::printTable("Surface fill, ratio to QImage::fill", surface.first, {surface.second});
    const auto border = bench::measureSideBySide("QImage::fill", plainFill(plain),
                                                 "border fill of the whole picture",
                                                 floodFill(picture, FillStyle::Border), runs);
    bench::printTable("Border fill, ratio to QImage::fill", border.first, {border.second});
    picture.Clear();
    TImagePic pic;
    pic.SetAutoDim(true);
    pic.SetFocusType(ftNormal);
    pic.NewBitmap(kWidth, kHeight);
    pic.SetToolNr(20);
    const auto tool =
        bench::measureSideBySide("QImage::fill", plainFill(plain),
                                 "tool 20: undo copy, screen and picture", toolFill(pic), runs);
    bench::printTable("The fill tool on the control, ratio to QImage::fill", tool.first,
                      {tool.second});
    const auto clear = bench::measureSideBySide(
        "QImage::fill", plainFill(plain), "ClearAll with its undo point", menuClear(pic), runs);
    bench::printTable("Clearing from the menu, ratio to QImage::fill", clear.first, {clear.second});
    return 0;
}
