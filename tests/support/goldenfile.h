#pragma once

#include "sandbox.h"

#include <QFileInfo>
#include <QTemporaryDir>

// What `write(path)` puts in a fresh folder at the path that `pathIn(folder)`
// gives for it, the folder ending with '/'; an empty array when that path does
// not bear the golden file's name. A format's test compares this with the
// bytes of its golden file.
template <typename PathIn, typename Write>
QByteArray writtenBytes(const QString& golden, PathIn pathIn, Write write) {
    QTemporaryDir dir;
    const QString path = pathIn(dir.path() + "/");
    if (QFileInfo(path).fileName() != QFileInfo(golden).fileName() ||
        QFileInfo(path).absolutePath() != dir.path())
        return {};
    write(path);
    return readFile(path);
}
