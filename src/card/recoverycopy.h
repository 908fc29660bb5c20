#pragma once

#include "kontaktinfo.h"

#include <QString>
#include <optional>

// The recovery copy of a card: what the card showed when the program was ended
// (or crashed) before it was saved. It sits beside the contact's files in the
// contact's folder and never replaces them; the contact files stay the truth.
//
//   gendannelse.txt   a header line, then one line per field of TKontaktInfo in
//                     the order infoFields, labelFields, ikonFields, memoFields;
//                     "\" , CR and LF inside a value are written \\ , \r and \n.
namespace card {

inline const QString kRecoveryFile = QStringLiteral("gendannelse.txt");

// Writes the copy atomically; false when it could not be written.
bool writeRecoveryCopy(const QString& folder, const TKontaktInfo& info);
// The copy in `folder`; nothing when there is none or it is damaged.
std::optional<TKontaktInfo> readRecoveryCopy(const QString& folder);
bool hasRecoveryCopy(const QString& folder);
// Removes the copy (and any temporary file a killed write of it left).
void removeRecoveryCopy(const QString& folder);

} // namespace card
