/*
 * Reads WebDAV multistatus and error bodies, and writes the XML bodies for PROPFIND,
 * sync-collection, addressbook-multiget and MKCOL. Parsing descends through response, propstat and
 * prop. Each reader loops on readNextStartElement and consumes or skips every child, so it returns
 * at its own end tag and the caller's loop stays aligned. Properties of a propstat go into a
 * scratch Member and are merged only under a 2xx status. All writers share one helper that
 * declares the d and c prefixes.
 */
#include "davxml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace sync::davxml {
namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// Matches by namespace URI and local name, whatever prefix the server chose.
bool is(const QXmlStreamReader& xml, const QString& ns, QLatin1String name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

// "HTTP/1.1 404 Not Found" → 404.
int statusCode(const QString& line) {
    // simplified collapses runs of spaces first. Fewer than two parts, or a non-number, gives 0.
    const QStringList parts = line.simplified().split(u' ');
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

// The text of the <href> inside the current element.
QString innerHref(QXmlStreamReader& xml) {
    // Only the first DAV href counts; every other child is skipped.
    QString href;
    while (xml.readNextStartElement()) {
        if (href.isEmpty() && is(xml, kDav, QLatin1String("href")))
            href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

void readResourceType(QXmlStreamReader& xml, Member& m) {
    // Each child is skipped after its name is checked, so the loop stays at the child level.
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QLatin1String("collection")))
            m.collection = true;
        else if (is(xml, kCardDav, QLatin1String("addressbook")))
            m.addressBook = true;
        xml.skipCurrentElement();
    }
}

// The properties of one propstat, into a scratch member; taken only when the
// propstat's status is 200.
void readProp(QXmlStreamReader& xml, Member& m) {
    // The ETag is trimmed but keeps any quotes. address-data is kept untrimmed, as the card text.
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QLatin1String("getetag")))
            m.etag = xml.readElementText().trimmed().toUtf8();
        else if (is(xml, kCardDav, QLatin1String("address-data")))
            m.addressData = xml.readElementText().toUtf8();
        else if (is(xml, kDav, QLatin1String("resourcetype")))
            readResourceType(xml, m);
        else if (is(xml, kDav, QLatin1String("displayname")))
            m.displayName = xml.readElementText().trimmed();
        else if (is(xml, kDav, QLatin1String("current-user-principal")))
            m.principal = innerHref(xml);
        else if (is(xml, kCardDav, QLatin1String("addressbook-home-set")))
            m.homeSet = innerHref(xml);
        else if (is(xml, kDav, QLatin1String("sync-token")))
            m.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
}

void takeProps(Member& into, const Member& from) {
    // Non-empty values override and the type flags only add up. So two 2xx propstats, one with the
    // ETag and one with the display name, yield both.
    into.etag = from.etag.isEmpty() ? into.etag : from.etag;
    into.addressData = from.addressData.isEmpty() ? into.addressData : from.addressData;
    into.collection = into.collection || from.collection;
    into.addressBook = into.addressBook || from.addressBook;
    if (!from.displayName.isEmpty())
        into.displayName = from.displayName;
    if (!from.principal.isEmpty())
        into.principal = from.principal;
    if (!from.homeSet.isEmpty())
        into.homeSet = from.homeSet;
    if (!from.syncToken.isEmpty())
        into.syncToken = from.syncToken;
}

void readPropstat(QXmlStreamReader& xml, Member& m) {
    Member props;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QLatin1String("prop")))
            readProp(xml, props);
        else if (is(xml, kDav, QLatin1String("status")))
            status = statusCode(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    // A propstat without a status reads as 0, and its properties are dropped, as are those under
    // 404.
    if (status >= 200 && status < 300)
        takeProps(m, props);
}

Member readResponse(QXmlStreamReader& xml) {
    Member m;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QLatin1String("href")))
            m.href = xml.readElementText().trimmed();
        else if (is(xml, kDav, QLatin1String("status")))
            m.status = statusCode(xml.readElementText());
        else if (is(xml, kDav, QLatin1String("propstat")))
            readPropstat(xml, m);
        else
            xml.skipCurrentElement();
    }
    return m;
}

// Refuses any document type declaration before the first element.
bool startDocument(QXmlStreamReader& xml) {
    // Leaves the reader on the root start element, which the callers then check. A stream that
    // ends before any element also fails.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

QByteArray written(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Namespaces declared before the first element land on the root, so every element below uses
    // the d and c prefixes.
    w.writeNamespace(kDav, QStringLiteral("d"));
    w.writeNamespace(kCardDav, QStringLiteral("c"));
    body(w);
    w.writeEndDocument();
    return out;
}

} // namespace

Multistatus parse(const QByteArray& bytes) {
    Multistatus result;
    QXmlStreamReader xml(bytes);
    if (!startDocument(xml) || !is(xml, kDav, QLatin1String("multistatus"))) {
        result.error = QStringLiteral("Serverens svar er ikke et gyldigt WebDAV-svar.");
        return result;
    }
    // Besides the responses, only a top-level sync-token is read. Members read before a parse
    // error stay in the result along with the error.
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QLatin1String("response")))
            result.members << readResponse(xml);
        else if (is(xml, kDav, QLatin1String("sync-token")))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        result.error = QStringLiteral("Serverens svar kunne ikke læses: %1").arg(xml.errorString());
    return result;
}

QString errorCondition(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!startDocument(xml) || !is(xml, kDav, QLatin1String("error")))
        return QString();
    // The condition is the local name of the first child of DAV:error; its namespace is not
    // checked.
    return xml.readNextStartElement() ? xml.name().toString() : QString();
}

QByteArray propfind(const QStringList& davProps, const QStringList& cardDavProps) {
    // Property names are written as empty elements: the first list in DAV:, the second in CardDAV.
    return written([&](QXmlStreamWriter& w) {
        w.writeStartElement(kDav, QStringLiteral("propfind"));
        w.writeStartElement(kDav, QStringLiteral("prop"));
        for (const QString& p : davProps)
            w.writeEmptyElement(kDav, p);
        for (const QString& p : cardDavProps)
            w.writeEmptyElement(kCardDav, p);
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray syncCollection(const QString& token) {
    // Level 1 asks for the collection's direct members, and only their ETags.
    return written([&](QXmlStreamWriter& w) {
        w.writeStartElement(kDav, QStringLiteral("sync-collection"));
        w.writeTextElement(kDav, QStringLiteral("sync-token"), token);
        w.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        w.writeStartElement(kDav, QStringLiteral("prop"));
        w.writeEmptyElement(kDav, QStringLiteral("getetag"));
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray multiget(const QStringList& hrefs) {
    // The requested properties come before the hrefs, with each href as its own element.
    return written([&](QXmlStreamWriter& w) {
        w.writeStartElement(kCardDav, QStringLiteral("addressbook-multiget"));
        w.writeStartElement(kDav, QStringLiteral("prop"));
        w.writeEmptyElement(kDav, QStringLiteral("getetag"));
        w.writeEmptyElement(kCardDav, QStringLiteral("address-data"));
        w.writeEndElement();
        for (const QString& href : hrefs)
            w.writeTextElement(kDav, QStringLiteral("href"), href);
        w.writeEndElement();
    });
}

QByteArray mkcolAddressBook(const QString& displayName) {
    // Sets the new collection's resource type to an address book, and its display name, in one
    // MKCOL body.
    return written([&](QXmlStreamWriter& w) {
        w.writeStartElement(kDav, QStringLiteral("mkcol"));
        w.writeStartElement(kDav, QStringLiteral("set"));
        w.writeStartElement(kDav, QStringLiteral("prop"));
        w.writeStartElement(kDav, QStringLiteral("resourcetype"));
        w.writeEmptyElement(kDav, QStringLiteral("collection"));
        w.writeEmptyElement(kCardDav, QStringLiteral("addressbook"));
        w.writeEndElement();
        w.writeTextElement(kDav, QStringLiteral("displayname"), displayName);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

} // namespace sync::davxml
