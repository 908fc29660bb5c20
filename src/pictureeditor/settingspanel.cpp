/*
 * Builds the side panel from a fixed table that maps each settings page to the function filling
 * its rows. The constructor makes one SettingsForm per table entry, in the map's key order, and
 * stacks them; a separate common form is filled below the stack. showTool finds the page of a
 * tool's group by its position in that same table, so the stack index and the table position agree
 * only because both come from walking one std::map. refresh has every page and the common form
 * read the component's values again.
 */
#include "settingspanel.h"

#include "editortools.h"
#include "settingsform.h"
#include "settingspages.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <map>

namespace pictureeditor {
namespace {

using Fill = void (*)(SettingsForm&, TImagePic&);

// Built once on first call and shared by the constructor and showTool, so both see the pages in
// the same sorted order.
const std::map<SettingsPage, Fill>& fillers() {
    static const std::map<SettingsPage, Fill> table = {
        {SettingsPage::Markering, fillMarkering}, {SettingsPage::Tegning, fillTegning},
        {SettingsPage::Figurer, fillFigurer},     {SettingsPage::Udfyldning, fillUdfyldning},
        {SettingsPage::Rammer, fillRammer},       {SettingsPage::Tekst, fillTekst},
        {SettingsPage::Moenstre, fillMoenstre},
    };
    return table;
}

} // namespace

SettingsPanel::SettingsPanel(TImagePic& pic, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), pages_(new QStackedWidget(this)),
      common_(new SettingsForm(dialogs, this)) {
    setObjectName(QStringLiteral("settingsPanel"));
    // Pages are added in map key order, so stack index i is the i-th entry of the table, not the
    // enum value.
    for (const auto& [page, fill] : fillers()) {
        auto* form = new SettingsForm(dialogs, pages_);
        // The name carries the enum value, e.g. page 3 for the fourth enumerator when the enum
        // keeps default numbering.
        form->setObjectName(QStringLiteral("page%1").arg(int(page)));
        fill(*form, pic);
        pages_->addWidget(form);
    }
    fillFaelles(*common_, pic);

    auto* inner = new QWidget;
    auto* l = new QVBoxLayout(inner);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(title_);
    l->addWidget(pages_);
    l->addWidget(common_);
    l->addStretch(1);
    auto* scroll = new QScrollArea(this);
    // Tab goes to the settings in it, not to the area itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    setFixedWidth(300);
    // Without this first pass the forms would show no values until the first refresh from outside.
    refresh();
}

void SettingsPanel::showTool(int nr) {
    const ToolGroup* g = groupOf(nr);
    if (!g)
        return;
    title_->setText(QStringLiteral("<b>%1</b>").arg(toolName(nr).toHtmlEscaped()));
    // The distance from begin to the group's entry is that page's position in the map, which is
    // its index in the stack.
    pages_->setCurrentIndex(int(std::distance(fillers().begin(), fillers().find(g->Side))));
    // Rows whose setting name the tool does not use are hidden on this page only; other pages keep
    // their own visibility.
    currentPage()->showOnly([nr](const QString& name) { return usesSetting(nr, name); });
    // The stack takes the height of the page shown, not of the tallest one.
    for (int i = 0; i < pages_->count(); ++i) {
        const bool shown = i == pages_->currentIndex();
        // A hidden page with an Ignored vertical policy adds nothing to the stack's size hint.
        pages_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                         shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    pages_->adjustSize();
}

void SettingsPanel::refresh() {
    for (int i = 0; i < pages_->count(); ++i)
        static_cast<SettingsForm*>(pages_->widget(i))->refresh();
    common_->refresh();
}

SettingsForm* SettingsPanel::currentPage() const {
    return static_cast<SettingsForm*>(pages_->currentWidget());
}

} // namespace pictureeditor

#include "moc_settingspanel.cpp"
