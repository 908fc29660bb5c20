/*
 * Exports contacts as vCard: for each entry of the shown list, contact gathers its name, flags,
 * card fields, picture and picture options from the entry's folder, and contacts turns the
 * collected contacts into one vCard byte array, noting names whose folder was read incompletely.
 */
#include "vcardexport.h"

#include "card/cardfiles.h"
#include "contactfolders.h"
#include "contactlist/reopenfilerx.h"
#include "vcard/cardmapping.h"
#include "vcardphoto.h"

#include <QFileInfo>

namespace vcardexport {
namespace {

vcard::Contact contact(const TReopenRec& entry, const QString& mappe, bool& whole) {
    vcard::Contact k;
    k.name = entry.Caption;
    k.favourite = entry.Favorit;
    k.family = entry.Familie;
    // With no folder this caption-built info is all the card carries.
    k.info = TKontaktInfo(entry.Caption);
    if (mappe.isEmpty())
        return k;
    if (QFileInfo::exists(card::fileInFolder(mappe, card::kCardFile)))
        whole = card::readKontaktInfo(mappe, k.info, card::Limits::Files).ok;
    k.photo = vcardphoto::pngFromFile(card::fileInFolder(mappe, card::kPictureFile));
    if (!k.photo.isEmpty())
        k.photoType = QStringLiteral("image/png");
    // Options are taken when there is a picture or an options file of its own.
    if (!k.photo.isEmpty() ||
        QFileInfo::exists(card::fileInFolder(mappe, card::kPictureOptionsFile)))
        k.pictureOptions = card::HentOpt(mappe);
    return k;
}

} // namespace

QByteArray contacts(const TReopenFilerX& list, const QString& contactsFolder, QStringList* unread) {
    const ContactFolders folders(contactsFolder);
    QList<vcard::Card> cards;
    for (const TReopenRec& entry : list.entries()) {
        // Only a folder inside the contacts folder is read, whatever the list file says.
        const QString mappe =
            folders.holds(entry.Caption) ? folders.folderOf(entry.Caption) : QString();
        // Reset for each entry, so only that entry's own reading decides.
        bool whole = true;
        cards << vcard::toVCard(contact(entry, mappe, whole));
        if (!whole && unread)
            *unread << entry.Caption;
    }
    return vcard::write(cards);
}

} // namespace vcardexport
