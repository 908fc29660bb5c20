/*
 * Writes five contact folders under the sandbox path, each saved through card::gemKontaktInfo with
 * a name and a few fields filled in, and gives out ContactSearch objects over that folder with the
 * index file in the sandbox root. The constructor fills the folder. write can be called again
 * later to overwrite a contact or add one. start makes a new search each time it is called, so a
 * test can end one search and open the same index again.
 */
#pragma once

#include "card/cardfiles.h"
#include "sandbox.h"
#include "search/contactsearch.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// A contacts folder of a few contacts written as the card writes them, and a
// search over it whose index file lies beside it.
struct SearchFixture {
    SearchFixture() {
        QDir().mkpath(contacts());
        write(QStringLiteral("Hansen"), [](TKontaktInfo& k) {
            k.info2 = QStringLiteral("+45 20 45 61 78");
            k.Memo1 = QStringLiteral("Vestergade 3\r\n8260 Viby J");
        });
        write(QStringLiteral("René Ågård"), [](TKontaktInfo& k) {
            k.info5 = QStringLiteral("rene@example.dk");
            k.Memo5 = QStringLiteral("Ringer altid om sin tid hos tandlæge Holm i Viby, "
                                     "og om hunden Bølle.");
        });
        write(QStringLiteral("Søren Kierkegaard"), [](TKontaktInfo& k) {
            k.info3 = QStringLiteral("33-12-45-67");
            k.Memo4 = QStringLiteral("Aarhus Universitet\r\nFilosofi");
        });
        write(QStringLiteral("Anne Hansen-Æble"),
              [](TKontaktInfo& k) { k.Memo5 = QStringLiteral("Kaffe hver fredag"); });
        // This note holds OR, NOT, quotes, a star, a bracket, a colon and a caret, which the
        // matching tests search for as plain words.
        write(QStringLiteral("Peter Jensen"),
              [](TKontaktInfo& k) { k.Memo5 = QStringLiteral("OR NOT \"*\" (NEAR words: ^x"); });
    }

    template <typename Fill> void write(const QString& name, Fill fill) {
        TKontaktInfo k(name);
        fill(k);
        QDir().mkpath(contacts() + name);
        // contacts() ends in a slash, so the name is added straight on, and the folder has to
        // exist before the save.
        QVERIFY(card::gemKontaktInfo(contacts() + name, k));
    }

    QString contacts() const { return box.path() + QStringLiteral("/Kontakter/"); }
    QString indexFile() const { return box.path() + QStringLiteral("/Søgeindeks.sqlite"); }

    // A search started on the folder, ready to be asked.
    std::unique_ptr<search::ContactSearch> start() {
        auto s = std::make_unique<search::ContactSearch>(indexFile(), contacts());
        QSignalSpy ready(s.get(), &search::ContactSearch::readyChanged);
        s->start();
        // QVERIFY returns from the function it is in, so it sits in a lambda that returns void; on
        // a timeout the failure is recorded and the search is still returned.
        [&] { QVERIFY(ready.wait(20000)); }();
        return s;
    }

    Sandbox box;
};
