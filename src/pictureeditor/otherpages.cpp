/*
 * Fills three pages of the side panel's settings form: frames, text and patterns. Each row binds a
 * named field to a getter and a setter on the paint component or on its DrawSettings, so the form
 * reads the current value and hands each edit to the setter. The row names are the ones
 * usesSetting looks up. Number rows give their allowed range as a minimum and a maximum, and each
 * choice row's index is cast straight to an enum value.
 */
#include "imagepic/imagepic.h"
#include "imagepic/text/tekstx.h"
#include "settingsform.h"
#include "settingspages.h"

namespace pictureeditor {

void fillRammer(SettingsForm& f, TImagePic& pic) {
    // `d` refers into the component's live drawing settings; the lambdas capture it by reference,
    // so the component must outlive the form.
    DrawSettings& d = pic.Drawing();
    f.heading(QStringLiteral("Ramme"));
    // Each side of the frame is one bit of BorderLines, at the position of its TBorderLine value.
    const struct {
        const char* name;
        const char* label;
        TBorderLine side;
    } sides[] = {{"BorderTop", "Top", blTop},
                 {"BorderBottom", "Bund", blBottom},
                 {"BorderLeft", "Venstre side", blLeft},
                 {"BorderRight", "Højre side", blRight}};
    for (const auto& s : sides) {
        // A side value of 2 gives the bit 0b100; that side's flag reads only this bit.
        const quint8 bit = quint8(1u << s.side);
        f.flag(
            s.name, QString::fromUtf8(s.label), [&d, bit] { return (d.BorderLines & bit) != 0; },
            [&d, bit](bool on) {
                // Other sides keep their bits: OR sets this side's bit, and AND with the inverted
                // bit clears it.
                d.BorderLines = on ? (d.BorderLines | bit) : (d.BorderLines & ~bit);
            });
    }
    // drawNumber binds a DrawSettings member through its member pointer; every side needs at least
    // one line, while the spacing may be 0.
    drawNumber(f, "BorderCount", QStringLiteral("Streger pr. side"), 1, 100, d,
               &DrawSettings::BorderCount);
    drawNumber(f, "BorderSpace", QStringLiteral("Afstand"), 0, 100, d, &DrawSettings::BorderSpace);
    f.heading(QStringLiteral("Specialramme"));
    // The chosen index is cast to TRammeXType, so these five labels follow that enum's order.
    f.choice(
        "RamArt", QStringLiteral("Art"),
        {QStringLiteral("Flad"), QStringLiteral("Hævet"), QStringLiteral("Sænket"),
         QStringLiteral("Riflet hævet"), QStringLiteral("Riflet sænket")},
        [&d] { return int(d.RamArt); }, [&d](int v) { d.RamArt = TRammeXType(v); });
    drawNumber(f, "RamBredde", QStringLiteral("Bredde"), 1, 200, d, &DrawSettings::RamBredde);
    drawNumber(f, "RamDybde", QStringLiteral("Dybde"), 0, 100, d, &DrawSettings::RamDybde);
    drawNumber(f, "RamRifleBredde", QStringLiteral("Riflernes bredde"), 1, 100, d,
               &DrawSettings::RamRifleBredde);
    // Unlike the rows above, the frame colours go through the component's own getters and setters,
    // not through `d`.
    f.colour(
        "RamFarveLys", QStringLiteral("Lys farve"), [&pic] { return pic.RamFarveLys(); },
        [&pic](TColor c) { pic.SetRamFarveLys(c); });
    f.colour(
        "RamFarveSkygge", QStringLiteral("Skyggefarve"), [&pic] { return pic.RamFarveSkygge(); },
        [&pic](TColor c) { pic.SetRamFarveSkygge(c); });
}

void fillTekst(SettingsForm& f, TImagePic& pic) {
    // The main text is edited as a list of lines, with its own font.
    f.lines(
        "TekstListe", QStringLiteral("Tekst"), [&pic] { return pic.TekstListe(); },
        [&pic](const QStringList& v) { pic.SetTekstListe(v); });
    f.font(
        "Font", QStringLiteral("Skrift"), [&pic] { return pic.Font(); },
        [&pic](const QFont& v) { pic.SetFont(v); });
    f.flag(
        "Autolinier", QStringLiteral("Linjehøjde efter skriften"),
        [&pic] { return pic.Autolinier(); }, [&pic](bool v) { pic.SetAutolinier(v); });
    // The shadow row appears only when the component has a TTekstX; its lambdas capture that
    // pointer, so it must stay valid while the form lives.
    if (TTekstX* bog = pic.TekstBog())
        f.flag(
            "SkyggeTekst", QStringLiteral("Skygge i penselfarven"),
            [bog] { return bog->SkyggeTekst(); }, [bog](bool v) { bog->SetSkyggeTekst(v); });
    // The extra-text rows bind a second text with its own lines, font and offset.
    f.heading(QStringLiteral("Ekstra tekst"));
    f.flag(
        "AnvendMerFont", QStringLiteral("Brug ekstra tekst"),
        [&pic] { return pic.AnvendMerFont(); }, [&pic](bool v) { pic.SetAnvendMerFont(v); });
    f.lines(
        "MerTekst", QStringLiteral("Tekst"), [&pic] { return pic.MerTekst(); },
        [&pic](const QStringList& v) { pic.SetMerTekst(v); });
    f.font(
        "MerFont", QStringLiteral("Skrift"), [&pic] { return pic.MerFont(); },
        [&pic](const QFont& v) { pic.SetMerFont(v); });
    // The offset may be negative, from -200 to 200.
    f.number(
        "MerForskydning", QStringLiteral("Forskydning"), -200, 200,
        [&pic] { return pic.MerForskydning(); }, [&pic](int v) { pic.SetMerForskydning(v); });
    f.flag(
        "SomEnLinie", QStringLiteral("På samme linje"), [&pic] { return pic.SomEnLinie(); },
        [&pic](bool v) { pic.SetSomEnLinie(v); });
}

void fillMoenstre(SettingsForm& f, TImagePic& pic) {
    // Every row on the pattern page binds straight to a getter and setter pair on the component.
    f.number(
        "ProduAntal", QStringLiteral("Gennemløb"), 1, 100, [&pic] { return pic.ProduAntal(); },
        [&pic](int v) { pic.SetProduAntal(v); });
    f.number(
        "Frekvens", QStringLiteral("Afstand"), 1, 1000, [&pic] { return pic.Frekvens(); },
        [&pic](int v) { pic.SetFrekvens(v); });
    // The index is cast to TFarveMet, so the four labels follow that enum's order.
    f.choice(
        "FarveMetode", QStringLiteral("Farver"),
        {QStringLiteral("Tilfældige"), QStringLiteral("Jævn overgang"),
         QStringLiteral("Tilfældige under overgangen"), QStringLiteral("Overgang som tal")},
        [&pic] { return int(pic.FarveMetode()); },
        [&pic](int v) { pic.SetFarveMetode(TFarveMet(v)); });
    f.flag(
        "UseMellem", QStringLiteral("Gennem mellemfarve"), [&pic] { return pic.UseMellem(); },
        [&pic](bool v) { pic.SetUseMellem(v); });
    f.colour(
        "MellemFarve", QStringLiteral("Mellemfarve"), [&pic] { return pic.MellemFarve(); },
        [&pic](TColor c) { pic.SetMellemFarve(c); });
    // The six direction labels map in order onto TRepRet values.
    f.choice(
        "RepRetning", QStringLiteral("Retning"),
        {QStringLiteral("Vandret"), QStringLiteral("Lodret"), QStringLiteral("Kryds"),
         QStringLiteral("Skrå ned"), QStringLiteral("Skrå op"), QStringLiteral("Skråt kryds")},
        [&pic] { return int(pic.RepRetning()); }, [&pic](int v) { pic.SetRepRetning(TRepRet(v)); });
    f.heading(QStringLiteral("Vifter og cirkler"));
    // Degrees per round must be at least 1, while the first and last degree may be 0.
    f.number(
        "Grader", QStringLiteral("Grader pr. omgang"), 1, 3600, [&pic] { return pic.Grader(); },
        [&pic](int v) { pic.SetGrader(v); });
    f.number(
        "StartGrad", QStringLiteral("Første grad"), 0, 3600, [&pic] { return pic.StartGrad(); },
        [&pic](int v) { pic.SetStartGrad(v); });
    f.number(
        "SlutGrad", QStringLiteral("Sidste grad"), 0, 3600, [&pic] { return pic.SlutGrad(); },
        [&pic](int v) { pic.SetSlutGrad(v); });
    // Both centre coordinates are percentages from 0 to 100.
    f.number(
        "CentrumX", QStringLiteral("Centrum vandret (%)"), 0, 100,
        [&pic] { return pic.CentrumX(); }, [&pic](int v) { pic.SetCentrumX(v); });
    f.number(
        "CentrumY", QStringLiteral("Centrum lodret (%)"), 0, 100, [&pic] { return pic.CentrumY(); },
        [&pic](int v) { pic.SetCentrumY(v); });
    f.flag(
        "MinColDim", QStringLiteral("Mål efter nærmeste kant"), [&pic] { return pic.MinColDim(); },
        [&pic](bool v) { pic.SetMinColDim(v); });
    f.heading(QStringLiteral("Kurver og streger"));
    // The index becomes a TFunkType, in the order of these four labels.
    f.choice(
        "Funktion", QStringLiteral("Kurve"),
        {QStringLiteral("Sinus"), QStringLiteral("Cosinus"), QStringLiteral("Tangens"),
         QStringLiteral("Cotangens")},
        [&pic] { return int(pic.Funktion()); }, [&pic](int v) { pic.SetFunktion(TFunkType(v)); });
    f.number(
        "FunkBredde", QStringLiteral("Halv bølgelængde"), 1, 1000,
        [&pic] { return pic.FunkBredde(); }, [&pic](int v) { pic.SetFunkBredde(v); });
    f.number(
        "FunkHojde", QStringLiteral("Udsving"), 1, 1000, [&pic] { return pic.FunkHojde(); },
        [&pic](int v) { pic.SetFunkHojde(v); });
    // The two labels map onto TFigType values 0 and 1.
    f.choice(
        "FadeStregType", QStringLiteral("Falmende streg af"),
        {QStringLiteral("Firkanter"), QStringLiteral("Ellipser")},
        [&pic] { return int(pic.FadeStregType()); },
        [&pic](int v) { pic.SetFadeStregType(TFigType(v)); });
    f.heading(QStringLiteral("Dybde"));
    f.flag(
        "AnvendDybde", QStringLiteral("Farverne nærmer sig hinanden"),
        [&pic] { return pic.AnvendDybde(); }, [&pic](bool v) { pic.SetAnvendDybde(v); });
    // depth wraps f.number for the byte-sized depth rows: the form works in int, and the setter
    // gets the value narrowed to quint8, which the 0 to 255 range keeps whole, so 200 stays 200.
    const auto depth = [&f](const char* name, const QString& label, auto get, auto set) {
        f.number(name, label, 0, 255, get, [set](int v) { set(quint8(v)); });
    };
    // Each getter widens its quint8 to int for the form.
    depth(
        "StartDybde", QStringLiteral("Startfarve (%)"), [&pic] { return int(pic.StartDybde()); },
        [&pic](quint8 v) { pic.SetStartDybde(v); });
    depth(
        "SlutDybde", QStringLiteral("Slutfarve (%)"), [&pic] { return int(pic.SlutDybde()); },
        [&pic](quint8 v) { pic.SetSlutDybde(v); });
    depth(
        "MelDybde", QStringLiteral("Mellemfarve (%)"), [&pic] { return int(pic.MelDybde()); },
        [&pic](quint8 v) { pic.SetMelDybde(v); });
}

} // namespace pictureeditor
