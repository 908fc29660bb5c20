#pragma once

#include "imagepic/colorref.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace pictureeditor {

class SettingsForm;

// The editor's own dialogs: the file dialog, the parameter dialog of an
// operation and the colour dialog. The editor gets them handed in, so that a
// test can answer them from a script, without a screen.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Asks for a picture file to open (`save` false) or to save to (`save`
    // true); "" when the user cancels.
    virtual QString askFileName(QWidget* parent, bool save) = 0;
    // Asks for the parameters of one operation: `fill` puts its rows, bound
    // to the caller's values, on a form; true when the user chose "OK". The
    // rows set the values as the user edits them, so the caller keeps its old
    // values only by keeping copies.
    virtual bool askParams(QWidget* parent, const QString& title,
                           const std::function<void(SettingsForm&)>& fill) = 0;
    // Asks for a colour starting from `initial`; nothing when cancelled.
    virtual std::optional<TColor> askColour(TColor initial, const QString& title) = 0;
};

// The real dialogs: Qt's file and colour dialogs and a small modal form.
class ModalEditorDialogs : public EditorDialogs {
public:
    QString askFileName(QWidget* parent, bool save) override;
    bool askParams(QWidget* parent, const QString& title,
                   const std::function<void(SettingsForm&)>& fill) override;
    std::optional<TColor> askColour(TColor initial, const QString& title) override;
};

} // namespace pictureeditor
