#include "vcardexport.h"

#include "card/cardfiles.h"
#include "contactfolders.h"
#include "contactlist/reopenfilerx.h"
#include "vcard/cardmapping.h"
#include "vcardphoto.h"

#include <QFileInfo>

namespace vcardexport {
namespace {

vcard::Kontakt kontakt(const TReopenRec& entry, const QString& mappe) {
    vcard::Kontakt k;
    k.navn = entry.Caption;
    k.favorit = entry.Favorit;
    k.familie = entry.Familie;
    k.info = TKontaktInfo(entry.Caption);
    if (mappe.isEmpty())
        return k;
    if (QFileInfo::exists(card::fileInFolder(mappe, card::kCardFile)))
        card::getKontaktInfo(mappe, k.info); // a damaged file gives what was read
    k.billede = vcardphoto::pngFromFile(card::fileInFolder(mappe, card::kPictureFile));
    if (!k.billede.isEmpty())
        k.billedType = QStringLiteral("image/png");
    if (!k.billede.isEmpty() ||
        QFileInfo::exists(card::fileInFolder(mappe, card::kPictureOptionsFile)))
        k.billedOpt = card::HentOpt(mappe);
    return k;
}

} // namespace

QByteArray contacts(const TReopenFilerX& list, const QString& kontaktMappe) {
    const ContactFolders folders(kontaktMappe);
    QList<vcard::Card> cards;
    for (const TReopenRec& entry : list.entries()) {
        // Only a folder inside the contacts folder is read, whatever the list file says.
        const QString mappe =
            folders.holds(entry.Caption) ? folders.folderOf(entry.Caption) : QString();
        cards << vcard::tilVCard(kontakt(entry, mappe));
    }
    return vcard::write(cards);
}

} // namespace vcardexport
