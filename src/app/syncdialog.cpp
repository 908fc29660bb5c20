/*
 * Builds the sync settings dialog and keeps its fields and the settings file in step. Each show
 * reloads the fields through load. fromFields turns the fields back into settings on top of the
 * loaded ones, for both the connection test and save. The test runs on the dialog's own
 * SyncRunner, whose tested signal returns to showBooks; a certificate the user accepts there is
 * added to settings_ and the test is run again. save updates the keyring entry, writes the file
 * and emits saved before closing.
 */
#include "syncdialog.h"

#include "info/dialogs.h"
#include "storage/textfile.h"
#include "sync/davclient.h"
#include "sync/passwordstore.h"
#include "sync/syncrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* wrapped(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Selectable, so a user can copy an error text.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// What the user typed as an address; without a scheme, https.
QUrl serverUrl(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QUrl();
    return QUrl(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text);
}

// "AB:CD:…" in two lines of sixteen pairs.
QString fingerprintText(const QByteArray& hex) {
    QStringList pairs;
    const QString upper = QString::fromLatin1(hex).toUpper();
    // A 32-byte SHA-256 digest in hex is 64 digits, that is 32 pairs, sixteen on each line. A lone
    // trailing digit is dropped, and with sixteen pairs or fewer the second line is empty.
    for (int i = 0; i + 1 < upper.size(); i += 2)
        pairs << upper.mid(i, 2);
    return pairs.mid(0, 16).join(u':') + u'\r' + pairs.mid(16).join(u':');
}

} // namespace

bool askTrustCertificate(info::Dialogs& dialogs, const QString& host, const QByteArray& print) {
    return dialogs.ask(
        QStringLiteral("Certifikatet fra %1 kan ikke bekræftes, og forbindelsen er afvist.\r"
                       "Det kan være serverens eget certifikat, men det kan også være en anden, "
                       "der udgiver sig for at være serveren.\r"
                       "Certifikatets SHA-256-fingeraftryk er:\r%2\r"
                       "Sammenlign det med fingeraftrykket, som serverens ejer oplyser. Skal "
                       "netop dette certifikat godtages fremover?")
            .arg(host, fingerprintText(print)));
}

QString keyringText(bool inKeyring) {
    // The keyring text is shown from the start; the other text is told when storing the password
    // fails.
    return inKeyring ? QStringLiteral("Adgangskoden gemmes i skrivebordets nøglering, aldrig "
                                      "i en fil.")
                     : QStringLiteral("Ingen nøglering svarer: adgangskoden huskes kun, til "
                                      "programmet lukkes.");
}

SyncDialog::SyncDialog(const QString& settingsFile, sync::Passwords& passwords,
                       info::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(settingsFile), passwords_(passwords), dialogs_(dialogs),
      tester_(new sync::SyncRunner(this)) {
    setWindowTitle(QStringLiteral("Synkronisering"));
    setMinimumWidth(480);
    auto* layout = new QVBoxLayout(this);
    auto* intro = wrapped(this);
    intro->setText(QStringLiteral("Hold kontakterne her og på en CardDAV-server (telefonen, "
                                  "webmailen) ens. Skriv serverens adresse eller adressebogens "
                                  "egen adresse."));
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    serverEdit = new QLineEdit(this);
    serverEdit->setPlaceholderText(QStringLiteral("https://dav.eksempel.dk"));
    userEdit = new QLineEdit(this);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&Serveradresse:"), serverEdit);
    form->addRow(QStringLiteral("&Brugernavn:"), userEdit);
    form->addRow(QStringLiteral("&Adgangskode:"), passwordEdit);

    testButton = new QPushButton(QStringLiteral("&Test forbindelsen"), this);
    // Keeps Enter in a field from going to the test button.
    testButton->setAutoDefault(false);
    testButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    form->addRow(QString(), testButton);
    testResult = wrapped(this);
    form->addRow(QString(), testResult);

    bookBox = new QComboBox(this);
    form->addRow(QStringLiteral("Adresse&bog:"), bookBox);
    intervalBox = new QComboBox(this);
    // The items' order must match SyncInterval, because the index is converted directly in load
    // and fromFields.
    intervalBox->addItems({QStringLiteral("Aldrig (kun med \"Synkronisér nu\")"),
                           QStringLiteral("Ved programstart"), QStringLiteral("Hvert 15. minut"),
                           QStringLiteral("Hvert 30. minut"), QStringLiteral("Hver time")});
    form->addRow(QStringLiteral("Synkronisér &automatisk:"), intervalBox);
    lastSync = wrapped(this);
    form->addRow(QStringLiteral("Sidste synkronisering:"), lastSync);
    layout->addLayout(form);
    keyringNote = wrapped(this);
    keyringNote->setText(keyringText(true));
    layout->addWidget(keyringNote);

    auto* buttons = new QDialogButtonBox(this);
    saveButton = buttons->addButton(QStringLiteral("Gem"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(testButton, &QPushButton::clicked, this, &SyncDialog::testConnection);
    connect(tester_, &sync::SyncRunner::tested, this, &SyncDialog::showBooks);
    connect(buttons, &QDialogButtonBox::accepted, this, &SyncDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SyncDialog::~SyncDialog() = default;

void SyncDialog::showEvent(QShowEvent* event) {
    // The fields are loaded on every show, so edits from a cancelled visit are dropped and the
    // latest last-sync text appears.
    load();
    QDialog::showEvent(event);
}

void SyncDialog::load() {
    QString problem;
    settings_ = sync::SyncSettings::load(file_, &problem);
    if (!problem.isEmpty())
        dialogs_.inform(problem);
    serverEdit->setText(settings_.server.toString());
    userEdit->setText(settings_.user);
    // A password is shown only for configured settings, taken from the password store of this run.
    passwordEdit->setText(settings_.configured() ? passwords_.get(settings_.passwordKey())
                                                 : QString());
    bookBox->clear();
    // The saved address book is the only item until a test lists the server's books.
    if (!settings_.addressBook.isEmpty())
        setBook(settings_.addressBook, settings_.addressBookName);
    intervalBox->setCurrentIndex(int(settings_.interval));
    lastSync->setText(settings_.last.text());
    testResult->clear();
}

void SyncDialog::setBook(const QUrl& url, const QString& name) {
    const QString shown =
        name.isEmpty() ? url.path() : QStringLiteral("%1 (%2)").arg(name, url.path());
    bookBox->addItem(shown, url);
}

sync::SyncSettings SyncDialog::fromFields() const {
    // Starting from settings_ carries over what the dialog has no field for, such as the trusted
    // certificates and the last sync.
    sync::SyncSettings s = settings_;
    s.server = serverUrl(serverEdit->text());
    s.user = userEdit->text().trimmed();
    s.addressBook = bookBox->currentData().toUrl();
    s.addressBookName.clear();
    if (s.addressBook.isValid() && !s.addressBook.isEmpty()) {
        const QString shown = bookBox->currentText();
        const int cut = shown.lastIndexOf(QLatin1String(" ("));
        // A path-only entry has no " (" or one at index 0; either way the name stays empty.
        s.addressBookName = cut > 0 ? shown.left(cut) : QString();
    }
    // An address book on another server than the one now typed is dropped, so the sync looks it up
    // again.
    if (!sync::DavClient::sameServer(s.server, s.addressBook)) {
        s.addressBook = QUrl(); // found anew on the server now named
        s.addressBookName.clear();
    }
    s.interval = sync::SyncInterval(intervalBox->currentIndex());
    return s;
}

void SyncDialog::testConnection() {
    const sync::SyncSettings s = fromFields();
    QString problem;
    // Missing fields or a server address the client refuses are reported at once, with tested
    // emitted and nothing sent.
    if (!s.configured() || passwordEdit->text().isEmpty())
        problem = QStringLiteral("Skriv serverens adresse, brugernavn og adgangskode.");
    else
        problem = sync::DavClient::refusal(s.server);
    if (!problem.isEmpty()) {
        testResult->setText(problem);
        emit tested();
        return;
    }
    sync::DavAccount account(s.server, s.user, passwordEdit->text());
    // The certificates come from settings_, so a certificate just accepted counts before any save.
    account.trustedCertificates = settings_.trustedCertificates;
    // Re-enabled in showBooks when the test ends.
    testButton->setEnabled(false);
    testResult->setText(QStringLiteral("Forbinder…"));
    tester_->test(account);
}

void SyncDialog::showBooks(const sync::Discovery& found) {
    testButton->setEnabled(true);
    if (found.books.isEmpty()) {
        // With no books and an unverified certificate, a yes adds the certificate in memory and
        // tests again; a no shows the error.
        if (!found.untrustedCertificate.isEmpty() &&
            askTrustCertificate(dialogs_, serverUrl(serverEdit->text()).host(),
                                found.untrustedCertificate)) {
            settings_.trustedCertificates << found.untrustedCertificate;
            testConnection();
            return;
        }
        testResult->setText(found.error);
        emit tested();
        return;
    }
    // The choice is kept across the refresh by its URL. When it is gone, the combo box falls back
    // to the first book.
    const QUrl chosen = bookBox->currentData().toUrl();
    bookBox->clear();
    for (const sync::AddressBook& book : found.books)
        setBook(book.url, book.name);
    if (const int kept = bookBox->findData(chosen); kept >= 0)
        bookBox->setCurrentIndex(kept);
    testResult->setText(
        found.books.size() == 1
            ? QStringLiteral("Forbindelsen virker. Adressebogen er fundet.")
            : QStringLiteral("Forbindelsen virker. %1 adressebøger er fundet: vælg den, der "
                             "skal synkroniseres.")
                  .arg(found.books.size()));
    emit tested();
}

void SyncDialog::save() {
    const sync::SyncSettings s = fromFields();
    // When the account key changes, for example to another user, the old password entry is
    // forgotten.
    if (settings_.configured() && settings_.passwordKey() != s.passwordKey())
        passwords_.forget(settings_.passwordKey());
    // The password is stored only when the field has one; if storing fails, the user is told that
    // it is remembered only until the program closes.
    if (s.configured() && !passwordEdit->text().isEmpty() &&
        !passwords_.set(s.passwordKey(), passwordEdit->text()))
        dialogs_.inform(keyringText(false));
    // When the file cannot be written, the dialog stays open and settings_ keeps its old value,
    // although the keyring changes above have already been made.
    if (!s.save(file_)) {
        dialogs_.inform(storage::fileNotSavedMessage(file_));
        return;
    }
    settings_ = s;
    // saved comes before accept, and the listening schedule reads the file that was just written.
    emit saved();
    accept();
}

#include "moc_syncdialog.cpp"
