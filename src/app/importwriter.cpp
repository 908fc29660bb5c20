#include "importwriter.h"

#include "card/cardfiles.h"
#include "imagepic/codecs/picturecodecs.h"

namespace vcardimport {

NewContact newContact(const Row& row) {
    NewContact c{row.name(), row.contact.favourite, row.contact.family,
                 card::contactFiles(row.contact.info)};
    if (row.picture) {
        c.files.push_back({card::kPictureFile, picturecodecs::bmpBytes(row.picture->image)});
        c.files.push_back(
            card::optFile(row.picture->opt.transparent, row.picture->opt.farveImageIndex));
    }
    return c;
}

Writer::Writer(const QList<Row>& rows, const Settings& settings) : batch_(settings.KontaktMappe) {
    for (const Row& row : rows)
        if (row.importable() && row.chosen)
            chosen_ << &row;
}

void Writer::write() {
    QStringList names;
    for (const Row* row : chosen_)
        names << row->name();
    failed_ = !batch_.begin(names);
    for (const Row* row : chosen_) {
        if (failed_ || cancelled_)
            break;
        const ContactBatch::Added added = batch_.add(newContact(*row));
        failed_ = added == ContactBatch::Added::Failed;
        if (added == ContactBatch::Added::Exists)
            skipped_ << QStringLiteral("%1 blev sprunget over: en fil eller mappe med navnet "
                                       "findes allerede.")
                            .arg(row->name());
        else if (afterContact && !failed_)
            afterContact(batch_.written());
    }
    failed_ = failed_ || !batch_.sync();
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
