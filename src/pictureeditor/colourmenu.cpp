/*
 * Builds the "Farver" menu. Commands without settings call TImagePic directly; the four with
 * settings first ask through a SettingsForm dialog, and each keeps its last accepted values in a
 * function-local static, so the dialog reopens with them later in the same run and a cancel leaves
 * them as they were. The ask template is the shared path: it fills a copy, and only on OK copies
 * it back and lets the command run.
 */
#include "editordialogs.h"
#include "editormenus.h"
#include "imagepic/imagepic.h"
#include "settingsform.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {
namespace {

// Starting values of the replace dialog; metode indexes the four methods listed in replaceColour,
// 0 being "Erstat".
struct ReplaceParams {
    TColor from = kWhite;
    TColor to = kBlack;
    int metode = 0;
};

struct ChannelParams {
    // Steps per channel in the reduce dialog; 0 removes the channel, as the dialog's note says.
    int r = 4, g = 4, b = 4;
};

struct ClampParams {
    // The bounds start at the full 0..255 range of each channel.
    int minR = 0, minG = 0, minB = 0;
    int maxR = 255, maxG = 255, maxB = 255;
};

// Asks with `fill` for a copy of `last`; on "OK" the copy becomes `last`.
template <typename P>
bool ask(const EditorContext& c, const QString& title, P& last,
         const std::function<void(SettingsForm&, P&)>& fill) {
    // The form edits p, not last, so a cancelled dialog keeps the previous values; askParams'
    // result alone decides whether p is copied back.
    P p = last;
    if (!c.editorDialogs.askParams(c.window, title, [&](SettingsForm& f) { fill(f, p); }))
        return false;
    last = p;
    return true;
}

// A 0..255 row bound to one channel value.
void channel(SettingsForm& f, const char* name, const QString& label, int& v) {
    // The lambdas capture v by reference, so the bound int must outlive the form; here it is
    // always a member of p inside ask, which lives through askParams.
    f.number(
        name, label, 0, 255, [&v] { return v; }, [&v](int x) { v = x; });
}

void replaceColour(const EditorContext& c) {
    static ReplaceParams last;
    // ask<ReplaceParams> is spelled out because a lambda does not convert to std::function during
    // template argument deduction, which would make the call fail to compile.
    if (!ask<ReplaceParams>(c, QStringLiteral("Udskift farve"), last, [](SettingsForm& f, auto& p) {
            f.colour(
                "from", QStringLiteral("Farve"), [&p] { return p.from; },
                [&p](TColor v) { p.from = v; });
            f.colour(
                "to", QStringLiteral("Ny farve"), [&p] { return p.to; },
                [&p](TColor v) { p.to = v; });
            f.choice(
                "metode", QStringLiteral("Måde"),
                {QStringLiteral("Erstat"), QStringLiteral("Bland (xor)"),
                 QStringLiteral("Læg til (or)"), QStringLiteral("Forskyd")},
                [&p] { return p.metode; }, [&p](int v) { p.metode = v; });
        }))
        return;
    // Runs only after OK, with the values just accepted.
    c.pic.UdskiftPixels(last.from, last.to, last.metode);
}

void reduceColours(const EditorContext& c) {
    static ChannelParams last;
    if (!ask<ChannelParams>(c, QStringLiteral("Reducér farver"), last,
                            [](SettingsForm& f, auto& p) {
                                f.note(QStringLiteral("Antal trin for hver farvekanal (0 fjerner "
                                                      "kanalen)."));
                                channel(f, "red", QStringLiteral("Rød"), p.r);
                                channel(f, "green", QStringLiteral("Grøn"), p.g);
                                channel(f, "blue", QStringLiteral("Blå"), p.b);
                            }))
        return;
    c.pic.ReducerFarver(last.r, last.g, last.b);
}

void clampColours(const EditorContext& c) {
    static ClampParams last;
    if (!ask<ClampParams>(c, QStringLiteral("Begræns farver"), last, [](SettingsForm& f, auto& p) {
            channel(f, "minRed", QStringLiteral("Mindst rød"), p.minR);
            channel(f, "minGreen", QStringLiteral("Mindst grøn"), p.minG);
            channel(f, "minBlue", QStringLiteral("Mindst blå"), p.minB);
            channel(f, "maxRed", QStringLiteral("Højst rød"), p.maxR);
            channel(f, "maxGreen", QStringLiteral("Højst grøn"), p.maxG);
            channel(f, "maxBlue", QStringLiteral("Højst blå"), p.maxB);
        }))
        return;
    c.pic.JusterFarver(last.minR, last.minG, last.minB, last.maxR, last.maxG, last.maxB);
}

void tone(const EditorContext& c, bool lysere) {
    // One static serves both Lysere and Mørkere, so a step set in one dialog opens in the other.
    static int last = 20;
    if (!ask<int>(c, lysere ? QStringLiteral("Lysere") : QStringLiteral("Mørkere"), last,
                  [](SettingsForm& f, int& v) {
                      f.number(
                          "interval", QStringLiteral("Trin (0-255)"), 0, 255, [&v] { return v; },
                          [&v](int x) { v = x; });
                  }))
        return;
    // lysere chooses the dialog's title and is passed on to Toning together with the step.
    c.pic.Toning(last, lysere);
}

} // namespace

void addColourMenu(const EditorContext& c) {
    // The ampersand makes A the menu's access key.
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("F&arver"));
    TImagePic& pic = c.pic;
    // Appended only to hints of commands that work on the marking or the whole picture; the two
    // outline commands at the end don't get it.
    const QString area = QStringLiteral(" (markeringen eller hele billedet)");
    // Commands with a dialog capture the context by value, since the lambda outlives this call;
    // the others capture the component itself by reference, which must outlive the menu.
    c.command(m, "aUdskift", QStringLiteral("Udskift farve…"),
              QStringLiteral("Giv alle punkter af én farve en ny farve") + area, QKeySequence(),
              [c] { replaceColour(c); });
    c.command(m, "aInverter", QStringLiteral("Invertér"),
              QStringLiteral("Vend farverne om med penselfarven") + area, QKeySequence(),
              [&pic] { pic.Inverter(); });
    c.command(m, "aGraa", QStringLiteral("Gråtoner"), QStringLiteral("Gør billedet gråt") + area,
              QKeySequence(), [&pic] { pic.MakeGray(); });
    c.command(m, "aGraaTilFarve", QStringLiteral("Gråt til farve"),
              QStringLiteral("Farv gråtonerne fra penfarven til penselfarven") + area,
              QKeySequence(), [&pic] { pic.GrayToColor(); });
    c.command(m, "aReducer", QStringLiteral("Reducér farver…"),
              QStringLiteral("Færre trin i hver farvekanal") + area, QKeySequence(),
              [c] { reduceColours(c); });
    c.command(m, "aBegraens", QStringLiteral("Begræns farver…"),
              QStringLiteral("Hold hver farvekanal mellem to grænser") + area, QKeySequence(),
              [c] { clampColours(c); });
    m->addSeparator();
    c.command(m, "aLysere", QStringLiteral("Lysere…"), QStringLiteral("Gør billedet lysere") + area,
              QKeySequence(), [c] { tone(c, true); });
    c.command(m, "aMoerkere", QStringLiteral("Mørkere…"),
              QStringLiteral("Gør billedet mørkere") + area, QKeySequence(),
              [c] { tone(c, false); });
    // IntFade(true) is the left-to-right fade and IntFade(false) the top-to-bottom one, as the
    // hints state.
    c.command(m, "aFadeVandret", QStringLiteral("Tone vandret"),
              QStringLiteral("Tone mod en overgang fra penfarve til penselfarve, fra venstre mod "
                             "højre") +
                  area,
              QKeySequence(), [&pic] { pic.IntFade(true); });
    c.command(m, "aFadeLodret", QStringLiteral("Tone lodret"),
              QStringLiteral("Tone mod en overgang fra penfarve til penselfarve, oppefra og ned") +
                  area,
              QKeySequence(), [&pic] { pic.IntFade(false); });
    m->addSeparator();
    c.command(m, "aOmridsFarve", QStringLiteral("Omrids af farveregelens farve"),
              QStringLiteral("Tegn omridset af områderne i farveregelens farve med penfarven"),
              QKeySequence(), [&pic] { pic.TegnOmrids(); });
    c.command(m, "aOmrids", QStringLiteral("Omrids ved farvegrænser"),
              QStringLiteral("Tegn alle farvegrænser med penfarven"), QKeySequence(),
              [&pic] { pic.DrawOmrids(); });
}

} // namespace pictureeditor
