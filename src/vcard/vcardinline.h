#pragma once

#include "vcard.h"

// Binary values inside a card (PHOTO, LOGO, SOUND): 2.1 and 3.0 write them as
// base64 with an ENCODING parameter, 4.0 as a data: URI; any of them may also
// be only a link to somewhere else, which is never fetched.
namespace vcard {

struct InlineData {
    enum Kind {
        None,     // no value
        Data,     // `bytes` hold the data
        External, // only a link (`uri`); nothing is fetched
        Invalid,  // the value is not valid base64 or no known form
    };
    Kind kind = None;
    QByteArray bytes;
    QString mediaType; // "image/jpeg", from the URI or the TYPE parameter; may be empty
    QString uri;
};

InlineData inlineData(const Property& p);
// Whether the value is data written into the card (base64 or a data: URI).
bool isEmbedded(const Property& p);

// A 4.0 property `name` holding `bytes` as a data: URI of `mediaType`.
Property dataProperty(const QString& name, const QByteArray& bytes, const QString& mediaType);

} // namespace vcard
