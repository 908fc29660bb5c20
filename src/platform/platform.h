#pragma once

#include <QString>
#include <QStringList>

// The operating-system services the program needs, behind one interface. This
// file is the same on every system; platform_posix.cpp implements it for Linux
// and a Windows implementation can stand beside it.
namespace platform {

// The signed-in user's account name; empty when it cannot be found.
QString userName();

// The data root of all users' files, without a trailing separator.
QString dataRoot();

// The folder of files shipped with the program, ending with '/'.
QString programDir();

// The folder programs registered to start at login go into, ending with '/'.
QString startupFolder();

// Creates `path` with any missing parents; true when it exists afterwards.
bool makeFolder(const QString& path);

// Renames a folder; never replaces an existing file or folder at `to`.
bool renameFolder(const QString& from, const QString& to);

// What a file looks like from outside, for telling cheaply whether it changed:
// its size, and its modification and status-change times in nanoseconds since
// 1970 (the status change also moves when the modification time is set back).
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
};
FileStamp fileStamp(const QString& path);

// Moves a file or folder to the user's recycle bin (the desktop trash).
bool moveToTrash(const QString& path);

// Deletes a folder with everything in it, for good.
bool deleteFolderRecursively(const QString& path);

// Why a program could not be started. The numbers are the codes the
// start-up message names (2: no such file, 3: no such path, 5: no access,
// 8: no memory); they are shown to the user.
enum class StartError {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    OutOfMemory = 8,
    Other = -1,
};

// Starts `program` detached with `arguments` passed one by one, never through a
// command string of a shell.
StartError startDetached(const QString& program, const QStringList& arguments);

// A folder only this user may enter, for the program's local sockets: the
// user's runtime folder joined with "zunKontakter", made when missing. Empty
// when no such folder can be had (not ours, open to others, a link).
QString privateRuntimeFolder();

// True when the process at the other end of the local socket `descriptor`
// runs as this user.
bool peerIsThisUser(qintptr descriptor);

} // namespace platform
