/*
 * Builds the table that gives each tool its press, move, release and focus operations, as function
 * pointers into the drawing control. ToolOperations, a friend of TImagePic, holds the shared
 * forwarders and row makers. Rows name these or use captureless lambdas, which convert to ToolOp.
 * OperationsOf builds the table on its first call and looks tools up in it by number.
 */
#include "tooloperations.h"

#include "imagepic.h"

#include <vector>

// Friend of TImagePic: its lambdas call the control's protected operations.
struct ToolOperations {
    static std::vector<ToolOps> All();

    // The arguments follow the field order of ToolOps; a row without a focus operation leaves it
    // out and gets nullptr.
    static ToolOps Ops(int nr, ToolOp press, ToolOp move, ToolOp release, ToolOp focus = nullptr) {
        return {nr, press, move, release, focus};
    }
    // Arrows on the focus run through its vertical middle from left to right.
    static void MiddleLine(TImagePic& p, const ToolPoint&) {
        // Only the y values change: X1 and X2 keep the focus's ends and both y values become its
        // centre, so the arrow spans the focus's full width.
        const WorkRect w = p.Work();
        const int middle = w.centre().y();
        p.SetWork({w.X1, middle, w.X2, middle});
        p.TegnPil();
    }
    // Thin forwarders that pass on the point's X and Y, or ignore the point, so that several rows
    // can share them.
    static void StartLinie(TImagePic& p, const ToolPoint& at) { p.StartLinie(at.X, at.Y); }
    static void TegnLinie(TImagePic& p, const ToolPoint& at) { p.TegnLinie(at.X, at.Y); }
    static void StartRektangel(TImagePic& p, const ToolPoint& at) { p.StartRektangel(at.X, at.Y); }
    static void Rektangel(TImagePic& p, const ToolPoint& at) { p.Rektangel(at.X, at.Y); }
    static void StartRundRekt(TImagePic& p, const ToolPoint& at) { p.StartRundRekt(at.X, at.Y); }
    static void RundRekt(TImagePic& p, const ToolPoint& at) { p.RundRekt(at.X, at.Y); }
    static void StartEllipse(TImagePic& p, const ToolPoint& at) { p.StartEllipse(at.X, at.Y); }
    static void Ellipse(TImagePic& p, const ToolPoint& at) { p.Ellipse(at.X, at.Y); }
    static void StartPolygon(TImagePic& p, const ToolPoint& at) { p.StartPolygon(at.X, at.Y); }
    static void Polygon(TImagePic& p, const ToolPoint& at) { p.Polygon(at.X, at.Y); }
    static void SlutPolygon(TImagePic& p, const ToolPoint&) { p.SlutPolygon(); }
    static void SlutRektangel(TImagePic& p, const ToolPoint&) { p.SlutRektangel(); }
    // The focus forms pass true to the drawing call, while the Slut forms end the stroke on
    // release.
    static void TegnRektangel(TImagePic& p, const ToolPoint&) { p.TegnRektangel(true); }
    static void SlutRundRekt(TImagePic& p, const ToolPoint&) { p.SlutRundRekt(); }
    static void TegnRundRekt(TImagePic& p, const ToolPoint&) { p.TegnRundRekt(true); }
    static void SlutEllipse(TImagePic& p, const ToolPoint&) { p.SlutEllipse(); }
    static void TegnEllipse(TImagePic& p, const ToolPoint&) { p.TegnEllipse(true); }
    static void SlutRammeArt(TImagePic& p, const ToolPoint&) { p.SlutRammeArt(); }
    static void RammeArt(TImagePic& p, const ToolPoint&) { p.RammeArt(); }
    static void SlutPil(TImagePic& p, const ToolPoint&) { p.SlutPil(); }
    // The release operation of the pencil, edit pencil and spray rows.
    static void NoSelect(TImagePic& p, const ToolPoint&) { p.NoSelect(); }
    // The pattern of the current tool on the working rectangle.
    static void Produ(TImagePic& p, const ToolPoint&) { p.ProduTool(); }
    // Pattern strokes: the band goes, the pattern fills what it showed.
    template <RubberBand Kind> static void ProduAfterBand(TImagePic& p, const ToolPoint&) {
        p.EndBand(Kind);
        p.ProduTool();
    }
    // Press starts a rectangle band and move redraws it; release ends the band and produces the
    // pattern, while the focus produces it straight onto the working rectangle.
    static ToolOps RectanglePattern(int nr) {
        return Ops(nr, StartRektangel, Rektangel, ProduAfterBand<RubberBand::Rectangle>, Produ);
    }
    static ToolOps EllipsePattern(int nr) {
        return Ops(nr, StartEllipse, Ellipse, ProduAfterBand<RubberBand::Ellipse>, Produ);
    }
};

std::vector<ToolOps> ToolOperations::All() {
    // A nullptr does nothing for that event: PixelInfo, Fill and FillToBorder act on press alone,
    // and the focus, line, pencil and polygon rows have no focus operation. Pairs such as Arrow
    // and FilledArrow share all four operations and differ only in their tool number.
    return {
        Ops(
            tool::Focus, [](TImagePic& p, const ToolPoint& at) { p.StartFocus(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint& at) { p.TegnFocus(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint&) { p.SlutFocus(); }),

        Ops(
            tool::FreeFocus, [](TImagePic& p, const ToolPoint& at) { p.StartFriFocus(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint& at) { p.TegnFriFocus(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint&) {
                // Release ends the free focus only when FriFocusStopped reports that it has not
                // already stopped.
                if (!p.FriFocusStopped())
                    p.SlutFriFocus();
            }),

        Ops(
            tool::PixelInfo,
            [](TImagePic& p, const ToolPoint& at) { p.PixelInfo(at.X, at.Y, at.Button); }, nullptr,
            nullptr),

        Ops(
            tool::Pencil, [](TImagePic& p, const ToolPoint& at) { p.StartFritegn(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint& at) { p.FriTegn(at.X, at.Y); }, NoSelect),

        Ops(
            tool::EditPencil,
            [](TImagePic& p, const ToolPoint& at) { p.StartRedBlyant(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint& at) { p.RedBlyant(at.X, at.Y); }, NoSelect),

        Ops(tool::Line, StartLinie, TegnLinie,
            [](TImagePic& p, const ToolPoint&) { p.SlutLinie(); }),

        Ops(tool::Arrow, StartLinie, TegnLinie, SlutPil, MiddleLine),

        Ops(tool::FilledArrow, StartLinie, TegnLinie, SlutPil, MiddleLine),

        Ops(tool::Rectangle, StartRektangel, Rektangel, SlutRektangel, TegnRektangel),

        Ops(tool::FilledRectangle, StartRektangel, Rektangel, SlutRektangel, TegnRektangel),

        Ops(tool::RoundRect, StartRundRekt, RundRekt, SlutRundRekt, TegnRundRekt),

        Ops(tool::FilledRoundRect, StartRundRekt, RundRekt, SlutRundRekt, TegnRundRekt),

        Ops(tool::Ellipse, StartEllipse, Ellipse, SlutEllipse, TegnEllipse),

        Ops(tool::FilledEllipse, StartEllipse, Ellipse, SlutEllipse, TegnEllipse),

        Ops(tool::Polygon, StartPolygon, Polygon, SlutPolygon),

        Ops(tool::FilledPolygon, StartPolygon, Polygon, SlutPolygon),

        Ops(
            tool::Fill, [](TImagePic& p, const ToolPoint& at) { p.FarveUdfyld(at.X, at.Y); },
            nullptr, nullptr),

        Ops(
            tool::FillToBorder,
            [](TImagePic& p, const ToolPoint& at) { p.FarveUdfyldTil(at.X, at.Y); }, nullptr,
            nullptr),

        // On the focus the blot goes to the focus's centre, which becomes its first corner.
        Ops(
            tool::Spray, [](TImagePic& p, const ToolPoint& at) { p.StartSpray(at.X, at.Y); },
            [](TImagePic& p, const ToolPoint& at) { p.SprayVidere(at.X, at.Y); }, NoSelect,
            [](TImagePic& p, const ToolPoint&) {
                const WorkRect w = p.Work();
                const QPoint centre = w.centre();
                // X2 and Y2 keep their values; only the first corner moves.
                p.SetWork({centre.x(), centre.y(), w.X2, w.Y2});
                p.Spray(centre.x(), centre.y());
            }),

        Ops(
            tool::Frame, StartRektangel, Rektangel,
            [](TImagePic& p, const ToolPoint&) { p.SlutRamme(); },
            [](TImagePic& p, const ToolPoint&) { p.Ramme(); }),

        Ops(tool::SpecialFrame, StartRektangel, Rektangel, SlutRammeArt, RammeArt),

        Ops(tool::FilledSpecialFrame, StartRektangel, Rektangel, SlutRammeArt, RammeArt),

        Ops(
            tool::Text, StartRektangel, Rektangel,
            [](TImagePic& p, const ToolPoint&) { p.SlutTekst(); },
            [](TImagePic& p, const ToolPoint&) { p.UdskrivTekst(); }),

        Ops(tool::ColourLine, StartLinie, TegnLinie,
            [](TImagePic& p, const ToolPoint&) {
                // The line band is ended before FadeStreg draws the colour line; this row has no
                // focus operation.
                p.EndBand(RubberBand::Line);
                p.FadeStreg();
            }),

        RectanglePattern(tool::Dots),

        RectanglePattern(tool::Lines),

        RectanglePattern(tool::Rectangles),

        RectanglePattern(tool::ZoomRectangles),

        RectanglePattern(tool::RectangleFan),

        RectanglePattern(tool::Curves),

        EllipsePattern(tool::Ellipses),

        EllipsePattern(tool::ZoomEllipses),

        EllipsePattern(tool::CircleFan),
    };
}

const ToolOps& OperationsOf(int toolNr) {
    // Built on the first call and kept for the rest of the program, so the returned references
    // stay valid; C++ makes this first initialisation thread-safe.
    static const std::vector<ToolOps> all = ToolOperations::All();
    // A default ToolOps with ToolNr -1 and every operation nullptr, which callers see as a tool
    // without operations.
    static const ToolOps none;
    // A linear search in row order, so a number listed twice only ever reaches its first row.
    for (const ToolOps& ops : all)
        if (ops.ToolNr == toolNr)
            return ops;
    return none;
}
