/*
 * Declares the three storage test classes used by the test files and by main.cpp. Each private
 * slot is one test, and a slot ending in _data supplies the rows for the slot of the same name.
 * The meta-objects for all three come from the single moc include at the end of the atomic file
 * tests.
 */
#pragma once

#include <QObject>

class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    void decodesByteOrderMarks_data();
    void decodesByteOrderMarks();
    void splitsAtEveryLineEnd_data();
    void splitsAtEveryLineEnd();
    void cp1252HighRange();
    void writesWindows1252WithCrLf();
    void writesUtf8WhenCp1252CannotHoldIt();
    void memoHasNoFinalLineEnd();
    void failedWriteKeepsOldFile();
    void lineAsIntFallsBack();
};

class UserFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void createsTheTree();
    void emptyUserNameUsesUsersFolder();
    void uncreatableFolderThrows();
};

class AtomicFileTest : public QObject {
    Q_OBJECT
private slots:
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void realFullFileSystem();
    void removesOnlyStaleTemporariesOfTheFileWritten_data();
    void removesOnlyStaleTemporariesOfTheFileWritten();
    void refusesWriteProtectedFiles_data();
    void refusesWriteProtectedFiles();
    void keepsModeAndReplacesALinkInPlace();
    void readsOnlyBoundedRegularFiles_data();
    void readsOnlyBoundedRegularFiles();
};
