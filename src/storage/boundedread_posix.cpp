#include "boundedread.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ReadStatus readFileBytes(const QString& path, QByteArray& bytes, qint64 limit) {
    // Non-blocking, so that opening a named pipe does not wait for a writer;
    // what is opened is then checked, not the name, which may change meanwhile.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st;
    if (::fstat(file.fd, &st) != 0)
        return ReadStatus::Failed;
    if (!S_ISREG(st.st_mode))
        return ReadStatus::NotRegular;
    if (st.st_size > limit)
        return ReadStatus::TooLarge;
    // One byte more than the limit shows a file that grew after the check.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > limit)
                return ReadStatus::TooLarge;
            data.resize(qsizetype(qMin(limit + 1, got + 64 * 1024)));
        }
        const ssize_t n = ::read(file.fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadStatus::Failed;
        if (n == 0)
            break;
        got += n;
    }
    if (got > limit)
        return ReadStatus::TooLarge;
    data.truncate(qsizetype(got));
    bytes = std::move(data);
    return ReadStatus::Ok;
}

QString readFailureMessage(const QString& path, ReadStatus status) {
    switch (status) {
    case ReadStatus::Ok:
    case ReadStatus::Missing:
        return QString();
    case ReadStatus::NotRegular:
        return QStringLiteral("Filen %1 kan ikke læses, fordi den ikke er en almindelig fil.")
            .arg(path);
    case ReadStatus::TooLarge:
        return QStringLiteral("Filen %1 kan ikke læses, fordi den er for stor.").arg(path);
    case ReadStatus::Failed:
        break;
    }
    return QStringLiteral("Filen %1 kunne ikke læses.").arg(path);
}

} // namespace storage
