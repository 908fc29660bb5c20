/*
 * Holds the paint control's table of tools, one ToolRow per tool number, and the lookups over it.
 * Tool fills in a row's identity; Figure and FilledFigure add the settings shared by outline and
 * filled figures, and Pattern adds those of the pattern tools, each by chaining ToolRow's setters
 * onto the row before it. AllTools builds the whole table once, and FindTool and GeneratorFor
 * search it by tool number. Every value of tool::Number has exactly one row.
 */
#include "tooltable.h"

namespace {

// Captions shared by several rows, each a Danish and an English text: kRekt serves the rectangle
// and round-rectangle figures and the six rectangle-banded patterns, and kElip serves the ellipse
// figures and the three ellipse patterns.
constexpr ToolCaption kRekt{"Annuller rektangel", "Undo rectangle"};
constexpr ToolCaption kElip{"Annuller ellipse", "Undo elipse"};
constexpr ToolCaption kPolygon{"Annuller polygon", "Undo polygon"};
// Both fill tools pass this to stroke.
constexpr ToolCaption kFyld{"Annuller farvefyld", "Undo fill with color"};
// The two special-frame captions differ only in their first text; both special frames pass
// kSpecialrammeStreg to stroke and kSpecialRamme to onFocus.
constexpr ToolCaption kSpecialRamme{"Annuller special ramme", "Undo special border"};
constexpr ToolCaption kSpecialrammeStreg{"Annuller specialramme", "Undo special border"};

// Sets only the number, cursor, family, name and icon key; every other field stays as a
// default-constructed ToolRow has it, so each row starts from the same defaults before its chained
// setters.
ToolRow Tool(int nr, int cursor, ToolFamily family, const char* navn, const char* icon) {
    ToolRow row;
    row.ToolNr = nr;
    row.CursorNr = cursor;
    row.Family = family;
    row.Navn = navn;
    row.IconKey = icon;
    return row;
}

ToolRow Figure(int nr, int cursor, const char* navn, const char* icon, ToolCaption caption,
               RubberBand band) {
    // The common part of the figure family: captions, band and trans(TransRule::Pen). Rows built
    // here can still chain more setters, as the round rectangles add RoundCorners.
    return Tool(nr, cursor, ToolFamily::Figurer, navn, icon)
        .captions(caption)
        .band(band)
        .trans(TransRule::Pen);
}

ToolRow FilledFigure(int nr, int cursor, const char* navn, const char* icon, ToolCaption caption,
                     RubberBand band) {
    // Built on Figure, so filled and outline figures share captions and band; trans is called a
    // second time here, with PenAndBrush after Figure's Pen, and the brush style setting is added.
    return Figure(nr, cursor, navn, icon, caption, band)
        .filled()
        .trans(TransRule::PenAndBrush)
        .colours(ToolColours::PenAndBrush)
        .uses(ToolSetting::BrushStyle);
}

// The pattern tools: a rubber band, then the pattern on what it showed.
ToolRow Pattern(int nr, int cursor, const char* navn, const char* icon, PatternGenerator make,
                ToolCaption caption, RubberBand band) {
    // Unlike Figure, no trans setter is called here, and the generator passed in goes to pattern.
    return Tool(nr, cursor, ToolFamily::Moenstre, navn, icon)
        .captions(caption)
        .band(band)
        .pattern(make)
        .colours(ToolColours::PenAndBrush);
}

} // namespace

// Rows stay apart by a blank line, so that rows filled in on different
// branches merge without touching each other.
const std::vector<ToolRow>& AllTools() {
    using F = ToolFamily;
    // This is a function-local static, so it is built on the first call, only once even when
    // several threads call, and kept until the program ends. The rows are not in tool-number
    // order, which matters only to the cost of FindTool's linear scan. ColourLine is in the
    // Moenstre family but is built with Tool rather than Pattern, because it adds stroke,
    // alongLine and noEllipseClip.
    static const std::vector<ToolRow> rows = {
        // The focus: a right-button drag marks like the left one.
        Tool(tool::Focus, 4, F::Markering, "Markér område", "focus")
            .noRightSwap()
            .colours(ToolColours::None),

        // Its release does nothing once the outline closed itself.
        Tool(tool::FreeFocus, 38, F::Markering, "Frihåndsmarkering", "free-focus")
            .colours(ToolColours::None),

        // Reported at the press, no stroke.
        Tool(tool::PixelInfo, 15, F::Markering, "Aflæs farve", "pixel-info")
            .kind(PressKind::WithoutStroke)
            .colours(ToolColours::None),

        // The pencil goes on from its last point.
        Tool(tool::Pencil, 5, F::Tegning, "Blyant", "pencil")
            .stroke({"Annuller blyantsstreg", "Undo freehand drawing"})
            .trans(TransRule::Pen)
            .keepsPoint(),

        // The edit pencil keeps the previous figure's transparent colour.
        Tool(tool::EditPencil, 39, F::Tegning, "Redigeringsblyant", "edit-pencil")
            .stroke({"Annuller blyantsredigering", "Undo freehand edit drawing"})
            .colours(ToolColours::PenAndBrush),

        Tool(tool::Line, 6, F::Tegning, "Linje", "line")
            .stroke({"Annuller streg", "Undo line"})
            .band(RubberBand::Line)
            .trans(TransRule::Pen),

        Tool(tool::Arrow, 34, F::Tegning, "Pil", "arrow")
            .stroke({"Annuller pil", "Undo errow"})
            .onFocus({"Annuller pil", "Undo arrow"})
            .band(RubberBand::Line)
            .head(ArrowHeadStyle::Open)
            .trans(TransRule::Pen)
            .uses(ToolSetting::ArrowHead),

        Tool(tool::FilledArrow, 35, F::Tegning, "Fyldt pil", "filled-arrow")
            .stroke({"Annuller fyldt pil", "Undo filled errow"})
            .onFocus({"Annuller pil", "Undo arrow"})
            .band(RubberBand::Line)
            .filled()
            .head(ArrowHeadStyle::Filled)
            .trans(TransRule::PenAndBrush)
            .colours(ToolColours::PenAndBrush)
            .uses(ToolSetting::ArrowHead),

        Figure(tool::Rectangle, 7, "Rektangel", "rectangle", kRekt, RubberBand::Rectangle),

        FilledFigure(tool::FilledRectangle, 9, "Fyldt rektangel", "filled-rectangle", kRekt,
                     RubberBand::Rectangle),

        Figure(tool::RoundRect, 28, "Afrundet rektangel", "round-rect", kRekt,
               RubberBand::RoundRect)
            .uses(ToolSetting::RoundCorners),

        FilledFigure(tool::FilledRoundRect, 29, "Fyldt afrundet rektangel", "filled-round-rect",
                     kRekt, RubberBand::RoundRect)
            .uses(ToolSetting::RoundCorners),

        Figure(tool::Ellipse, 8, "Ellipse", "ellipse", kElip, RubberBand::Ellipse),

        FilledFigure(tool::FilledEllipse, 10, "Fyldt ellipse", "filled-ellipse", kElip,
                     RubberBand::Ellipse),

        Figure(tool::Polygon, 11, "Polygon", "polygon", kPolygon, RubberBand::Polygon)
            .onFocus({})
            .uses(ToolSetting::PolygonCorners),

        FilledFigure(tool::FilledPolygon, 12, "Fyldt polygon", "filled-polygon", kPolygon,
                     RubberBand::Polygon)
            .onFocus({})
            .uses(ToolSetting::PolygonCorners),

        Tool(tool::Fill, 13, F::Udfyldning, "Udfyld flade", "fill")
            .stroke(kFyld)
            .kind(PressKind::EndsAtPress)
            .colours(ToolColours::Brush)
            .uses(ToolSetting::BrushStyle),

        // The border is the pen's colour.
        Tool(tool::FillToBorder, 14, F::Udfyldning, "Udfyld til kant", "fill-to-border")
            .stroke(kFyld)
            .kind(PressKind::EndsAtPress)
            .colours(ToolColours::PenAndBrush)
            .uses(ToolSetting::BrushStyle),

        Tool(tool::Spray, 31, F::Udfyldning, "Spray", "spray")
            .captions({"Annuller spray", "Undo spray"})
            .trans(TransRule::PenAndBrush)
            .colours(ToolColours::Brush)
            .uses(ToolSetting::Spray),

        Tool(tool::Frame, 36, F::Rammer, "Ramme", "frame")
            .captions({"Annuller ramme", "Undo border"})
            .band(RubberBand::Rectangle)
            .trans(TransRule::Pen)
            .uses(ToolSetting::LineFrame),

        Tool(tool::SpecialFrame, 25, F::Rammer, "Specialramme", "special-frame")
            .stroke(kSpecialrammeStreg)
            .onFocus(kSpecialRamme)
            .band(RubberBand::Rectangle)
            .thinPen()
            .trans(TransRule::FrameColours)
            .uses(ToolSetting::SpecialFrame),

        Tool(tool::FilledSpecialFrame, 27, F::Rammer, "Fyldt specialramme", "filled-special-frame")
            .stroke(kSpecialrammeStreg)
            .onFocus(kSpecialRamme)
            .band(RubberBand::Rectangle)
            .thinPen()
            .filled()
            .trans(TransRule::FrameColours)
            .colours(ToolColours::PenAndBrush)
            .uses(ToolSetting::SpecialFrame),

        Tool(tool::Text, 30, F::Tekst, "Tekst", "text")
            .captions({"Annuller tekst", "Undo text"})
            .band(RubberBand::Rectangle)
            .trans(TransRule::PenAndBrush)
            .colours(ToolColours::PenAndBrush), // the shadow in the brush colour

        // The colour line runs along its line; nothing on the focus.
        Tool(tool::ColourLine, 33, F::Moenstre, "Falmende streg", "colour-line")
            .stroke({"Annuller farvestreg", "Undo colorline"})
            .band(RubberBand::Line)
            .noEllipseClip()
            .alongLine()
            .pattern(TegnFadeStreg)
            .colours(ToolColours::PenAndBrush),

        Pattern(tool::Dots, 16, "Prikker", "dots", MakePrikker, kRekt, RubberBand::Rectangle),

        Pattern(tool::Lines, 17, "Streger", "lines", MakeLinier, kRekt, RubberBand::Rectangle),

        Pattern(tool::Rectangles, 18, "Rektangler", "rectangles", MakeRektangler, kRekt,
                RubberBand::Rectangle),

        Pattern(tool::ZoomRectangles, 20, "Zoomende rektangler", "zoom-rectangles", MakeZoomRekter,
                kRekt, RubberBand::Rectangle),

        Pattern(tool::RectangleFan, 23, "Rektangelvifte", "rectangle-fan", MakeRektangelVifte,
                kRekt, RubberBand::Rectangle),

        Pattern(tool::Curves, 22, "Funktionskurver", "curves", MakeFunktioner, kRekt,
                RubberBand::Rectangle),

        Pattern(tool::Ellipses, 19, "Ellipser", "ellipses", MakeElipser, kElip,
                RubberBand::Ellipse),

        Pattern(tool::ZoomEllipses, 21, "Zoomende ellipser", "zoom-ellipses", MakeZoomElipser,
                kElip, RubberBand::Ellipse),

        // The circle fan is always square, as if Shift were held.
        Pattern(tool::CircleFan, 24, "Cirkelvifte", "circle-fan", MakeCirkelVifte, kElip,
                RubberBand::Ellipse)
            .special()
            .noEllipseClip(),
    };
    // This is a reference into the static, so pointers that FindTool returns stay valid until the
    // program ends.
    return rows;
}

// A linear scan over the 33 rows that returns the row with the number. A number without a row,
// such as 99 or a negative one, gives nullptr.
const ToolRow* FindTool(int toolNr) {
    for (const ToolRow& t : AllTools())
        if (t.ToolNr == toolNr)
            return &t;
    return nullptr;
}

PatternGenerator GeneratorFor(int toolNr) {
    // For a number without a row the result is nullptr; otherwise the row's Generator is returned
    // as the row holds it.
    const ToolRow* t = FindTool(toolNr);
    return t ? t->Generator : nullptr;
}
