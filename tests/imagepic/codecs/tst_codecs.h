/*
 * Declares the four QObject test classes that main runs. QTest calls each private slot as a test
 * function, and a slot named with _data supplies the rows for the slot of the same name without
 * it. Each class owns a QTemporaryDir, which is removed together with the object, and its tests
 * write the files they read back into it.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class BmpCodecTest : public QObject {
    Q_OBJECT
private slots:
    // Rows pair a fixture with a reference PNG and a tolerance.
    void readsFixtures_data();
    void readsFixtures();
    void readsHeaderVariants_data();
    void readsHeaderVariants();
    void emptyBitmapGivesNullImage_data();
    void emptyBitmapGivesNullImage();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void writesBottomUp24BitAndReadsItBack();
    void writeFailsWhereItCannot();

private:
    // Created along with the test object; tests build file paths inside it with filePath().
    QTemporaryDir dir_;
};

class IcoCodecTest : public QObject {
    Q_OBJECT
private slots:
    void readsFixtureIcons_data();
    void readsFixtureIcons();
    void readsEntryDepths_data();
    void readsEntryDepths();
    void keepsStoredColoursUnderTheMask();
    void picksLargestThenDeepest();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void roundTripsColourAndMask();

private:
    QTemporaryDir dir_;
};

class JpegCodecTest : public QObject {
    Q_OBJECT
private slots:
    void decodesLikeTheLibraryTool_data();
    void decodesLikeTheLibraryTool();
    void decodesCmyk();
    void roundTripsWithQuality();
    void refusesOversizedDeclaration();
    void decodesSmallerOverTheLimit_data();
    void decodesSmallerOverTheLimit();
    void rejectsWhatIsNoJpeg_data();
    void rejectsWhatIsNoJpeg();
    void refusesUndefinedHuffmanTables_data();
    void refusesUndefinedHuffmanTables();
    void walksPastStrayBytes_data();
    void walksPastStrayBytes();
    void boundsTheDecodersWork_data();
    void boundsTheDecodersWork();
    void writeFailsWhereItCannot();

private:
    QTemporaryDir dir_;
};

// Truncated and bit-flipped versions of valid files go through the readers.
class DamagedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void survivesDamage_data();
    void survivesDamage();
    void refusesWhatIsNoFile();

private:
    QTemporaryDir dir_;
};
