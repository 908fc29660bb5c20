/*
 * Builds pages of settings as form rows, each control bound to a getter and a setter. Every row
 * adds a reload to a list, a closure that shows the getter's value, for the bound rows with the
 * control's signals blocked; refresh() runs that list. A row's change signal calls the setter and
 * emits edited(). No row shows its value when it is made, so the caller must call refresh() after
 * adding rows. Rows are named after their property, so showOnly() can show just the rows one tool
 * uses and hide headings left with no row.
 */
#include "settingsform.h"

#include "colourbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <functional>

namespace pictureeditor {

SettingsForm::SettingsForm(EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), form_(new QFormLayout(this)) {
    form_->setContentsMargins(6, 6, 6, 6);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
}

// An empty label adds the widget as a row spanning both columns; flag() uses this because a check
// box carries its own text.
template <typename W> W* SettingsForm::row(const char* name, const QString& label, W* w) {
    w->setObjectName(QString::fromLatin1(name));
    if (label.isEmpty())
        form_->addRow(w);
    else
        form_->addRow(label, w);
    return w;
}

// The widget shows the property through `show` (quietly) and sets it on
// `changed`.
template <typename W, typename T, typename Show, typename Signal>
W* SettingsForm::bind(W* w, Get<T> get, Set<T> set, Show show, Signal changed) {
    reloads_ << [w, get, show] {
        // With signals blocked, showing a value cannot call the setter or emit edited(), so
        // refresh() never writes back to the component.
        const QSignalBlocker quiet(w);
        std::invoke(show, w, get());
    };
    // The setter is captured by copy, so it lives as long as the connection.
    connect(w, changed, this, [this, set](T v) {
        set(v);
        emit edited();
    });
    return w;
}

QSpinBox* SettingsForm::number(const char* name, const QString& label, int min, int max,
                               Get<int> get, Set<int> set) {
    auto* w = row(name, label, new QSpinBox(this));
    // The range is set first, so a getter value outside it shows clamped: 0 with a minimum of 1
    // shows as 1, and nothing is written back, because signals are blocked.
    w->setRange(min, max);
    return bind(w, get, set, &QSpinBox::setValue, &QSpinBox::valueChanged);
}

QCheckBox* SettingsForm::flag(const char* name, const QString& label, Get<bool> get,
                              Set<bool> set) {
    auto* w = row(name, QString(), new QCheckBox(label, this));
    return bind(w, get, set, &QAbstractButton::setChecked, &QCheckBox::toggled);
}

QComboBox* SettingsForm::choice(const char* name, const QString& label, const QStringList& items,
                                Get<int> get, Set<int> set) {
    auto* w = row(name, label, new QComboBox(this));
    w->addItems(items);
    // Long captions must not widen the side panel.
    w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w->setMinimumContentsLength(8);
    // A cleared list reports -1, which is no value of the property.
    const Set<int> chosen = [set](int i) {
        if (i >= 0)
            set(i);
    };
    return bind(w, get, chosen, &QComboBox::setCurrentIndex, &QComboBox::currentIndexChanged);
}

ColourButton* SettingsForm::colour(const char* name, const QString& label, Get<TColor> get,
                                   Set<TColor> set) {
    auto* w = row(name, label, new ColourButton(label, dialogs_, this));
    // This row changes the property only through colourChosen, the signal of the button's own
    // colour question.
    reloads_ << [w, get] { w->setColour(get()); };
    connect(w, &ColourButton::colourChosen, this, [this, set](TColor c) {
        set(c);
        emit edited();
    });
    return w;
}

QPlainTextEdit* SettingsForm::lines(const char* name, const QString& label, Get<QStringList> get,
                                    Set<QStringList> set) {
    auto* w = row(name, label, new QPlainTextEdit(this));
    w->setTabChangesFocus(true);
    w->setFixedHeight(70);
    reloads_ << [w, get] {
        const QString text = get().join(QLatin1Char('\n'));
        if (text == w->toPlainText())
            return; // keeps the cursor where the user is typing
        const QSignalBlocker quiet(w);
        w->setPlainText(text);
    };
    connect(w, &QPlainTextEdit::textChanged, this, [this, w, set] {
        const QString text = w->toPlainText();
        set(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
        emit edited();
    });
    return w;
}

QPushButton* SettingsForm::font(const char* name, const QString& label, Get<QFont> get,
                                Set<QFont> set) {
    auto* w = row(name, label, new QPushButton(this));
    w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const auto show = [w](const QFont& f) {
        // A font sized in pixels has no point size (Qt reports -1 for it), so the button shows its
        // pixel size instead, e.g. "Arial, 12 punkt" for a 12-point font.
        w->setText(f.pointSize() > 0
                       ? QStringLiteral("%1, %2 punkt").arg(f.family()).arg(f.pointSize())
                       : QStringLiteral("%1, %2 pixel").arg(f.family()).arg(f.pixelSize()));
    };
    reloads_ << [show, get] { show(get()); };
    connect(w, &QPushButton::clicked, this, [this, w, get, set, show, label] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, get(), w, label);
        // Cancelling the font dialog leaves the property and the caption as they were.
        if (!ok)
            return;
        set(f);
        // No reload runs after a choice here, so the caption is updated at once.
        show(f);
        emit edited();
    });
    return w;
}

void SettingsForm::heading(const QString& text) {
    // The text is escaped because the label renders it as rich text; headings_ lets showOnly()
    // tell headings from rows.
    auto* l = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), this);
    form_->addRow(l);
    headings_ << l;
}

void SettingsForm::note(const QString& text) {
    // A note has no object name, so showOnly() never hides it and it does not count as a row under
    // a heading.
    auto* l = new QLabel(text, this);
    l->setWordWrap(true);
    form_->addRow(l);
}

void SettingsForm::showOnly(const std::function<bool(const QString& name)>& used) {
    // From the bottom up, so each heading knows whether a row under it is left.
    bool rowBelow = false;
    // Example: heading A, row x hidden, heading B, row y shown. Going upward, y sets rowBelow, so
    // B stays visible and rowBelow resets; x is hidden, so A is hidden too.
    for (int i = form_->rowCount() - 1; i >= 0; --i) {
        QLayoutItem* item = form_->itemAt(i, QFormLayout::FieldRole);
        if (!item)
            item = form_->itemAt(i, QFormLayout::SpanningRole);
        QWidget* w = item ? item->widget() : nullptr;
        if (headings_.contains(w)) {
            form_->setRowVisible(i, rowBelow);
            rowBelow = false;
        } else if (w && !w->objectName().isEmpty()) {
            const bool on = used(w->objectName());
            form_->setRowVisible(i, on);
            rowBelow = rowBelow || on;
        }
    }
}

void SettingsForm::refresh() {
    // Reloads run in the order the rows were added.
    for (const auto& reload : reloads_)
        reload();
}

} // namespace pictureeditor

#include "moc_settingsform.cpp"
