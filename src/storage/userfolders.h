#pragma once

#include <QString>
#include <stdexcept>

namespace storage {

// The message for a folder at `path` that could not be made.
QString folderNotMadeMessage(const QString& path);

// A folder of the user's tree that could not be created; the text is Danish.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder tree of one user. Every path ends with '/'.
//
//   <dataRoot>/                    mainDir
//     Brugere/                     brugerDir
//       <user>/                    UserDir (brugerDir itself when the name is unknown)
//         Egenskaber/              OptMappe: settings files
//         Kontakter/               KontaktMappe: kontakter.txt and one folder per contact
struct UserFolders {
    QString mainDir;
    QString ProgramDir;
    QString brugerDir;
    QString UserDir;
    QString OptMappe;
    QString KontaktMappe;
};

// Builds the paths and creates every missing folder of the tree (never the
// program folder, which ships with the program). Throws FolderError.
UserFolders makeUserFolders(const QString& dataRoot, const QString& programDir,
                            const QString& userName);

} // namespace storage
