/*
 * Fills the editor's settings pages, one function per page for a group of tools. Every row is
 * given a getter and a setter on TImagePic or its DrawSettings rather than a value, so the form
 * holds no copy of its own; penRows and brushRow are shared by the pages whose tools draw lines or
 * fill. The two numbers given to number and drawNumber are each row's lowest and highest allowed
 * values.
 */
#include "imagepic/imagepic.h"
#include "settingsform.h"
#include "settingspages.h"

namespace pictureeditor {
namespace {

void penRows(SettingsForm& f, TImagePic& pic) {
    f.number(
        "PenWidth", QStringLiteral("Stregbredde"), 1, 100, [&pic] { return pic.PenWidth(); },
        [&pic](int v) { pic.SetPenWidth(v); });
    // The choice index is cast straight to PenStyle, so the six captions must stay in the order of
    // PenStyle's values.
    f.choice(
        "PenStyle", QStringLiteral("Stregtype"),
        {QStringLiteral("Fuld"), QStringLiteral("Streger"), QStringLiteral("Prikker"),
         QStringLiteral("Streg-prik"), QStringLiteral("Streg-prik-prik"), QStringLiteral("Ingen")},
        [&pic] { return int(pic.GetPenStyle()); }, [&pic](int v) { pic.SetPenStyle(PenStyle(v)); });
}

void brushRow(SettingsForm& f, TImagePic& pic) {
    // Likewise the eight fill captions must follow BrushStyle's values by index.
    f.choice(
        "BrushStyle", QStringLiteral("Fyld"),
        {QStringLiteral("Fuld"), QStringLiteral("Intet"), QStringLiteral("Vandrette streger"),
         QStringLiteral("Lodrette streger"), QStringLiteral("Skrå streger /"),
         QStringLiteral("Skrå streger \\"), QStringLiteral("Kryds"), QStringLiteral("Skråt kryds")},
        [&pic] { return int(pic.GetBrushStyle()); },
        [&pic](int v) { pic.SetBrushStyle(BrushStyle(v)); });
}

} // namespace

// The marking page has only an explanatory note; the component is not used.
void fillMarkering(SettingsForm& f, TImagePic&) {
    f.note(QStringLiteral("Træk en firkant eller tegn et område med musen. Det markerede kan "
                          "kopieres, klippes, flyttes med piletasterne og bruges af værktøjerne "
                          "via menuen Billede. \"Aflæs farve\" tager farven under musen: venstre "
                          "knap som penfarve, højre knap som penselfarve."));
}

void fillTegning(SettingsForm& f, TImagePic& pic) {
    penRows(f, pic);
    DrawSettings& d = pic.Drawing();
    f.heading(QStringLiteral("Pile"));
    // drawNumber is given the DrawSettings and a pointer to the member it edits, here within 0 to
    // 500.
    drawNumber(f, "PilHojde", QStringLiteral("Pilhovedets længde"), 0, 500, d,
               &DrawSettings::PilHojde);
    drawNumber(f, "PilBredde", QStringLiteral("Pilhovedets bredde"), 0, 500, d,
               &DrawSettings::PilBredde);
    drawNumber(f, "PilHak", QStringLiteral("Hak i pilhovedet"), 0, 500, d, &DrawSettings::PilHak);
}

void fillFigurer(SettingsForm& f, TImagePic& pic) {
    penRows(f, pic);
    brushRow(f, pic);
    DrawSettings& d = pic.Drawing();
    f.heading(QStringLiteral("Afrundede hjørner"));
    // Both divisors start at 1, so no row can set a zero divisor.
    drawNumber(f, "RoundB", QStringLiteral("Bredde delt med"), 1, 100, d, &DrawSettings::RoundB);
    drawNumber(f, "RoundH", QStringLiteral("Højde delt med"), 1, 100, d, &DrawSettings::RoundH);
    f.heading(QStringLiteral("Polygon"));
    // A polygon needs at least three corners, hence the lower bound of 3.
    drawNumber(f, "PolyAntal", QStringLiteral("Hjørner"), 3, 100, d, &DrawSettings::PolyAntal);
}

void fillUdfyldning(SettingsForm& f, TImagePic& pic) {
    brushRow(f, pic);
    DrawSettings& d = pic.Drawing();
    f.heading(QStringLiteral("Spray"));
    drawNumber(f, "SprayRadius", QStringLiteral("Radius"), 1, 500, d, &DrawSettings::SprayRadius);
    drawNumber(f, "SprayProcent", QStringLiteral("Tæthed (%)"), 1, 100, d,
               &DrawSettings::SprayProcent);
}

void fillFaelles(SettingsForm& f, TImagePic& pic) {
    f.heading(QStringLiteral("Farveregel"));
    // The index converts to TMetaMetode, so the three captions follow its values: everywhere, only
    // on the colour, not on the colour.
    f.choice(
        "MetaMetode", QStringLiteral("Tegn"),
        {QStringLiteral("Overalt"), QStringLiteral("Kun på farven"),
         QStringLiteral("Ikke på farven")},
        [&pic] { return int(pic.MetaMetode()); },
        [&pic](int v) { pic.SetMetaMetode(TMetaMetode(v)); });
    f.colour(
        "MetaFarve", QStringLiteral("Farven"), [&pic] { return pic.MetaFarve(); },
        [&pic](TColor c) { pic.SetMetaFarve(c); });
    f.flag(
        "SomEllipse", QStringLiteral("Beskær til ellipse (Ctrl)"),
        [&pic] { return pic.SomEllipse(); }, [&pic](bool v) { pic.SetSomEllipse(v); });
    f.flag(
        "MetaTrans", QStringLiteral("Indsæt gennemsigtigt"), [&pic] { return pic.MetaTrans(); },
        [&pic](bool v) { pic.SetMetaTrans(v); });
    f.number(
        "MoveStep", QStringLiteral("Piletasternes skridt"), 0, 255,
        [&pic] { return pic.MoveStep(); }, [&pic](int v) { pic.SetMoveStep(v); });
}

} // namespace pictureeditor
