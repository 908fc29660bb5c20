#include "sandbox.h"
#include "testprogram.h"
#include "vcard/cardmapping.h"

#include <QDir>
#include <QTest>

using namespace vcard;

// Each card file in the golden folder, read as the import reads it and
// written again as the export writes it, gives its expected file byte for
// byte: "<case>.in.vcf" and "<case>.out.vcf". A new case is two new files.
class VCardGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesTheExpectedBytes_data();
    void exportWritesTheExpectedBytes();
};

namespace {

const QString kFolder = QStringLiteral(ZK_FORMATS "/vcard/");
const QString kIn = QStringLiteral(".in.vcf");
const QString kOut = QStringLiteral(".out.vcf");

QByteArray exported(const QByteArray& input) {
    QList<Card> cards;
    for (const Card& card : read(input).cards) {
        QString problem;
        cards << toVCard(fromVCard(card, problem));
    }
    return write(cards);
}

// The first line where `got` and `want` differ, both shown with their line
// ends visible, for a failure a person can read.
QString firstDifference(const QByteArray& got, const QByteArray& want) {
    const QList<QByteArray> g = got.split('\n'), w = want.split('\n');
    for (int i = 0; i < std::max(g.size(), w.size()); ++i)
        if (g.value(i) != w.value(i)) {
            const auto shown = [](const QByteArray& line) {
                return QString::fromUtf8(line).replace('\r', QStringLiteral("\\r"));
            };
            return QStringLiteral("line %1:\n  written:  %2\n  expected: %3")
                .arg(i + 1)
                .arg(shown(g.value(i)), shown(w.value(i)));
        }
    return {};
}

} // namespace

void VCardGoldenTest::exportWritesTheExpectedBytes_data() {
    QTest::addColumn<QString>("name");
    const QStringList inputs = QDir(kFolder).entryList({"*" + kIn}, QDir::Files, QDir::Name);
    if (inputs.isEmpty())
        QFAIL("no golden cards");
    for (const QString& input : inputs) {
        const QString name = input.chopped(kIn.size());
        QTest::newRow(qPrintable(name)) << name;
    }
}

void VCardGoldenTest::exportWritesTheExpectedBytes() {
    QFETCH(QString, name);
    QVERIFY2(QFileInfo::exists(kFolder + name + kOut), qPrintable(name + kOut + " is missing"));
    const QByteArray got = exported(readFile(kFolder + name + kIn));
    const QByteArray want = readFile(kFolder + name + kOut);
    QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
}

ZK_TEST(VCardGoldenTest)
#include "tst_vcardgolden.moc"
