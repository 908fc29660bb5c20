#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away home for one test: XDG data and config homes point into a fresh
// temporary folder, so nothing touches the real user's files.
class Sandbox {
public:
    Sandbox();
    QString path() const { return dir_.path(); }
    QString dataHome() const { return dir_.path() + "/data"; }
    QString configHome() const { return dir_.path() + "/config"; }

private:
    QTemporaryDir dir_;
};

// Writes raw bytes to a file, creating its folder.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
