#include "optunit.h"

#include "storage/textfile.h"

#include <optional>

namespace {

// A line as a whole number; nothing when the line is missing or is not one.
std::optional<int> number(const QStringList& lines, int index) {
    if (index >= lines.size())
        return std::nullopt;
    bool ok = false;
    const int v = lines.at(index).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// False at the first line that cannot be read; earlier values are already set.
bool readInOrder(const QStringList& lines, OptUnit& opt) {
    const auto tray = number(lines, 0);
    if (!tray)
        return false;
    opt.trayCheck = *tray != 0;
    const auto minimer = number(lines, 1);
    if (!minimer)
        return false;
    opt.minimerCheck = *minimer != 0;
    if (lines.size() <= 2)
        return false;
    opt.startProgFilename = lines.at(2);
    const auto hint = number(lines, 3);
    if (!hint)
        return false;
    opt.hintBox = qBound(-1, *hint, 2);
    const auto ask = number(lines, 4);
    if (!ask)
        return false;
    opt.askCheck = *ask != 0;
    return true;
}

} // namespace

void readOptUnit(const QString& path, OptUnit& opt, QString* failure) {
    QStringList lines;
    const storage::ReadStatus status = storage::readLineFile(path, lines);
    if (failure)
        *failure = storage::readFailureMessage(path, status);
    if (status != storage::ReadStatus::Ok)
        return;
    if (!readInOrder(lines, opt))
        opt.startProgFilename.clear();
}

void writeOptUnit(const QString& path, const OptUnit& opt) {
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    storage::saveLines(path, {flag(opt.trayCheck), flag(opt.minimerCheck), opt.startProgFilename,
                              QString::number(opt.hintBox), flag(opt.askCheck)});
}
