/*
 * Edits a working copy, FWork, of the program options, building the pages from property metadata.
 * Each page from PreferencesPages lists option groups, and each published property of those groups
 * gets an editor chosen by its kind. Each editor writes straight into FWork as the user changes
 * it. FOptions takes all the changes only in accept, through AssignAll; Cancel simply drops FWork.
 * Each TEditor keeps its page and a Load closure that refills the widget from FWork with signals
 * blocked; Load runs when the editor is built and again in RestoreDefaults. A tree picks the page
 * in a stacked widget, and done remembers the page on both OK and Cancel.
 */
#include "frmPreferences.h"

#include "clsOptionLimits.h"
#include "clsOptions.h"
#include "dmMaster.h"
#include "gfRTTIEngine.h"
#include "gfRTTIValues.h"
#include "uiLanguage.h"
#include "uiWindowSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// The options' property that holds a group: the classic groups are the published properties,
// in group order; the extras come after them.
QString GroupPropertyName(const TRadioOptions& options, TOptionGroup group) {
    // Group index g maps to the g-th property declared by the options class itself; the offset
    // skips inherited properties. For example, group 2 reads the property at propertyOffset()+2,
    // and any index past the class's own count gives "Extras".
    const QMetaObject* meta = options.metaObject();
    const int g = int(group);
    if (g < meta->propertyCount() - meta->propertyOffset())
        return QString::fromLatin1(meta->property(meta->propertyOffset() + g).name());
    return QStringLiteral("Extras");
}

// The tree items store the index of their page in FPageList and FPages under this role.
constexpr int PageRole = Qt::UserRole;

} // namespace

// One setting's editor: how it shows the working copy's value.
struct TPreferencesForm::TEditor {
    // The index of the page the editor sits on; PageChosen and RestoreDefaults match editors by
    // it.
    int Page = 0;
    QWidget* Widget = nullptr;
    std::function<void()> Load;
};

// Item lets ShowPage select the page in the tree; RestoreDefaults resets the options listed in
// Groups.
struct TPreferencesForm::TPage {
    QString Name;
    QString Title;
    QList<TOptionGroup> Groups;
    QTreeWidgetItem* Item = nullptr;
};

TPreferencesForm::TPreferencesForm(TRadioOptions& options, QWidget* parent)
    : QDialog(parent), FOptions(options), FWork(std::make_unique<TRadioOptions>()) {
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(tr("Preferences"));
    // Must come before BuildLayout, because each editor loads its value from FWork as it is built.
    FWork->AssignAll(&options);
    BuildLayout();
    ResizeWithinScreen(this, QSize(std::max(sizeHint().width(), 720), 560));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
}

TPreferencesForm::~TPreferencesForm() = default;

void TPreferencesForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    tvPages = new QTreeWidget(this);
    tvPages->setObjectName(QStringLiteral("tvPages"));
    tvPages->setAccessibleName(tr("Settings pages"));
    tvPages->setHeaderHidden(true);
    tvPages->setColumnCount(1);
    FPages = new QStackedWidget(this);
    QHash<QString, QTreeWidgetItem*> items;
    for (const TPreferencesPageInfo& info : PreferencesPages()) {
        // The index counts only the pages kept so far, so a skipped empty page leaves no gap. The
        // tree data, FPageList and FPages therefore stay aligned.
        const int index = int(FPageList.size());
        QWidget* page = BuildPage(info, index);
        if (!page)
            continue;
        // A parent is found only if its page was built earlier; otherwise value gives nullptr and
        // the item goes to the top level.
        QTreeWidgetItem* parent = items.value(info.Parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvPages);
        item->setText(0, info.Title);
        item->setData(0, PageRole, index);
        items.insert(info.Name, item);
        FPageList.push_back({info.Name, info.Title, info.Groups, item});
        FPages->addWidget(page);
    }
    tvPages->expandAll();
    int listWidth = 0;
    for (const TPage& page : FPageList)
        listWidth = std::max(listWidth, tvPages->fontMetrics().horizontalAdvance(page.Title) +
                                            (page.Item->parent() ? tvPages->indentation() : 0));
    // The width is the widest title, plus one indentation for child items, plus another
    // indentation and 32 pixels of margin.
    tvPages->setFixedWidth(listWidth + tvPages->indentation() + 32);
    body->addWidget(tvPages);
    body->addWidget(FPages, 1);
    connect(tvPages, &QTreeWidget::currentItemChanged, this, &TPreferencesForm::PageChosen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btRestoreDefaults = buttons->addButton(tr("Restore defaults"), QDialogButtonBox::ResetRole);
    btRestoreDefaults->setObjectName(QStringLiteral("btRestoreDefaults"));
    btRestoreDefaults->setToolTip(tr("Puts the settings of this page back to their defaults"));
    connect(btRestoreDefaults, &QPushButton::clicked, this, &TPreferencesForm::RestoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPreferencesForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPreferencesForm::reject);
    root->addWidget(buttons);

    // The page used last, or the first one.
    const int last = PageNames().indexOf(FOptions.Extras()->PreferencesPage());
    // indexOf gives -1 for an unknown name, which falls back to page 0. With no pages at all,
    // ShowPage does nothing.
    ShowPage(std::max(last, 0));
    // Called directly as well, so the stack and the Restore button are set even if no
    // currentItemChanged signal was sent.
    PageChosen();
}

void TPreferencesForm::PageChosen() {
    const int page = CurrentPage();
    if (page < 0)
        return;
    FPages->setCurrentIndex(page);
    // A page without settings of its own has nothing to restore.
    bool any = false;
    // Disabled editors are read-only ones, so a page with only read-only settings also disables
    // Restore defaults.
    for (const auto& editor : FEditors)
        any = any || (editor->Page == page && editor->Widget->isEnabled());
    btRestoreDefaults->setEnabled(any);
}

QWidget* TPreferencesForm::BuildPage(const TPreferencesPageInfo& info, int page) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Rows wrap (a field below its long label) rather than the page scrolling sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // any records whether the page has an intro or at least one editor; a page with neither is
    // deleted and gets no tree entry.
    bool any = false;
    if (!info.Intro.isEmpty()) {
        auto* intro = new QLabel(info.Intro, content);
        intro->setWordWrap(true);
        column->addWidget(intro);
        any = true;
    }
    for (TOptionGroup group : info.Groups) {
        if (info.Groups.size() > 1) {
            // Several groups on one page: each under its heading.
            auto* box = new QGroupBox(OptionGroupHeading(group), content);
            auto* form = new QFormLayout(box);
            form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
            form->setRowWrapPolicy(QFormLayout::WrapLongRows);
            if (AddGroupRows(form, page, group)) {
                column->addWidget(box);
                any = true;
            } else {
                // The box was never added to the column; deleting it also deletes its form layout.
                delete box;
            }
        } else {
            auto* form = new QFormLayout;
            form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
            form->setRowWrapPolicy(QFormLayout::WrapLongRows);
            column->addLayout(form);
            // AddGroupRows is written first, so it runs even when any is already true.
            any = AddGroupRows(form, page, group) || any;
        }
    }
    column->addStretch(1);
    scroll->setWidget(content);
    if (!any) {
        // Deleting the scroll area also deletes the content widget and everything in it.
        delete scroll;
        return nullptr;
    }
    return scroll;
}

bool TPreferencesForm::AddGroupRows(QFormLayout* form, int page, TOptionGroup group) {
    TOptions* work = FWork->Group(group);
    QWidget* parent = form->parentWidget();
    bool any = false;
    for (const TPropInfo& prop : PublishedProperties(work, IniPropKinds())) {
        // Window-state options are never shown on a page; RestoreDefaults keeps their values.
        if (OptionIsWindowState(work, prop.Name))
            continue;
        QWidget* editor = BuildEditor(page, group, work, prop);
        if (!editor)
            continue;
        any = true;
        const TOptionText text = OptionText(work, prop.Name);
        QStringList notes;
        QStringList description;
        if (!text.Help.isEmpty())
            description << text.Help;
        // A stored-only option gets only its own note, never the next-start note as well.
        if (text.StoredOnly)
            notes << tr("Not used by this version of the player.");
        else if (OptionActsAtNextStart(work, prop.Name))
            notes << tr("Takes effect at the next start.");
        editor->setToolTip(text.Help);
        editor->setAccessibleName(text.Label);
        // The accessible description is the help text followed by any notes.
        editor->setAccessibleDescription((description + notes).join(QLatin1Char(' ')));
        QLabel* label = nullptr;
        // A checkbox carries its label as its own text and fills the whole row; other editors get
        // a label ending in ':' as their buddy.
        if (auto* box = qobject_cast<QCheckBox*>(editor)) {
            box->setText(text.Label);
        } else {
            label = new QLabel(text.Label + QLatin1Char(':'), parent);
            label->setBuddy(editor);
            label->setToolTip(text.Help);
        }
        QWidget* field = editor;
        // With notes, the editor is wrapped in a cell with the note in italics below it.
        if (!notes.isEmpty()) {
            field = new QWidget(parent);
            // The note takes the whole width of the row, not just the editor's.
            field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            auto* cell = new QVBoxLayout(field);
            cell->setContentsMargins(0, 0, 0, 0);
            cell->setSpacing(1);
            cell->addWidget(editor, 0, Qt::AlignLeft);
            auto* note = new QLabel(notes.join(QLatin1Char(' ')), field);
            note->setObjectName(editor->objectName() + QStringLiteral(".note"));
            note->setWordWrap(true);
            QFont small = note->font();
            small.setItalic(true);
            note->setFont(small);
            note->setForegroundRole(QPalette::PlaceholderText);
            cell->addWidget(note);
        }
        if (label)
            form->addRow(label, field);
        else
            form->addRow(field);
    }
    return any;
}

// Chooses the widget by kind, in this order: bool as a checkbox, enum as a combo, set as a row of
// checkboxes, integer with fixed choices as a combo, integer as a spin box, Extras.Language as a
// language combo, any other string as a line edit. Each change is written at once into work. For
// any other kind it returns nullptr and records no TEditor. Object names take the form
// "group.prop", for example "Extras.Language".
QWidget* TPreferencesForm::BuildEditor(int page, TOptionGroup group, TOptions* work,
                                       const TPropInfo& prop) {
    const QString groupName = GroupPropertyName(*FWork, group);
    auto editor = std::make_unique<TEditor>();
    editor->Page = page;
    QWidget* widget = nullptr;
    const bool readOnly = OptionIsReadOnly(work, prop.Name);
    const QMetaEnum metaEnum = prop.Meta.enumerator();
    // A choice among the items of `combo`, whose data are the property's values.
    const auto BindChoice = [&](QComboBox* combo) {
        editor->Load = [combo, work, prop] {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->findData(int(GetOrdProp(work, prop))));
        };
        connect(combo, &QComboBox::activated, this, [combo, work, prop](int index) {
            SetOrdProp(work, prop, combo->itemData(index).toInt());
        });
        return combo;
    };

    if (prop.Kind == tkEnumeration && prop.TypeName == u"bool") {
        auto* box = new QCheckBox;
        editor->Load = [box, work, prop] {
            const QSignalBlocker block(box);
            box->setChecked(GetOrdProp(work, prop) != 0);
        };
        connect(box, &QCheckBox::toggled, this,
                [work, prop](bool on) { SetOrdProp(work, prop, on ? 1 : 0); });
        widget = box;
    } else if (prop.Kind == tkEnumeration && metaEnum.isValid()) {
        auto* combo = new QComboBox;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            combo->addItem(OptionValueText(QString::fromLatin1(metaEnum.key(i))),
                           metaEnum.value(i));
        widget = BindChoice(combo);
    } else if (prop.Kind == tkSet && metaEnum.isValid()) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        std::vector<std::pair<QCheckBox*, std::int64_t>> boxes;
        for (int i = 0; i < metaEnum.keyCount(); ++i) {
            auto* box = new QCheckBox(OptionValueText(QString::fromLatin1(metaEnum.key(i))), row);
            box->setAccessibleName(box->text());
            layout->addWidget(box);
            boxes.emplace_back(box, std::int64_t(metaEnum.value(i)));
        }
        layout->addStretch(1);
        // Each box stands for one bit. For example, a value of 5 checks the boxes whose values are
        // 1 and 4.
        editor->Load = [boxes, work, prop] {
            const std::int64_t value = GetOrdProp(work, prop);
            for (const auto& [box, bit] : boxes) {
                const QSignalBlocker block(box);
                box->setChecked((value & bit) != 0);
            }
        };
        for (const auto& [box, bit] : boxes)
            connect(box, &QCheckBox::toggled, this, [work, prop, b = bit](bool on) {
                const std::int64_t value = GetOrdProp(work, prop);
                SetOrdProp(work, prop, on ? (value | b) : (value & ~b));
            });
        widget = row;
    } else if (prop.Kind == tkInteger && !OptionIntChoices(work, prop.Name).isEmpty()) {
        auto* combo = new QComboBox;
        for (int v : OptionIntChoices(work, prop.Name))
            combo->addItem(v == 0 ? tr("Off") : QString::number(v), v);
        widget = BindChoice(combo);
    } else if (prop.Kind == tkInteger) {
        auto* spin = new QSpinBox;
        const auto range = OptionIntRange(work, prop.Name);
        const int current = int(GetOrdProp(work, prop));
        // A value from the file outside the range is shown as it is, not changed unasked.
        spin->setRange(std::min(range ? range->Min : 0, current),
                       std::max(range ? range->Max : 1000000, current));
        spin->setToolTip(tr("From %1 to %2").arg(spin->minimum()).arg(spin->maximum()));
        // valueChanged then fires only on Enter, on leaving the field or on the arrows, so partly
        // typed numbers are never written.
        spin->setKeyboardTracking(false);
        editor->Load = [spin, work, prop] {
            const QSignalBlocker block(spin);
            spin->setValue(int(GetOrdProp(work, prop)));
        };
        connect(spin, &QSpinBox::valueChanged, this,
                [work, prop](int value) { SetOrdProp(work, prop, value); });
        widget = spin;
    } else if (prop.Name == u"Language" && group == TOptionGroup::ogExtras) {
        auto* combo = new QComboBox;
        // The empty-string item stands for the desktop's language; English and the shipped
        // languages follow it.
        combo->addItem(tr("The desktop's language"), QString());
        combo->addItem(QStringLiteral("English"), language::English);
        for (const language::TLanguageInfo& l : language::ShippedLanguages())
            combo->addItem(l.NativeName, l.Code);
        editor->Load = [combo, work, prop] {
            const QSignalBlocker block(combo);
            const QString value = GetStrProp(work, prop);
            if (combo->findData(value) < 0)
                combo->addItem(value, value); // a code typed into the file stays as it is
            combo->setCurrentIndex(combo->findData(value));
        };
        connect(combo, &QComboBox::activated, this, [combo, work, prop](int index) {
            SetStrProp(work, prop, combo->itemData(index).toString());
        });
        widget = combo;
    } else if (prop.Kind == tkString || prop.Kind == tkUString || prop.Kind == tkWString ||
               prop.Kind == tkLString) {
        auto* edit = new QLineEdit;
        editor->Load = [edit, work, prop] {
            const QSignalBlocker block(edit);
            edit->setText(GetStrProp(work, prop));
        };
        // textEdited fires only for the user's typing, never for setText in Load.
        connect(edit, &QLineEdit::textEdited, this,
                [work, prop](const QString& text) { SetStrProp(work, prop, text); });
        // The setter may put its own value in place of the typed one (an empty user agent
        // becomes the default): show what is kept once editing ends.
        connect(edit, &QLineEdit::editingFinished, this, [edit, work, prop] {
            if (edit->text() != GetStrProp(work, prop))
                edit->setText(GetStrProp(work, prop));
        });
        widget = edit;
    } else {
        return nullptr; // no option of another kind exists
    }
    // Numbers and choices keep their natural width; texts take the row.
    if (qobject_cast<QComboBox*>(widget) || qobject_cast<QSpinBox*>(widget))
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // For example, "Extras.Language"; Editor() finds widgets by this name.
    widget->setObjectName(groupName + QLatin1Char('.') + prop.Name);
    // A read-only option still gets a widget and a value, but it is disabled.
    widget->setEnabled(!readOnly);
    editor->Widget = widget;
    // Fills the widget once now, so it starts with FWork's value.
    editor->Load();
    FEditors.push_back(std::move(editor));
    return widget;
}

QStringList TPreferencesForm::PageTitles() const {
    QStringList titles;
    for (const TPage& page : FPageList)
        titles << page.Title;
    return titles;
}

QStringList TPreferencesForm::PageNames() const {
    QStringList names;
    for (const TPage& page : FPageList)
        names << page.Name;
    return names;
}

void TPreferencesForm::ShowPage(int index) {
    // An index out of range is ignored, so ShowPage with an unknown name does nothing.
    if (index >= 0 && index < int(FPageList.size()))
        tvPages->setCurrentItem(FPageList[std::size_t(index)].Item);
}

void TPreferencesForm::ShowPage(const QString& name) {
    ShowPage(PageNames().indexOf(name));
}

int TPreferencesForm::CurrentPage() const {
    const QTreeWidgetItem* item = tvPages->currentItem();
    // Gives -1 when no tree item is current.
    return item ? item->data(0, PageRole).toInt() : -1;
}

QString TPreferencesForm::CurrentPageName() const {
    const int page = CurrentPage();
    return page >= 0 ? FPageList[std::size_t(page)].Name : QString();
}

QWidget* TPreferencesForm::Editor(const QString& objectName) const {
    // A linear search by "group.prop" object name; gives nullptr when no editor has that name.
    for (const auto& editor : FEditors)
        if (editor->Widget->objectName() == objectName)
            return editor->Widget;
    return nullptr;
}

void TPreferencesForm::RestoreDefaults() {
    const int page = CurrentPage();
    if (page < 0)
        return;
    // The program's own records (the last version, say) keep their values.
    const TRadioOptions defaults;
    // Read-only and window-state values are copied from work into the fresh defaults, so assigning
    // the defaults resets only the editable settings. Only the groups of the current page are
    // reset.
    for (TOptionGroup group : FPageList[std::size_t(page)].Groups) {
        TOptions* work = FWork->Group(group);
        TOptions* fresh = defaults.Group(group);
        for (const TPropInfo& prop : PublishedProperties(work, IniPropKinds()))
            if (OptionIsReadOnly(work, prop.Name) || OptionIsWindowState(work, prop.Name))
                prop.Meta.write(fresh, prop.Meta.read(work));
        work->Assign(fresh);
    }
    // Editors on other pages keep showing their values, since those values did not change.
    for (const auto& editor : FEditors)
        if (editor->Page == page)
            editor->Load();
}

void TPreferencesForm::accept() {
    // A text box still being edited hands its text over first.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
        Q_EMIT edit->editingFinished();
    // Copies every group of FWork into the caller's options; done then sets the page name on top.
    FOptions.AssignAll(FWork.get());
    QDialog::accept();
}

void TPreferencesForm::done(int result) {
    // done runs for both OK and Cancel, so the window state and the current page are saved either
    // way.
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    // The page is remembered also when the changes are dropped; the caller saves it with them,
    // or the program at its end.
    FOptions.Extras()->SetPreferencesPage(CurrentPageName());
    QDialog::done(result);
}
