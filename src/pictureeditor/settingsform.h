#pragma once

#include "imagepic/colorref.h"

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace pictureeditor {

class ColourButton;
class EditorDialogs;

// A page of settings, each row bound to one property of the paint
// component: the row sets the property as the user changes it, and
// refresh() shows the component's values again. Every control is named
// after its property, so a test finds it. A colour row asks through `dialogs`.
class SettingsForm : public QWidget {
    Q_OBJECT
public:
    template <typename T> using Get = std::function<T()>;
    template <typename T> using Set = std::function<void(T)>;

    explicit SettingsForm(EditorDialogs& dialogs, QWidget* parent = nullptr);

    QSpinBox* number(const char* name, const QString& label, int min, int max, Get<int> get,
                     Set<int> set);
    QCheckBox* flag(const char* name, const QString& label, Get<bool> get, Set<bool> set);
    // One of `items`, by index.
    QComboBox* choice(const char* name, const QString& label, const QStringList& items,
                      Get<int> get, Set<int> set);
    ColourButton* colour(const char* name, const QString& label, Get<TColor> get, Set<TColor> set);
    // Lines of text, one entry per line.
    QPlainTextEdit* lines(const char* name, const QString& label, Get<QStringList> get,
                          Set<QStringList> set);
    QPushButton* font(const char* name, const QString& label, Get<QFont> get, Set<QFont> set);
    void heading(const QString& text);
    void note(const QString& text);

    void refresh();
    // Shows only the rows `used` accepts by name, and each heading only
    // while a row under it is shown; notes stay.
    void showOnly(const std::function<bool(const QString& name)>& used);

signals:
    // A row changed a property.
    void edited();

private:
    template <typename W> W* row(const char* name, const QString& label, W* w);
    template <typename W, typename T, typename Show, typename Signal>
    W* bind(W* w, Get<T> get, Set<T> set, Show show, Signal changed);

    EditorDialogs& dialogs_;
    QFormLayout* form_;
    QList<std::function<void()>> reloads_;
    QList<QWidget*> headings_;
};

} // namespace pictureeditor
