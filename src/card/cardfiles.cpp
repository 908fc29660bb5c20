#include "cardfiles.h"

#include "storage/textfile.h"

#include <QFileInfo>
#include <QStringList>

namespace card {
namespace {

constexpr int kInfoLines = 6;   // lines 0-5
constexpr int kLabelLines = 16; // lines 6-15 present from 16 lines on
constexpr int kAllLines = 27;   // lines 16-26 only in a file of exactly 27 lines

bool toInt(const QString& line, int& value) {
    bool ok = false;
    const int v = line.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// One-line fields keep their line; a line break pasted into one would shift
// every following line of the file.
QString oneLine(const QString& text) {
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

QString memoFilnavn(int index) {
    return QStringLiteral("memo%1.txt").arg(index + 1);
}

QString filIMappe(const QString& mappe, const QString& filnavn) {
    return mappe + QLatin1Char('/') + filnavn;
}

bool getKontaktInfo(const QString& mappe, TKontaktInfo& info) {
    QStringList lines;
    if (!storage::readLines(filIMappe(mappe, kKontaktfil), lines))
        return false;
    const int n = lines.size();

    for (int i = 0; i < kInfoLines; ++i) {
        if (i >= n)
            return false;
        info.*TKontaktInfo::infoFields[i] = lines.at(i);
    }
    if (n >= kLabelLines)
        for (int i = 0; i < int(TKontaktInfo::labelFields.size()); ++i)
            info.*TKontaktInfo::labelFields[i] = lines.at(kInfoLines + i);
    if (n == kAllLines)
        for (int i = 0; i < int(TKontaktInfo::ikonFields.size()); ++i)
            if (!toInt(lines.at(kLabelLines + i), info.*TKontaktInfo::ikonFields[i]))
                return false;

    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i) {
        const QString path = filIMappe(mappe, memoFilnavn(i));
        if (!QFileInfo::exists(path))
            continue;
        QString text;
        if (!storage::readText(path, text))
            return false;
        info.*TKontaktInfo::memoFields[i] = text;
    }
    return true;
}

bool gemKontaktInfo(const QString& mappe, const TKontaktInfo& info) {
    QStringList lines;
    for (auto f : TKontaktInfo::infoFields)
        lines << oneLine(info.*f);
    for (auto f : TKontaktInfo::labelFields)
        lines << oneLine(info.*f);
    for (auto f : TKontaktInfo::ikonFields)
        lines << QString::number(info.*f);
    if (!storage::writeLines(filIMappe(mappe, kKontaktfil), lines))
        return false;
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i)
        if (!storage::writeText(filIMappe(mappe, memoFilnavn(i)),
                                info.*TKontaktInfo::memoFields[i]))
            return false;
    return true;
}

BilledOpt HentOpt(const QString& mappe) {
    BilledOpt opt;
    QStringList lines;
    int flag = 0, index = 0;
    if (!storage::readLines(filIMappe(mappe, kBilledOpt), lines) || lines.size() < 2 ||
        !toInt(lines.at(0), flag) || !toInt(lines.at(1), index))
        return opt;
    opt.transparent = flag != 0;
    opt.farveImageIndex = index;
    return opt;
}

bool gemOpt(const QString& mappe, bool transparent, int farveImageIndex) {
    return storage::writeLines(filIMappe(mappe, kBilledOpt),
                               {transparent ? QStringLiteral("1") : QStringLiteral("0"),
                                QString::number(farveImageIndex)});
}

} // namespace card
