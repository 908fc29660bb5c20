/*
 * Reads and writes the options dialog's settings as five positional lines through the storage
 * text-file helpers.
 */
#include "optunit.h"

#include "storage/textfile.h"

namespace {

// False at the first line that cannot be read; earlier values are already set.
bool readInOrder(const QStringList& lines, OptUnit& opt) {
    // Each step sets one field and stops at the first unreadable line; lines past the fifth are
    // never looked at.
    const auto tray = storage::lineNumber(lines, 0);
    if (!tray)
        return false;
    opt.trayCheck = *tray != 0;
    const auto minimer = storage::lineNumber(lines, 1);
    if (!minimer)
        return false;
    opt.minimerCheck = *minimer != 0;
    if (lines.size() <= 2)
        return false;
    opt.startProgFilename = lines.at(2);
    const auto hint = storage::lineNumber(lines, 3);
    if (!hint)
        return false;
    // Out-of-range values are clamped, so 7 becomes 2 and -5 becomes -1.
    opt.hintBox = qBound(-1, *hint, 2);
    const auto ask = storage::lineNumber(lines, 4);
    if (!ask)
        return false;
    opt.askCheck = *ask != 0;
    return true;
}

} // namespace

QString optUnitPath(const QString& OptMappe) {
    return OptMappe + QStringLiteral("optUnit.txt");
}

void readOptUnit(const QString& path, OptUnit& opt, QString* failure) {
    QStringList lines;
    if (!storage::readLines(path, lines, failure))
        return;
    if (!readInOrder(lines, opt))
        opt.startProgFilename.clear();
}

void writeOptUnit(const QString& path, const OptUnit& opt) {
    // Booleans are written as 1 and 0, which readInOrder turns back with != 0.
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    storage::saveLines(path, {flag(opt.trayCheck), flag(opt.minimerCheck), opt.startProgFilename,
                              QString::number(opt.hintBox), flag(opt.askCheck)});
}
