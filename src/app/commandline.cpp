/*
 * Reads the command line in two passes that share one option set built by describe.
 * readEarlyCommandLine runs under a short-lived QCoreApplication, so help and version can print
 * and end the run before any display exists. readCommandLine later rereads the running
 * application's arguments to reject unknown options and collect the import files. Both return a
 * CommandLine whose exitNow tells the caller to stop.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

const QString kCheckInstall = QStringLiteral("check-install");

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("zunKontakter - kontaktbog med kort, noter og billeder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kCheckInstall, QStringLiteral("Starter programmet, kontrollerer programfilerne "
                                       "og afslutter (0 når alt er på plads).")});
    parser.addPositionalArgument(QStringLiteral("filer"),
                                 QStringLiteral("vCard-filer (.vcf), der skal importeres."),
                                 QStringLiteral("[filer…]"));
}

} // namespace

CommandLine readEarlyCommandLine(int argc, char** argv) {
    CommandLine result;
    // The local QCoreApplication is what makes arguments() and applicationName() work this early;
    // it is gone when the function returns.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // Options only the GUI application knows are judged later, by readCommandLine.
    parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        result.exitNow = true;
    } else if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        result.exitNow = true;
    }
    return result;
}

CommandLine readCommandLine() {
    CommandLine result;
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        result.exitNow = true;
        // Code 2 keeps a bad command line apart from the 0 of help and version.
        result.exitCode = 2;
        return result;
    }
    result.checkInstall = parser.isSet(kCheckInstall);
    for (const QString& file : parser.positionalArguments())
        result.files << QFileInfo(file).absoluteFilePath();
    return result;
}
