#pragma once

#include <QStringList>

// What the command line asks of this run. "--help" and "--version" print and
// end the program before any window or display is needed; Qt's own options
// (such as -platform) are left to the application.
struct CommandLine {
    // The program ends at once with this code (help, version or a bad option).
    bool exitNow = false;
    int exitCode = 0;
    // Start as usual, check the installed program files, report and end.
    bool checkInstall = false;
    // vCard files to show in the import preview, as absolute paths.
    QStringList files;
};

// Reads the options that need no display; called before the application exists.
CommandLine readEarlyCommandLine(int argc, char** argv);
// Reads the whole command line once the application has removed Qt's own
// options; an unknown option is reported and ends the program.
CommandLine readCommandLine();
