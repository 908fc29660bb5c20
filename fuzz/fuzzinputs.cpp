/*
 * Feeds fuzz bytes to the program's file readers by writing them to a scratch file and reading
 * that file back through the same calls the program makes for pictures, the contact list, card
 * files, picture settings and vCards. Each reader reuses a fixed file name in the one scratch
 * folder, so each input overwrites the one before. readerFor maps a target name to its reader.
 */
#include "fuzzinputs.h"

#include "card/cardfiles.h"
#include "contactlist/reopenfilerx.h"
#include "imagepic/codecs/picturecodecs.h"
#include "storage/boundedread.h"
#include "vcard/cardmapping.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstring>
#include <unistd.h>

namespace fuzzinputs {
namespace {

// One scratch folder per process, in memory where the system offers it.
const QString& scratch() {
    // Made once per process and named by its pid, so fuzzers running side by side never share
    // files; /dev/shm keeps the many small writes in memory.
    static const QString folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        const QString f = base + QStringLiteral("/zk-fuzz-%1").arg(::getpid());
        QDir().mkpath(f);
        return f;
    }();
    return folder;
}

QString put(const QString& name, const char* data, qsizetype size) {
    const QString path = scratch() + u'/' + name;
    QFile f(path);
    // The path is returned even if the file could not be opened, so the reader then reads whatever
    // is at that path.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data, size);
    return path;
}

QString put(const QString& name, const QByteArray& bytes) {
    return put(name, bytes.constData(), bytes.size());
}

} // namespace

void readBmp(const QByteArray& bytes) {
    QImage out;
    picturecodecs::readBmp(put(QStringLiteral("p.bmp"), bytes), out);
}

void readIco(const QByteArray& bytes) {
    QImage colour, mask;
    picturecodecs::readIco(put(QStringLiteral("p.ico"), bytes), colour, mask);
}

void readJpeg(const QByteArray& bytes) {
    QImage out;
    picturecodecs::readJpeg(put(QStringLiteral("p.jpg"), bytes), out);
}

void readTextFile(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    // The first byte only picks the case and the rest is the file's content; for example "\x06abc"
    // gives 6 % 4 = 2, a memo file holding "abc".
    const char* data = bytes.constData() + 1;
    const qsizetype size = bytes.size() - 1;
    switch (uchar(bytes.at(0)) % 4) {
    case 0: {
        TReopenFilerX list;
        list.Itemfile = put(QStringLiteral("kontakter.txt"), data, size);
        list.HentReopenFiler();
        break;
    }
    case 1:
    case 2: {
        // The card file alone, or a memo file beside a valid card file.
        const bool memo = uchar(bytes.at(0)) % 4 == 2;
        // Removed first so that a card-file-only input never reads a memo file left by an earlier
        // memo input.
        QFile::remove(scratch() + u'/' + card::memoFileName(0));
        put(card::kCardFile,
            memo ? QByteArray("Navn\r\n\r\n\r\n\r\n\r\n\r\n") : QByteArray(data, size));
        if (memo)
            put(card::memoFileName(0), data, size);
        TKontaktInfo info(QStringLiteral("Navn"));
        card::readKontaktInfo(scratch(), info);
        break;
    }
    default:
        put(card::kPictureOptionsFile, data, size);
        card::HentOpt(scratch());
        break;
    }
}

void readVCard(const QByteArray& bytes) {
    QByteArray read;
    // The file is read with a cap of 1 << 20 bytes (1 MiB); any status other than Ok ends the
    // input there.
    if (storage::readFileBytes(put(QStringLiteral("k.vcf"), bytes), read, 1 << 20) !=
        storage::ReadStatus::Ok)
        return;
    const vcard::ReadResult result = vcard::read(read);
    QList<vcard::Card> written;
    for (const vcard::Card& card : result.cards) {
        QString problem;
        // Each card goes through the contact mapping and back; the problem text is not looked at.
        written << vcard::toVCard(vcard::fromVCard(card, problem));
    }
    vcard::read(vcard::write(written));
}

Reader readerFor(const char* target) {
    static const struct {
        const char* name;
        Reader reader;
    } readers[] = {{"bmp", readBmp},
                   {"ico", readIco},
                   {"jpeg", readJpeg},
                   {"text", readTextFile},
                   {"vcard", readVCard}};
    // A name not in the table gives nullptr.
    for (const auto& r : readers)
        if (std::strcmp(r.name, target) == 0)
            return r.reader;
    return nullptr;
}

} // namespace fuzzinputs
