/*
 * Writes the chosen import rows as new contacts through one ContactBatch: write() begins the batch
 * with all chosen names, reads each source once for the run of rows sharing it, adds their cards,
 * then syncs; finish() commits the list or rolls back. failed_ stays set once set, and it makes
 * finish() discard everything.
 */
#include "importwriter.h"

#include "card/cardfiles.h"
#include "imagepic/codecs/picturecodecs.h"
#include "vcard/cardmapping.h"
#include "vcardphoto.h"

namespace vcardimport {

NewContact newContact(const Row& row, const vcard::Card& card, const Settings& settings) {
    QString problem; // the plan has refused the cards with one
    const vcard::Contact k = vcard::fromVCard(card, problem);
    NewContact c{row.name(), k.favourite, k.family, card::contactFiles(k.info)};
    if (k.photo.isEmpty())
        return c;
    const QImage photo = vcardphoto::decode(k.photo, problem);
    if (photo.isNull())
        return c; // the preview has said so
    const vcardphoto::ContactPicture picture =
        vcardphoto::makePicture(photo, settings.rounded, settings.ProgramDir, k.pictureOptions);
    // A usable photo adds two files: the picture as BMP bytes and its options file.
    c.files.push_back({card::kPictureFile, picturecodecs::bmpBytes(picture.image)});
    c.files.push_back(card::optFile(picture.opt.transparent, picture.opt.farveImageIndex));
    return c;
}

Writer::Writer(const QList<Row>& rows, const Settings& settings)
    : settings_(settings), batch_(settings.KontaktMappe) {
    // Pointers into `rows`, so that list must outlive the writer and stay unchanged.
    for (const Row& row : rows)
        if (row.importable() && row.chosen)
            chosen_ << &row;
}

void Writer::write() {
    QStringList names;
    for (const Row* row : chosen_)
        names << row->name();
    // A failed begin makes stopped() true, so no contact is written, yet sync still runs.
    failed_ = !batch_.begin(names);
    for (qsizetype next = 0; next < chosen_.size() && !stopped();)
        next = writeSource(next);
    failed_ = failed_ || !batch_.sync();
}

qsizetype Writer::writeSource(qsizetype next) {
    const QByteArray source = chosen_[next]->source;
    const qsizetype first = next;
    int index = 0;
    // The rows of one file come in the order of its cards.
    vcard::readEach(source, [&](vcard::Card&& card) {
        if (stopped() || next == chosen_.size() || !chosen_[next]->source.isSharedWith(source))
            return false;
        // Cards are counted in source order and only the one at the row's card number is written:
        // rows at cards 0 and 2 write card 0, count card 1, write card 2.
        if (index++ == chosen_[next]->card)
            writeContact(*chosen_[next++], card);
        return true;
    });
    // A card the plan found and this reading did not: the rows are not the plan's.
    failed_ = failed_ || (next == first && !cancelled_);
    return next;
}

void Writer::writeContact(const Row& row, const vcard::Card& card) {
    const ContactBatch::Added added = batch_.add(newContact(row, card, settings_));
    failed_ = added == ContactBatch::Added::Failed;
    if (added == ContactBatch::Added::Exists)
        skipped_ << QStringLiteral("%1 blev sprunget over: en fil eller mappe med navnet "
                                   "findes allerede.")
                        .arg(row.name());
    else if (afterContact && !failed_)
        afterContact(batch_.written());
}

QStringList Writer::finish(TReopenFilerX& list) {
    if (failed_ || !batch_.commit(list)) {
        batch_.rollback();
        return {QStringLiteral("Importen blev afbrudt, og ingen kontakter er importeret. ") +
                batch_.error()};
    }
    return skipped_;
}

} // namespace vcardimport
