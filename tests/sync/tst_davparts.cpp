#include "sync/cardpatch.h"
#include "sync/davxml.h"
#include "sync/fieldmerge.h"
#include "sync/hrefs.h"
#include "testprogram.h"

#include <QTest>

// The parts of sync that need no server: hrefs, the XML reader, the merge
// and the card written back.
class DavPartsTest : public QObject {
    Q_OBJECT

private slots:
    void memberPaths_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("path");
        QTest::newRow("absolute") << "/anne/kontakter/a.vcf"
                                  << "/anne/kontakter/a.vcf";
        QTest::newRow("escaped the other way") << "/anne/kontakter/b%40x%20y.vcf"
                                               << "/anne/kontakter/b@x y.vcf";
        QTest::newRow("full url") << "http://127.0.0.1:5232/anne/kontakter/c.vcf"
                                  << "/anne/kontakter/c.vcf";
        QTest::newRow("relative") << "d.vcf"
                                  << "/anne/kontakter/d.vcf";
        QTest::newRow("the collection itself") << "/anne/kontakter/"
                                               << "";
        QTest::newRow("collection without slash") << "/anne/kontakter"
                                                  << "";
        QTest::newRow("outside") << "/bo/kontakter/a.vcf"
                                 << "";
        QTest::newRow("climbing out") << "/anne/kontakter/../../etc/passwd"
                                      << "";
        QTest::newRow("escaped climb") << "/anne/kontakter/%2e%2e/x.vcf"
                                       << "";
        QTest::newRow("deeper") << "/anne/kontakter/sub/a.vcf"
                                << "";
        QTest::newRow("other server") << "http://example.org/anne/kontakter/a.vcf"
                                      << "";
        QTest::newRow("other port") << "http://127.0.0.1:80/anne/kontakter/a.vcf"
                                    << "";
    }
    void memberPaths() {
        QFETCH(QString, href);
        QFETCH(QString, path);
        const QUrl book("http://127.0.0.1:5232/anne/kontakter/");
        QCOMPARE(sync::hrefs::memberPath(book, href), path);
    }

    void multistatus() {
        const QByteArray xml = R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav">
 <response><href>/b/</href><status>HTTP/1.1 507 Insufficient Storage</status></response>
 <response><href>/b/x.vcf</href>
  <propstat><prop><getetag>"1"</getetag><C:address-data>BEGIN:VCARD</C:address-data></prop>
   <status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><displayname>not found</displayname></prop>
   <status>HTTP/1.1 404 Not Found</status></propstat></response>
 <response><href>/b/y.vcf</href><status>HTTP/1.1 404 Not Found</status></response>
 <response><href>/b/c/</href><propstat><prop><resourcetype><collection/><C:addressbook/>
  </resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat></response>
 <sync-token>http://x/token/2</sync-token>
</multistatus>)";
        const sync::davxml::Multistatus ms = sync::davxml::parse(xml);
        QVERIFY2(ms.error.isEmpty(), qPrintable(ms.error));
        QCOMPARE(ms.syncToken, QString("http://x/token/2"));
        QCOMPARE(ms.members.size(), 4);
        QCOMPARE(ms.members[0].status, 507);
        QCOMPARE(ms.members[1].etag, QByteArray("\"1\""));
        QCOMPARE(ms.members[1].addressData, QByteArray("BEGIN:VCARD"));
        QCOMPARE(ms.members[1].displayName, QString()); // from a 404 propstat
        QCOMPARE(ms.members[2].status, 404);
        QVERIFY(ms.members[3].addressBook && ms.members[3].collection);
    }

    // No document type, so no entity of any kind; no answer that is no multistatus.
    void hostileXml_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]><multistatus xmlns=\"DAV:\"><response>"
                          "<href>&x;</href></response></multistatus>");
        QTest::newRow("expanding entities")
            << QByteArray("<!DOCTYPE m [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<multistatus xmlns=\"DAV:\">&b;</multistatus>");
        QTest::newRow("not a multistatus") << QByteArray("<html><body>Login</body></html>");
        QTest::newRow("cut off") << QByteArray("<multistatus xmlns=\"DAV:\"><response><hr");
        QTest::newRow("empty") << QByteArray();
    }
    void hostileXml() {
        QFETCH(QByteArray, xml);
        const sync::davxml::Multistatus ms = sync::davxml::parse(xml);
        QVERIFY(!ms.error.isEmpty());
    }

    void merge_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("toServer");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("unchanged") << "1"
                                   << "1"
                                   << "1"
                                   << "1" << false << false;
        QTest::newRow("changed here") << "1"
                                      << "2"
                                      << "1"
                                      << "2" << true << false;
        QTest::newRow("changed there") << "1"
                                       << "1"
                                       << "3"
                                       << "3" << false << false;
        QTest::newRow("same change") << "1"
                                     << "2"
                                     << "2"
                                     << "2" << false << false;
        QTest::newRow("both changed") << "1"
                                      << "2"
                                      << "3"
                                      << "2" << true << true;
        QTest::newRow("cleared here") << "1"
                                      << ""
                                      << "1"
                                      << "" << true << false;
        QTest::newRow("no base, only there") << ""
                                             << ""
                                             << "3"
                                             << "3" << false << false;
        QTest::newRow("no base, both") << ""
                                       << "2"
                                       << "3"
                                       << "2" << true << true;
    }
    void merge() {
        QFETCH(QString, base);
        QFETCH(QString, local);
        QFETCH(QString, server);
        QFETCH(QString, result);
        QFETCH(bool, toServer);
        QFETCH(bool, conflict);
        const auto fields = [](const QString& mobile) {
            return sync::Fields{{"info2", mobile}, {sync::kNotes, "n"}};
        };
        const QDateTime now(QDate(2026, 12, 15), QTime(9, 5));
        const sync::FieldMerge m =
            sync::mergeFields(fields(base), fields(local), fields(base), fields(server), now);
        QCOMPARE(m.result.value("info2"), result);
        QCOMPARE(m.toServer.contains("info2"), toServer);
        QCOMPARE(m.conflicts, conflict ? 1 : 0);
        QCOMPARE(m.result.value(sync::kNotes),
                 conflict ? "n\r\n15.12.2026 09:05 fra serveren – Mobil: " + server : "n");
    }

    // Only the changed fields' properties change; the rest of the phone's
    // card stays, and the notes lines made for properties without a field
    // do not come back as a NOTE.
    void patchKeepsWhatHasNoField() {
        const QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:u1\r\nFN:Anne Holm\r\n"
                                "N:Holm;Anne;;;\r\nitem1.TEL;TYPE=CELL:11\r\nitem1.X-ABLABEL:_$!<"
                                "Mobile>!$_\r\nTEL;TYPE=HOME:22\r\nNOTE:gammel\r\n"
                                "CATEGORIES:Bridge,Favorit\r\nRELATED;TYPE=spouse:Bo\r\n"
                                "PHOTO;ENCODING=b;TYPE=JPEG:AAEC\r\nX-OTHER:1\r\nEND:VCARD\r\n";
        const vcard::Card server = vcard::read(text).cards.first();
        QString problem;
        vcard::Contact c = vcard::fromVCard(server, problem);
        c.info.info2 = "12";
        c.info.Memo5.replace("gammel", "ny");
        c.favourite = 0;
        const vcard::Card patched =
            sync::patchCard(server, c, {"info2", sync::kNotes, sync::kFavourite});
        const QString out = QString::fromUtf8(vcard::write({patched}));
        for (const char* kept :
             {"UID:u1", "N:Holm;Anne;;;", "item1.TEL;TYPE=cell:12", "TEL;TYPE=HOME:22",
              "RELATED;TYPE=spouse:Bo", "X-OTHER:1", "PHOTO;ENCODING=b;TYPE=JPEG:AAEC",
              "FN:Anne Holm", "CATEGORIES:Bridge\r\n", "NOTE:ny\r\n"})
            QVERIFY2(out.contains(QString::fromUtf8(kept)), qPrintable(kept + ("\n" + out)));
        QVERIFY(!out.contains("Favorit"));
        QCOMPARE(out.count("NOTE"), 1);
    }
};

ZK_TEST(DavPartsTest)
#include "tst_davparts.moc"
