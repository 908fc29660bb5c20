#include "imagedraw.h"

#include "checkedint.h"
#include "frames/specialframe.h"
#include "tools/figures.h"
#include "tools/polygonpoints.h"
#include "tools/shapes.h"
#include "tools/spray.h"
#include "tools/tooltable.h"

TImageDraw::TImageDraw(QObject* AOwner) : TImageMani(AOwner) {}

bool TImageDraw::filledTool() const {
    const ToolRow* tool = FindTool(FToolNr);
    return tool && tool->Filled;
}

void TImageDraw::startStroke() {
    NewMeta(true);
    StartEdit(StrokeCaption());
}

// ---- the figures ------------------------------------------------------------

void TImageDraw::drawFigure(const Make& make, bool filled, const Step& beforeMerge,
                            const Step& afterDrawing) {
    make(MetaBitmap->canvas(), filled);
    if (FMetaMetode != mmNormal) {
        if (beforeMerge)
            beforeMerge();
        MakeMeta();
    } else {
        make(Picture().canvas(), filled);
        make(ScreenCanvas(), filled);
        if (afterDrawing)
            afterDrawing();
        else
            StregXY();
        FMetaTrans = true;
    }
    FModified = true;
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
    if (const ToolRow* tool = FindTool(FToolNr); tool && tool->KeepsPoint)
        SetWork(stroke);
}

void TImageDraw::TegnRektangel(bool MedPic) {
    const Make rect = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        drawRectFigure(c, start(), moving(), filled, FBrushColor);
    };
    figure(rect, MedPic);
}

void TImageDraw::TegnRundRekt(bool MedPic) {
    const Make round = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        const QSize corners = roundCorners(start(), moving(), FDraw.RoundB, FDraw.RoundH);
        drawRoundRectFigure(c, start(), moving(), corners, filled, FBrushColor);
    };
    figure(round, MedPic);
}

void TImageDraw::TegnEllipse(bool MedPic) {
    const Make ellipse = [this](Canvas& c, bool filled) {
        if (SpecialTool)
            SpecialXY();
        drawEllipseFigure(c, start(), moving(), filled, FPenColor, FBrushColor);
    };
    figure(ellipse, MedPic);
}

void TImageDraw::TegnPolygon(bool MedPic) {
    const Make polygon = [this](Canvas& c, bool filled) {
        drawPolygonFigure(c, Poly.upTo(FPolyCount - 1), FPolyCount, filled, FPenColor, FBrushColor);
    };
    if (!MedPic) {
        polygon(ScreenCanvas(), false);
        return;
    }
    // Under a colour rule the merge covers the points' box; the figure's
    // rectangle is then the box grown by the pen width.
    const Step box = [this] { setWorkingRect(polygonBounds(Poly, FPolyCount - 1, 0)); };
    drawFigure(polygon, filledTool(), box, box);
    FPolyCount = checked::sub(FPolyCount, 1);
    SetFigureRect(polygonBounds(Poly, FPolyCount, FPenWidth));
    setWorkingRect(FigureRect());
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::TegnPil() {
    const ToolRow* tool = FindTool(FToolNr);
    const ArrowHeadStyle head = tool ? tool->Head : ArrowHeadStyle::None;
    const Make arrow = [this, head](Canvas& c, bool) {
        c.Brush.Color = FBrushColor;
        c.Pen.Color = FPenColor;
        drawArrow(c, start(), moving(), FDraw.Pil(), head);
    };
    const Step bounds = [this] {
        SetFigureRect(arrowBounds(start(), moving(), FDraw.Pil(), FPenWidth));
        setWorkingRect(FigureRect());
    };
    drawFigure(arrow, false, bounds, bounds);
}

void TImageDraw::Ramme() {
    const Make frame = [this](Canvas& c, bool) {
        OmbytXY();
        drawLineFrame(c, Work().rect(), FDraw.BorderLines, FDraw.BorderSpace, FDraw.BorderCount,
                      FPapirfarve, FPenColor);
    };
    drawFigure(frame, false);
}

void TImageDraw::RammeArt() {
    const Make frame = [this](Canvas& c, bool filled) {
        OmbytXY();
        SetFigureRect(Work().rect());
        const FrameColours colours{FPenColor, FRamFarveLys, FRamFarveSkygge, FBrushColor};
        SetFrameInside(
            drawSpecialFrame(c, FigureRect(), FDraw.Rings(), colours, filled, FPenWidth));
    };
    drawFigure(frame, filledTool());
}

// ---- rubber bands -------------------------------------------------------------

void TImageDraw::drawBand(RubberBand kind) {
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
    ScreenCanvas().Pen.Mode = PenMode::Not;
    SetWork(WorkRect::at(QPoint(X, Y)));
    drawBand(kind);
}

void TImageDraw::MoveBand(RubberBand kind, int X, int Y) {
    drawBand(kind);
    SetWork(Work().to(QPoint(X, Y)));
    drawBand(kind);
}

void TImageDraw::EndBand(RubberBand kind) {
    drawBand(kind);
    ScreenCanvas().Pen.Mode = PenMode::Copy;
}

// ---- polygon --------------------------------------------------------------------

void TImageDraw::StartPolygon(int X, int Y) {
    NewMeta(true);
    if (FPolyCount != 0) {
        TegnPolygon(false);
    } else {
        StartEdit(StrokeCaption());
        ScreenCanvas().Pen.Mode = PenMode::Not;
    }
    addPolygonCorner(Poly, FPolyCount, FDraw.PolyAntal, QPoint(X, Y));
    TegnPolygon(false);
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::Polygon(int X, int Y) {
    TegnPolygon(false);
    movePolygonCorner(Poly, FPolyCount, FDraw.PolyAntal, QPoint(X, Y));
    TegnPolygon(false);
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::SlutPolygon() {
    if (!polygonComplete(FPolyCount, FDraw.PolyAntal))
        return; // the next press adds a corner
    TegnPolygon(false);
    ScreenCanvas().Pen.Mode = PenMode::Copy;
    TegnPolygon(true);
    FPolyCount = 0;
}

// Without a polygon in progress there is nothing to close (and no undo point
// was opened for one).
void TImageDraw::AfslutPolygon() {
    if (FPolyCount == 0)
        return;
    TegnPolygon(false);
    ScreenCanvas().Pen.Mode = PenMode::Copy;
    closePolygon(Poly, FPolyCount);
    TegnPolygon(true);
    FPolyCount = 0;
}

// ---- pencils, spray and fills -------------------------------------------------------

bool TImageDraw::ruleRefuses(int X, int Y) {
    return !colourRule().Allows(ScreenCanvas().Pixel(X, Y));
}

void TImageDraw::PutPixel(int X, int Y) {
    if (ruleRefuses(X, Y))
        return;
    const std::vector<QPoint> dot{QPoint(X, Y)};
    putDots(MetaBitmap->canvas(), dot, FPenColor);
    putDots(Picture().canvas(), dot, FPenColor);
    putDots(ScreenCanvas(), dot, FPenColor);
    FModified = true;
}

void TImageDraw::StartFritegn(int X, int Y) {
    FMetaTrans = true;
    startStroke();
    SetWork(WorkRect::at(QPoint(X, Y)));
    PutPixel(X, Y);
}

void TImageDraw::FriTegn(int X, int Y) {
    if (QPoint(X, Y) == start())
        return;
    SetWork(Work().to(QPoint(X, Y)));
    TegnStreg(true);
    SetWork(WorkRect::at(moving()));
    PutPixel(X, Y); // the end pixel the line leaves out
}

void TImageDraw::PutRedPixel(int X, int Y) {
    if (ruleRefuses(X, Y))
        return;
    const QPoint previous(redX, redY);
    for (Canvas* c : {&ScreenCanvas(), &Picture().canvas(), &MetaBitmap->canvas()})
        drawEditPoint(*c, QPoint(X, Y), redX >= 0 ? &previous : nullptr, FPenWidth, FPenColor,
                      FBrushColor, FBrushStyle);
    redX = X;
    redY = Y;
    FModified = true;
}

void TImageDraw::StartRedBlyant(int X, int Y) {
    FMetaTrans = true;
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
    putDots(MetaBitmap->canvas(), blot.dots, FBrushColor);
    if (FMetaMetode != mmNormal) {
        setWorkingRect(
            Rect(checked::sub(X, r), checked::sub(Y, r), checked::add(X, r), checked::add(Y, r)));
        MakeMeta();
    } else {
        putDots(Picture().canvas(), blot.dots, FBrushColor);
        putDots(ScreenCanvas(), blot.dots, FBrushColor);
        FMetaTrans = true;
    }
    FModified = true;
}

void TImageDraw::StartSpray(int X, int Y) {
    FMetaTrans = true;
    startStroke();
    Spray(X, Y);
    FSprayCentre = QPoint(X, Y);
}

void TImageDraw::SprayVidere(int X, int Y) {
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
    StartEdit(StrokeCaption());
    for (Canvas* c : {&ScreenCanvas(), &Picture().canvas()}) {
        c->Brush.Color = FBrushColor;
        c->Brush.Style = FBrushStyle;
        c->FloodFill(X, Y, style == FillStyle::Surface ? c->Pixel(X, Y) : FPenColor, style);
    }
    FModified = true;
    Objekt = false;
    NoSelect();
    dropObject();
}

void TImageDraw::FarveUdfyld(int X, int Y) {
    fill(X, Y, FillStyle::Surface);
}

void TImageDraw::FarveUdfyldTil(int X, int Y) {
    fill(X, Y, FillStyle::Border);
}
