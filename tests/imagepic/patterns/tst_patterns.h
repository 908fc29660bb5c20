/*
 * Declares the five Qt Test classes of the pattern tests. Qt Test runs each private slot as a test
 * function, and a slot ending in _data fills the table of rows for the slot of the same name
 * without the suffix. ProduTest's slots drive the pattern tool through a PaintProbe: they draw on
 * a small white picture, with the mouse or by direct calls, and compare the pixels, the undo
 * caption and the state left behind.
 */
#pragma once

#include <QObject>

class PatternSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initialValues();
    void settersForceAtLeastOne_data();
    void settersForceAtLeastOne();
};

class ColourSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void intervalLengths_data();
    void intervalLengths();
    void colours_data();
    void colours();
    void randomColoursStayInTheirBox();
    void skipIsTakingWithoutTheColours();
    void interpolationIsTheExactQuotient();
};

class FigureWalkTest : public QObject {
    Q_OBJECT
private slots:
    void centres_data();
    void centres();
    void circlePoints_data();
    void circlePoints();
    void walks_data();
    void walks();
    void borderWalkEndsOnThinRectangles_data();
    void borderWalkEndsOnThinRectangles();
    void hugeStepEndsTheWalk();
    void overflowIsTheCheckedError();
};

class GeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void dotsInEveryColour();
    void clickDrawsNothing_data();
    void clickDrawsNothing();
    void hugeSettingsFinish_data();
    void hugeSettingsFinish();
    void shrinkingEndsAtThePicture();
    void growingEndsAtThePicture();
    void circleFanDrawsEachPointsLastRay();
};

/* Each case builds its own PaintProbe, so no state passes from one slot to the next. */
class ProduTest : public QObject {
    Q_OBJECT
private slots:
    void runMergesThePatternAsTheCurrentObject();
    void ellipticClip();
    void colourLineKeepsItsDirection();
    void overflowEndsTheRun();
    void autoPerformOnTheFocus_data();
    void autoPerformOnTheFocus();
    void mouseStrokeMatchesDirectCall_data();
    void mouseStrokeMatchesDirectCall();
};
