#include "tooltable.h"

#include "imagepic/checkedint.h"
#include "imagepic/imagepic.h"

#include <vector>

// Friend of TImagePic: the lambdas of the rows may call its protected operations.
struct ToolTable {
    static std::vector<ToolRow> Rows();
    // Arrows on the focus run through its vertical middle from left to right.
    static void MiddleLine(TImagePic& p, const ToolPoint&) {
        p.Y1 = checked::add(p.Y1, checked::sub(p.Y2, p.Y1) / 2);
        p.Y2 = p.Y1;
        p.TegnPil();
    }
    // The operations the drawing tools share.
    static void StartLinie(TImagePic& p, const ToolPoint& at) { p.StartLinie(at.X, at.Y); }
    static void TegnLinie(TImagePic& p, const ToolPoint& at) { p.TegnLinie(at.X, at.Y); }
    static void StartRektangel(TImagePic& p, const ToolPoint& at) { p.StartRektangel(at.X, at.Y); }
    static void Rektangel(TImagePic& p, const ToolPoint& at) { p.Rektangel(at.X, at.Y); }
    static void StartEllipse(TImagePic& p, const ToolPoint& at) { p.StartEllipse(at.X, at.Y); }
    static void Ellipse(TImagePic& p, const ToolPoint& at) { p.Ellipse(at.X, at.Y); }
    static void NoSelect(TImagePic& p, const ToolPoint&) { p.NoSelect(); }
    // The pattern of the current tool on the working rectangle.
    static void Produ(TImagePic& p, const ToolPoint&) { p.ProduTool(); }
    // Pattern strokes: the band goes, the pattern fills what it showed.
    template <RubberBand Kind> static void ProduAfterBand(TImagePic& p, const ToolPoint&) {
        p.EndBand(Kind);
        p.ProduTool();
    }
};

namespace {

constexpr ToolCaption kRekt{"Annuller rektangel", "Undo rectangle"};
constexpr ToolCaption kElip{"Annuller ellipse", "Undo elipse"};
constexpr ToolCaption kPolygon{"Annuller polygon", "Undo polygon"};
constexpr ToolCaption kFyld{"Annuller farvefyld", "Undo fill with color"};
constexpr ToolCaption kSpray{"Annuller spray", "Undo spray"};
constexpr ToolCaption kPil{"Annuller pil", "Undo arrow"};
constexpr ToolCaption kSpecialRamme{"Annuller special ramme", "Undo special border"};
constexpr ToolCaption kSpecialrammeStreg{"Annuller specialramme", "Undo special border"};

ToolRow Tool(int nr, int cursor) {
    ToolRow row;
    row.ToolNr = nr;
    row.CursorNr = cursor;
    return row;
}

// The pattern tools: a rubber band, then the pattern on what it showed; on
// the focus the pattern alone.
ToolRow RectanglePattern(int nr, int cursor) {
    return Tool(nr, cursor)
        .captions(kRekt)
        .band(RubberBand::Rectangle)
        .press(ToolTable::StartRektangel)
        .move(ToolTable::Rektangel)
        .release(ToolTable::ProduAfterBand<RubberBand::Rectangle>)
        .focus(ToolTable::Produ);
}

ToolRow EllipsePattern(int nr, int cursor) {
    return Tool(nr, cursor)
        .captions(kElip)
        .band(RubberBand::Ellipse)
        .press(ToolTable::StartEllipse)
        .move(ToolTable::Ellipse)
        .release(ToolTable::ProduAfterBand<RubberBand::Ellipse>)
        .focus(ToolTable::Produ);
}

} // namespace

// Rows stay apart by a blank line, so that rows filled in on different
// branches merge without touching each other.
std::vector<ToolRow> ToolTable::Rows() {
    return {
        // The focus.
        Tool(0, 4)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartFocus(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.TegnFocus(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutFocus(); }),

        // Drawing tools.
        Tool(1, 5)
            .stroke({"Annuller blyantsstreg", "Undo freehand drawing"})
            .trans(TransRule::Pen)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartFritegn(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.FriTegn(at.X, at.Y); })
            .release(NoSelect),

        Tool(2, 6)
            .stroke({"Annuller streg", "Undo line"})
            .band(RubberBand::Line)
            .trans(TransRule::Pen)
            .press(StartLinie)
            .move(TegnLinie)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutLinie(); }),

        Tool(3, 7)
            .captions(kRekt)
            .band(RubberBand::Rectangle)
            .trans(TransRule::Pen)
            .press(StartRektangel)
            .move(Rektangel)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRektangel(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnRektangel(true); }),

        Tool(4, 9)
            .captions(kRekt)
            .band(RubberBand::Rectangle)
            .filled()
            .trans(TransRule::PenAndBrush)
            .press(StartRektangel)
            .move(Rektangel)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRektangel(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnRektangel(true); }),

        Tool(5, 28)
            .captions(kRekt)
            .band(RubberBand::RoundRect)
            .trans(TransRule::Pen)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartRundRekt(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.RundRekt(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRundRekt(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnRundRekt(true); }),

        Tool(6, 29)
            .captions(kRekt)
            .band(RubberBand::RoundRect)
            .filled()
            .trans(TransRule::PenAndBrush)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartRundRekt(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.RundRekt(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRundRekt(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnRundRekt(true); }),

        Tool(7, 8)
            .captions(kElip)
            .band(RubberBand::Ellipse)
            .trans(TransRule::Pen)
            .press(StartEllipse)
            .move(Ellipse)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutEllipse(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnEllipse(true); }),

        Tool(8, 10)
            .captions(kElip)
            .band(RubberBand::Ellipse)
            .filled()
            .trans(TransRule::PenAndBrush)
            .press(StartEllipse)
            .move(Ellipse)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutEllipse(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.TegnEllipse(true); }),

        Tool(9, 11)
            .stroke(kPolygon)
            .band(RubberBand::Polygon)
            .trans(TransRule::Pen)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartPolygon(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.Polygon(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutPolygon(); }),

        Tool(10, 12)
            .stroke(kPolygon)
            .band(RubberBand::Polygon)
            .filled()
            .trans(TransRule::PenAndBrush)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartPolygon(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.Polygon(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutPolygon(); }),

        Tool(20, 13)
            .stroke(kFyld)
            .kind(PressKind::EndsAtPress)
            .press([](TImagePic& p, const ToolPoint& at) { p.FarveUdfyld(at.X, at.Y); }),

        Tool(21, 14)
            .stroke(kFyld)
            .kind(PressKind::EndsAtPress)
            .press([](TImagePic& p, const ToolPoint& at) { p.FarveUdfyldTil(at.X, at.Y); }),

        // On the focus the blot goes to the focus's centre, which becomes its first corner.
        Tool(22, 31)
            .captions(kSpray)
            .trans(TransRule::PenAndBrush)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartSpray(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.SprayVidere(at.X, at.Y); })
            .release(NoSelect)
            .focus([](TImagePic& p, const ToolPoint&) {
                p.X1 = checked::add(p.X1, checked::sub(p.X2, p.X1) / 2);
                p.Y1 = checked::add(p.Y1, checked::sub(p.Y2, p.Y1) / 2);
                p.Spray(p.X1, p.Y1);
            }),

        // Frames.
        Tool(30, 36)
            .captions({"Annuller ramme", "Undo border"})
            .band(RubberBand::Rectangle)
            .trans(TransRule::Pen)
            .press(StartRektangel)
            .move(Rektangel)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRamme(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.Ramme(); }),

        Tool(31, 25)
            .stroke(kSpecialrammeStreg)
            .onFocus(kSpecialRamme)
            .band(RubberBand::Rectangle)
            .thinPen()
            .trans(TransRule::FrameColours)
            .press(StartRektangel)
            .move(Rektangel)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRammeArt(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.RammeArt(); }),

        Tool(32, 27)
            .stroke(kSpecialrammeStreg)
            .onFocus(kSpecialRamme)
            .band(RubberBand::Rectangle)
            .thinPen()
            .filled()
            .trans(TransRule::FrameColours)
            .press(StartRektangel)
            .move(Rektangel)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutRammeArt(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.RammeArt(); }),

        // Arrows.
        Tool(33, 34)
            .stroke({"Annuller pil", "Undo errow"})
            .onFocus(kPil)
            .band(RubberBand::Line)
            .trans(TransRule::Pen)
            .press(StartLinie)
            .move(TegnLinie)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutPil(); })
            .focus(MiddleLine),

        Tool(34, 35)
            .stroke({"Annuller fyldt pil", "Undo filled errow"})
            .onFocus(kPil)
            .band(RubberBand::Line)
            .filled()
            .trans(TransRule::PenAndBrush)
            .press(StartLinie)
            .move(TegnLinie)
            .release([](TImagePic& p, const ToolPoint&) { p.SlutPil(); })
            .focus(MiddleLine),

        // Text.
        Tool(40, 30)
            .captions({"Annuller tekst", "Undo text"})
            .band(RubberBand::Rectangle)
            .trans(TransRule::PenAndBrush)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartTekstBand(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.TekstBand(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) { p.SlutTekst(); })
            .focus([](TImagePic& p, const ToolPoint&) { p.UdskrivTekst(); }),

        // Patterns.
        Tool(50, 33)
            .stroke({"Annuller farvestreg", "Undo colorline"})
            .band(RubberBand::Line)
            .noEllipseClip()
            .press(StartLinie)
            .move(TegnLinie)
            .release([](TImagePic& p, const ToolPoint&) {
                p.EndBand(RubberBand::Line);
                p.FadeStreg();
            }),

        RectanglePattern(60, 16),

        RectanglePattern(61, 17),

        RectanglePattern(62, 18),

        RectanglePattern(63, 20),

        RectanglePattern(64, 23),

        RectanglePattern(65, 22),

        EllipsePattern(70, 19),

        EllipsePattern(71, 21),

        // The circle fan is always square, as if Shift were held.
        EllipsePattern(80, 24).special().noEllipseClip(),

        // Pixel information: reported at the press, no stroke.
        Tool(100, 15).kind(PressKind::WithoutStroke).press([](TImagePic& p, const ToolPoint& at) {
            p.PixelInfo(at.X, at.Y, at.Button);
        }),

        // The free-form focus; its release does nothing once the outline closed itself.
        Tool(101, 38)
            .press([](TImagePic& p, const ToolPoint& at) { p.StartFriFocus(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.TegnFriFocus(at.X, at.Y); })
            .release([](TImagePic& p, const ToolPoint&) {
                if (!p.NoFriFocus)
                    p.SlutFriFocus();
            }),

        // The edit pencil keeps the previous figure's transparent colour.
        Tool(102, 39)
            .stroke({"Annuller blyantsredigering", "Undo freehand edit drawing"})
            .press([](TImagePic& p, const ToolPoint& at) { p.StartRedBlyant(at.X, at.Y); })
            .move([](TImagePic& p, const ToolPoint& at) { p.RedBlyant(at.X, at.Y); })
            .release(NoSelect),
    };
}

const ToolRow* FindTool(int toolNr) {
    static const std::vector<ToolRow> rows = ToolTable::Rows();
    for (const ToolRow& t : rows)
        if (t.ToolNr == toolNr)
            return &t;
    return nullptr;
}
