// Opens the picture editor on a photo with a special frame and a name
// written on it, for the screenshot in the README and the help page:
//   editorshot PHOTO
#include "imagepic/imagepic.h"
#include "imagepic/text/tekstx.h"
#include "info/dialogs.h"
#include "pictureeditor/colourbar.h"
#include "pictureeditor/editordialogs.h"
#include "pictureeditor/pictureeditor.h"
#include "pictureeditor/settingspanel.h"

#include <QApplication>
#include <QImage>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QImage photo(QString::fromLocal8Bit(argv[1]));
    if (photo.isNull())
        return 1;
    info::ModalDialogs dialogs;
    pictureeditor::ModalEditorDialogs editorDialogs;
    pictureeditor::PictureEditor editor(photo.convertToFormat(QImage::Format_RGB32), dialogs,
                                        editorDialogs);
    TImagePic& pic = editor.pic();

    // A ribbed golden frame along the whole picture.
    pic.Drawing().RamArt = rtRifletUd;
    pic.Drawing().RamBredde = 14;
    pic.Drawing().RamDybde = 2;
    pic.Drawing().RamRifleBredde = 3;
    pic.SetRamFarveLys(rgbColor(250, 220, 130));
    pic.SetRamFarveSkygge(rgbColor(130, 90, 30));
    pic.SetPenColor(rgbColor(200, 160, 70));
    pic.SetBrushColor(rgbColor(200, 160, 70));
    pic.SelectAll();
    pic.MakeTool(31, true);

    // A name in the lower part, in white with a dark shadow.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    pic.SetFont(f);
    pic.SetTekstListe({QStringLiteral("Anna Jensen")});
    pic.SetPenColor(rgbColor(255, 255, 255));
    pic.SetBrushColor(rgbColor(40, 40, 60));
    pic.TekstBog()->SetSkyggeTekst(true);
    const int w = pic.Picture().Width(), h = pic.Picture().Height();
    pic.NewFocusRect(w / 8, h * 3 / 4 - 10, w * 7 / 8, h * 3 / 4 + 40);
    pic.MakeTool(40, true);
    pic.FjernFocus();

    editor.chooseTool(40);
    editor.settings()->refresh();
    editor.colourBar()->refresh();
    editor.resize(1100, 700);
    editor.move(0, 0);
    editor.show();
    return app.exec();
}
