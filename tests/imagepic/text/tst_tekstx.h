/*
 * Declares the Qt Test class for TTekstX. Qt Test runs initTestCase before the rest, then each
 * slot in order; a slot ending in _data fills the rows for the slot of the same name without the
 * suffix.
 */
#pragma once

#include <QObject>

class TekstXTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shortening_data();
    void shortening();
    void oneLineAlignment_data();
    void oneLineAlignment();
    void acceleratorIsUnderlinedAndOffset();
    void statesAndShadow_data();
    void statesAndShadow();
    void shadowPassShortensOnce();
    void vertical_data();
    void vertical();
    void wordWrap_data();
    void wordWrap();
    void brushComesBack();
    void onChange();
    void unicodeIsWrittenAsQtWritesIt_data();
    void unicodeIsWrittenAsQtWritesIt();
    void missingGlyphFallsBack();
    void badInputNeverCrashes_data();
    void badInputNeverCrashes();
};
