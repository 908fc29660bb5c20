#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Acts on the next modal window of the toolkit's own (message boxes, file
// dialogs, the picture editor) once it is on the screen, the way a user would.
// The program's own questions and messages are answered by ScriptedDialogs.

namespace dialogdriver {
// Polls every 10 ms, for at most five seconds, until a modal widget for which
// `matches` is true is up, then runs `act` on it once.
void whenModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act);
} // namespace dialogdriver

// Runs `act` on the next modal widget of type T.
template <typename T> void whenModal(std::function<void(T*)> act) {
    dialogdriver::whenModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                            [act](QWidget* w) { act(qobject_cast<T*>(w)); });
}

// Runs `act` once `w` is the modal widget on the screen.
void whenShown(QWidget* w, std::function<void()> act);

// Closes the next QMessageBox with OK and stores its text (and its title).
void acceptNextMessageBox(QString* seenText = nullptr, QString* seenTitle = nullptr);

// Drops the actions still waiting for a modal widget, so that none of them
// acts on a window of the next test class in the same program.
void forgetPendingAnswers();
