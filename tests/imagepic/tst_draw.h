/*
 * Declares two Qt Test classes in one header, so that a single generated meta-object file serves
 * both. DrawShapesTest calls the geometry helpers directly with tables of worked examples, while
 * DrawToolsTest drives the same tools through the mouse and checks the pixels.
 */
#pragma once

#include <QObject>

// The pure geometry of the drawing tools: worked examples as tables.
class DrawShapesTest : public QObject {
    Q_OBJECT
private slots:
    // Each slot is one test case, and every slot ending in _data fills the table for the slot of
    // the same name that follows it.
    void roundsHalvesToEven();
    void shiftSnapsLines_data();
    void shiftSnapsLines();
    void shiftSquares_data();
    void shiftSquares();
    void roundCorners_data();
    void roundCorners();
    void arrowPoints_data();
    void arrowPoints();
    void arrowBoundsGrowByHalfTheHead();
    void sprayTriesAndKeepsTheRoundedCircle();
    void sprayNeedsToMoveOnByTheRadius();
    void polygonCollectsCornersAndCloses();
    void polygonClosedEarlyAndTheListsEnd();
    void polygonBoundsBeyondTenThousand();
    void floodFindsTheSameAreaAsAPixelWalk_data();
    void floodFindsTheSameAreaAsAPixelWalk();
};

// The drawing tools and frames driven through the mouse, checked pixel by pixel.
class DrawToolsTest : public QObject {
    Q_OBJECT
private slots:
    // Table of figures drawn through the mouse, fetched one row per run by figures().
    void figures_data();
    void figures();
    void curvesAreTheCanvasFiguresEverywhere_data();
    void curvesAreTheCanvasFiguresEverywhere();
    void rightButtonExchangesTheColours();
    void shiftSnapsTheLineAndTheBandFollows();
    void strokeAndFocusCaptions();
    void pencilDrawsEveryPixelOfItsPath();
    void editPencilRingsEachPointAndJoinsThem();
    void colourRuleMergesTheFigure();
    void fillsStopAtTheColourRule();
    void polygonWaitsAndAfslutPolygonClosesIt();
    void sprayOnTheFocusUsesTheCentreAndTheSource();
};
