#pragma once

#include "app/vcardimport.h"
#include "mainfixture.h"
#include "pictureeditor/editordialogs.h"

#include <QList>
#include <functional>
#include <memory>

class QWidget;

// Every window of the program, each made as the program makes it and shown:
// the main window with a short list (one favourite, one of the family), a
// card, the picture chooser, the picture editor, the options, the help, the
// import preview, the question and the message.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();

    struct Window {
        const char* name;
        std::function<QWidget*()> make; // shown, owned by the set
    };
    QList<Window> windows();

    MainFixture main;

    // Nobody answers the editor's file, parameter and colour questions.
    class NoEditorDialogs : public pictureeditor::EditorDialogs {
    public:
        QString askFileName(QWidget*, bool) override { return {}; }
        bool askParams(QWidget*, const QString&,
                       const std::function<void(pictureeditor::SettingsForm&)>&) override {
            return false;
        }
        std::optional<TColor> askColour(TColor, const QString&) override { return {}; }
    };

private:
    QWidget* keep(QWidget* window);

    NoEditorDialogs editorDialogs_;
    QList<vcardimport::Row> rows_;
    QList<QWidget*> owned_;
};

// The names in the main window's list, as WindowSet fills it.
inline const QStringList kListNames{QStringLiteral("Anna"), QStringLiteral("Bo"),
                                    QStringLiteral("Carl")};
