#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace info {

class Tinfform;
class Tspform;

// The answer to a question that may also be closed without an answer.
enum class Answer { Ja, Nej, Lukket };

// The questions and messages of the program. Windows and commands get one
// handed in, so that a test can answer them from a script, without a screen.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Asks `question`; true only when the user chose "Ja". With `alleCheck`
    // set, the box "Slet til papirkurv" is shown ticked as *alleCheck says,
    // and its state after the answer is written back to *alleCheck.
    virtual bool ask(const QString& question, bool* alleCheck = nullptr) = 0;
    // Asks `question` (without the check box); the close box and Esc give Lukket.
    virtual Answer askOrClose(const QString& question) = 0;
    // Shows `message` and waits for "OK".
    virtual void inform(const QString& message) = 0;
};

// The program's own modal dialogs: the question dialog Tspform and the
// information dialog Tinfform. The program makes both at start (makeWindows);
// otherwise each is made on first use, without a parent.
class ModalDialogs : public Dialogs {
public:
    ModalDialogs();
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;
    ~ModalDialogs() override;

    // Makes the information dialog, then the question dialog, as children of `parent`.
    void makeWindows(QWidget* parent);

    bool ask(const QString& question, bool* alleCheck = nullptr) override;
    Answer askOrClose(const QString& question) override;
    void inform(const QString& message) override;

    Tspform& questionDialog();
    Tinfform& informationDialog();

private:
    QPointer<Tinfform> information_;
    QPointer<Tspform> question_;
    std::unique_ptr<Tinfform> ownInformation_;
    std::unique_ptr<Tspform> ownQuestion_;
};

} // namespace info
