/*
 * Drawing tools of the paint control: figures, rubber bands, the polygon, pencils, spray and flood
 * fills. A finished figure goes through drawFigure. It draws the figure on the figure canvas, then
 * either merges it under the colour rule through MakeMeta or draws it again on the picture and the
 * screen. Rubber bands and a polygon in progress go on the screen alone in PenMode::Not. Each is
 * drawn once to erase and once at its new place, so the start, move and end calls must come in
 * that order. Strokes open an undo point through StartEdit with the tool's caption.
 */
#include "imagedraw.h"

#include "checkedint.h"
#include "frames/specialframe.h"
#include "pixelops/sparepixels.h"
#include "tools/figures.h"
#include "tools/polygonpoints.h"
#include "tools/shapes.h"
#include "tools/spray.h"
#include "tools/tooltable.h"

TImageDraw::TImageDraw(QObject* AOwner) : TImageMani(AOwner) {}

bool TImageDraw::filledTool() const {
    const ToolRow* tool = FindTool(ToolNr());
    return tool && tool->Filled;
}

// A fresh meta is made, and the spare pixels are taken before StartEdit opens the undo point.
// drawFigure lends them to the stroke's first change.
void TImageDraw::startStroke() {
    NewMeta(true);
    FStrokeSpare = recyclablePixels();
    StartEdit(StrokeCaption());
}

// ---- the figures ------------------------------------------------------------

void TImageDraw::drawFigure(const Make& make, bool filled, const Step& beforeMerge,
                            const Step& afterDrawing) {
    // The figure canvas gets the figure first; under a colour rule only the merge reaches the
    // picture.
    make(FigureCanvas(), filled);
    // The picture shares its pixels with the undo point the stroke opened:
    // its first change is written into the old undo point's.
    const pixelops::SparePixels lent(std::move(FStrokeSpare));
    if (MetaMetode() != mmNormal) {
        if (beforeMerge)
            beforeMerge();
        MakeMeta();
    } else {
        pixelops::ownPixels(Picture().Image());
        make(Picture().canvas(), filled);
        make(ScreenCanvas(), filled);
        // Without afterDrawing, StregXY runs, as it also does at the start of MakeMeta's merge.
        if (afterDrawing)
            afterDrawing();
        else
            StregXY();
        SetMetaTrans(true);
    }
    SetModified(true);
}

void TImageDraw::figure(const Make& make, bool MedPic) {
    if (MedPic)
        drawFigure(make, filledTool());
    else
        make(ScreenCanvas(), false); // the rubber band: the outline alone
}

void TImageDraw::SpecialXY() {
    SetWork(Work().to(squareCorner(start(), moving())));
}

void TImageDraw::setWorkingRect(const TRect& r) {
    SetWork(WorkRect::of(r));
}

void TImageDraw::TegnStreg(bool MedPic) {
    // With SpecialTool the end of the working rectangle is snapped before drawing, so each canvas
    // drawFigure hands in gets the same snapped line.
    const Make line = [this](Canvas& c, bool) {
        if (SpecialTool)
            SetWork(Work().to(snapLineEnd(start(), moving())));
        c.MoveTo(start().x(), start().y());
        c.LineTo(moving().x(), moving().y());
    };
    if (!MedPic) {
        line(ScreenCanvas(), false);
        return;
    }
    // The pencil goes on from its last point, which the figure's rectangle would replace.
    const WorkRect stroke = Work();
    drawFigure(line, false, [this] { StregXY(); });
    if (const ToolRow* tool = FindTool(ToolNr()); tool && tool->KeepsPoint)
        SetWork(stroke);
}

void TImageDraw::TegnRektangel(bool MedPic) {
    const Make rect = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        drawRectFigure(c, start(), moving(), filled, BrushColor());
    };
    figure(rect, MedPic);
}

void TImageDraw::TegnRundRekt(bool MedPic) {
    const Make round = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        const QSize corners = roundCorners(start(), moving(), FDraw.RoundB, FDraw.RoundH);
        drawRoundRectFigure(c, start(), moving(), corners, filled, BrushColor());
    };
    figure(round, MedPic);
}

void TImageDraw::TegnEllipse(bool MedPic) {
    const Make ellipse = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        drawEllipseFigure(c, start(), moving(), filled, PenColor(), BrushColor());
    };
    figure(ellipse, MedPic);
}

void TImageDraw::TegnPolygon(bool MedPic) {
    const Make polygon = [this](Canvas& c, bool filled) {
        drawPolygonFigure(c, Points().List.upTo(Points().Count - 1), Points().Count, filled,
                          PenColor(), BrushColor());
    };
    if (!MedPic) {
        polygon(ScreenCanvas(), false);
        return;
    }
    // Under a colour rule the merge covers the points' box; the figure's
    // rectangle is then the box grown by the pen width.
    const Step box = [this] {
        setWorkingRect(polygonBounds(Points().List, Points().Count - 1, 0));
    };
    drawFigure(polygon, filledTool(), box, box);
    // The last point leaves Count; the figure rectangle is then the box of the points left, grown
    // by the pen width.
    Points().Count = checked::sub(Points().Count, 1);
    SetFigureRect(polygonBounds(Points().List, Points().Count, PenWidth()));
    setWorkingRect(FigureRect());
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::TegnPil() {
    const ToolRow* tool = FindTool(ToolNr());
    // Without a tool row there is no arrow head.
    const ArrowHeadStyle head = tool ? tool->Head : ArrowHeadStyle::None;
    const Make arrow = [this, head](Canvas& c, bool) {
        c.Brush.Color = BrushColor();
        c.Pen.Color = PenColor();
        drawArrow(c, start(), moving(), FDraw.Pil(), head);
    };
    // bounds runs both before a merge and after a normal draw, so either way the figure rectangle
    // is the arrow's bounds with the pen width.
    const Step bounds = [this] {
        SetFigureRect(arrowBounds(start(), moving(), FDraw.Pil(), PenWidth()));
        setWorkingRect(FigureRect());
    };
    drawFigure(arrow, false, bounds, bounds);
}

void TImageDraw::Ramme() {
    const Make frame = [this](Canvas& c, bool) {
        OmbytXY();
        drawLineFrame(c, Work().rect(), FDraw.BorderLines, FDraw.BorderSpace, FDraw.BorderCount,
                      Papirfarve(), PenColor());
    };
    drawFigure(frame, false);
}

void TImageDraw::RammeArt() {
    const Make frame = [this](Canvas& c, bool filled) {
        OmbytXY();
        SetFigureRect(Work().rect());
        // Each canvas drawFigure passes computes the same inside, so whichever is stored last is
        // the frame's.
        const FrameColours colours{PenColor(), RamFarveLys(), RamFarveSkygge(), BrushColor()};
        SetFrameInside(
            drawSpecialFrame(c, FigureRect(), FDraw.Rings(), colours, filled, PenWidth()));
    };
    drawFigure(frame, filledTool());
}

// ---- rubber bands -------------------------------------------------------------

void TImageDraw::drawBand(RubberBand kind) {
    // Kinds without a case draw nothing, so drawing twice stays balanced.
    switch (kind) {
    case RubberBand::Line:
        TegnStreg(false);
        break;
    case RubberBand::Rectangle:
        TegnRektangel(false);
        break;
    case RubberBand::RoundRect:
        TegnRundRekt(false);
        break;
    case RubberBand::Ellipse:
        TegnEllipse(false);
        break;
    default:
        break;
    }
}

void TImageDraw::StartBand(RubberBand kind, int X, int Y) {
    startStroke();
    // In Not mode a band drawn twice in the same place erases itself; EndBand restores Copy.
    ScreenSettings().Pen.Mode = PenMode::Not;
    SetWork(WorkRect::at(QPoint(X, Y)));
    drawBand(kind);
}

void TImageDraw::MoveBand(RubberBand kind, int X, int Y) {
    // The old band is drawn again to erase it, the working rectangle moves, then the new band is
    // drawn.
    drawBand(kind);
    SetWork(Work().to(QPoint(X, Y)));
    drawBand(kind);
}

void TImageDraw::EndBand(RubberBand kind) {
    // Erases the last band and restores copy mode; nothing is drawn on the picture here.
    drawBand(kind);
    ScreenSettings().Pen.Mode = PenMode::Copy;
}

// ---- polygon --------------------------------------------------------------------

void TImageDraw::StartPolygon(int X, int Y) {
    NewMeta(true);
    // A polygon under way is erased from the screen before the corner is added. The first corner
    // opens the undo point and switches the screen pen to Not.
    if (Points().Count != 0) {
        TegnPolygon(false);
    } else {
        StartEdit(StrokeCaption());
        ScreenSettings().Pen.Mode = PenMode::Not;
    }
    addPolygonCorner(Points().List, Points().Count, FDraw.PolyAntal, QPoint(X, Y));
    TegnPolygon(false);
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::Polygon(int X, int Y) {
    TegnPolygon(false);
    movePolygonCorner(Points().List, Points().Count, FDraw.PolyAntal, QPoint(X, Y));
    TegnPolygon(false);
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::SlutPolygon() {
    if (!polygonComplete(Points().Count, FDraw.PolyAntal))
        return; // the next press adds a corner
    // The band is erased, copy mode restored and the polygon drawn finally; Count 0 ends it.
    TegnPolygon(false);
    ScreenSettings().Pen.Mode = PenMode::Copy;
    TegnPolygon(true);
    Points().Count = 0;
}

// Without a polygon in progress there is nothing to close (and no undo point
// was opened for one).
void TImageDraw::AfslutPolygon() {
    if (Points().Count == 0)
        return;
    TegnPolygon(false);
    ScreenSettings().Pen.Mode = PenMode::Copy;
    closePolygon(Points().List, Points().Count);
    TegnPolygon(true);
    Points().Count = 0;
}

// ---- pencils, spray and fills -------------------------------------------------------

bool TImageDraw::ruleRefuses(int X, int Y) {
    // The colour rule is checked against the screen's pixel at the point.
    return !colourRule().Allows(ScreenSettings().Pixel(X, Y));
}

void TImageDraw::PutPixel(int X, int Y) {
    if (ruleRefuses(X, Y))
        return;
    const std::vector<QPoint> dot{QPoint(X, Y)};
    putDots(Meta().canvas(), dot, PenColor());
    putDots(Picture().canvas(), dot, PenColor());
    putDots(ScreenCanvas(), dot, PenColor());
    SetModified(true);
}

void TImageDraw::StartFritegn(int X, int Y) {
    SetMetaTrans(true);
    startStroke();
    SetWork(WorkRect::at(QPoint(X, Y)));
    PutPixel(X, Y);
}

void TImageDraw::FriTegn(int X, int Y) {
    // A move onto the last point drawn adds nothing.
    if (QPoint(X, Y) == start())
        return;
    SetWork(Work().to(QPoint(X, Y)));
    TegnStreg(true);
    // The next segment starts where this one ended.
    SetWork(WorkRect::at(moving()));
    PutPixel(X, Y); // the end pixel the line leaves out
}

void TImageDraw::PutRedPixel(int X, int Y) {
    if (ruleRefuses(X, Y))
        return;
    // redX -1 marks a stroke's first point: there is no previous point, so the edit point is drawn
    // alone.
    const QPoint previous(redX, redY);
    for (Canvas* c : {&ScreenCanvas(), &Picture().canvas(), &Meta().canvas()})
        drawEditPoint(*c, QPoint(X, Y), redX >= 0 ? &previous : nullptr, PenWidth(), PenColor(),
                      BrushColor(), GetBrushStyle());
    redX = X;
    redY = Y;
    SetModified(true);
}

void TImageDraw::StartRedBlyant(int X, int Y) {
    SetMetaTrans(true);
    NewMeta(true);
    redX = -1;
    StartEdit(StrokeCaption());
    SetWork(WorkRect::at(QPoint(X, Y)));
    PutRedPixel(X, Y);
}

void TImageDraw::RedBlyant(int X, int Y) {
    if (QPoint(X, Y) == start())
        return;
    SetWork(WorkRect::at(QPoint(X, Y)));
    PutRedPixel(X, Y);
}

// One blot, computed once and put identically on every surface. Under a
// colour rule the blot's square is the area merged.
void TImageDraw::Spray(int X, int Y) {
    const int r = FDraw.SprayRadius;
    const SprayBlot blot = sprayBlot(QPoint(X, Y), r, FDraw.SprayProcent,
                                     [this](int n) { return Random().Random(n); });
    putDots(Meta().canvas(), blot.dots, BrushColor());
    if (MetaMetode() != mmNormal) {
        // The merged square runs from X - r to X + r: r 5 at 10,10 gives 5,5 to 15,15.
        setWorkingRect(
            Rect(checked::sub(X, r), checked::sub(Y, r), checked::add(X, r), checked::add(Y, r)));
        MakeMeta();
    } else {
        putDots(Picture().canvas(), blot.dots, BrushColor());
        putDots(ScreenCanvas(), blot.dots, BrushColor());
        SetMetaTrans(true);
    }
    SetModified(true);
}

void TImageDraw::StartSpray(int X, int Y) {
    SetMetaTrans(true);
    startStroke();
    Spray(X, Y);
    FSprayCentre = QPoint(X, Y);
}

void TImageDraw::SprayVidere(int X, int Y) {
    // A new blot is sprayed only once sprayMovedOn, given the radius, finds the pointer far enough
    // from the last blot's centre.
    if (!sprayMovedOn(FSprayCentre, QPoint(X, Y), FDraw.SprayRadius))
        return;
    Spray(X, Y);
    FSprayCentre = QPoint(X, Y);
}

// Straight into the picture: no drawn object. A point the colour rule
// protects changes nothing and opens no undo point.
void TImageDraw::fill(int X, int Y, FillStyle style) {
    if (ruleRefuses(X, Y))
        return;
    // The picture's pixels are shared with the undo point about to open: its
    // fill writes into those of the undo point before.
    QImage spare = recyclablePixels();
    StartEdit(StrokeCaption());
    // colourOf sets the canvas's brush and returns the colour the fill works against: the pixel
    // under the point for FillStyle::Surface, otherwise the pen colour.
    auto colourOf = [&](Canvas& c) {
        c.Brush.Color = BrushColor();
        c.Brush.Style = GetBrushStyle();
        return style == FillStyle::Surface ? c.Pixel(X, Y) : PenColor();
    };
    // A screen holding the picture's own pixels would be flooded exactly as
    // the picture is: it takes the filled picture's pixels instead.
    const bool shown = SurfaceIs(Picture().Image());
    const TColor onScreen = colourOf(ScreenSettings());
    if (!shown)
        ScreenCanvas().FloodFill(X, Y, onScreen, style);
    Canvas& picture = Picture().canvas();
    const pixelops::SparePixels lent(std::move(spare));
    // The fill returns the area it changed, which a shared screen then shows anew.
    const QRect changed = picture.FloodFill(X, Y, colourOf(picture), style);
    if (shown)
        ShareSurface(Picture().Image(), changed);
    SetModified(true);
    // A fill leaves no drawn object: it is cleared before dropObject tells the listeners, and any
    // selection is dropped.
    ClearObjekt();
    NoSelect();
    dropObject();
}

void TImageDraw::FarveUdfyld(int X, int Y) {
    fill(X, Y, FillStyle::Surface);
}

void TImageDraw::FarveUdfyldTil(int X, int Y) {
    fill(X, Y, FillStyle::Border);
}
