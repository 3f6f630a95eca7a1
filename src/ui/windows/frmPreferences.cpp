#include "frmPreferences.h"

#include "clsOptionLimits.h"
#include "clsOptions.h"
#include "dmMaster.h"
#include "gfRTTIEngine.h"
#include "gfRTTIValues.h"
#include "uiWindowSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// Units written as the last word of a setting's name.
struct TUnit {
    const char* Word;
    const char* Text;
};
constexpr TUnit Units[] = {{"MS", "ms"}, {"Sec", "s"}, {"MB", "MB"}};

// Titles of the groups whose property names do not read well.
QString GroupTitle(const QString& property) {
    if (property == u"BassOptions")
        return QStringLiteral("Audio library");
    return ReadableOptionName(property);
}

} // namespace

QString ReadableOptionName(const QString& name) {
    // Words: runs of capitals that stand alone ("VU", "FP"), capitalised words, numbers.
    static const QRegularExpression word(
        QStringLiteral("[A-Z]+(?=[A-Z][a-z]|[0-9]|$)|[A-Z]?[a-z]+|[0-9]+|[A-Z]+"));
    QStringList words;
    for (auto it = word.globalMatch(name); it.hasNext();)
        words << it.next().captured();
    if (words.isEmpty())
        return name;
    QString unit;
    for (const TUnit& u : Units)
        if (words.size() > 1 && words.last() == QLatin1String(u.Word)) {
            unit = QLatin1String(u.Text);
            words.removeLast();
            break;
        }
    for (int i = 0; i < words.size(); ++i) {
        QString& w = words[i];
        const bool acronym = w.size() > 1 && w == w.toUpper() && !w.front().isDigit();
        if (!acronym)
            w = i == 0 ? w.left(1).toUpper() + w.mid(1) : w.toLower();
    }
    QString text = words.join(QLatin1Char(' '));
    if (!unit.isEmpty())
        text += QStringLiteral(" (%1)").arg(unit);
    return text;
}

QString ReadableEnumValueName(const QString& name) {
    // The prefix is the lower-case run before the first capital.
    int i = 0;
    while (i < name.size() && name[i].isLower())
        ++i;
    return i < name.size() ? ReadableOptionName(name.mid(i)) : name;
}

// One setting's editor: how it shows the working copy's value.
struct TPreferencesForm::TEditor {
    int Group = 0;
    QWidget* Widget = nullptr;
    std::function<void()> Load;
};

TPreferencesForm::TPreferencesForm(TRadioOptions& options, QWidget* parent)
    : QDialog(parent), FOptions(options), FWork(std::make_unique<TRadioOptions>()) {
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(tr("Preferences"));
    FWork->AssignAll(&options);
    BuildLayout();
    ResizeWithinScreen(this, QSize(std::max(sizeHint().width(), 680), 460));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
}

TPreferencesForm::~TPreferencesForm() = default;

void TPreferencesForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    lbPages = new QListWidget(this);
    lbPages->setObjectName(QStringLiteral("lbPages"));
    lbPages->setAccessibleName(tr("Settings groups"));
    FPages = new QStackedWidget(this);
    const QMetaObject* meta = FWork->metaObject();
    for (int g = 0; g < OptionGroupCount; ++g) {
        QString property = QStringLiteral("Extras");
        // The classic groups are the published properties of the options, in group order.
        if (g < meta->propertyCount() - meta->propertyOffset())
            property = QString::fromLatin1(meta->property(meta->propertyOffset() + g).name());
        lbPages->addItem(GroupTitle(property));
        lbPages->item(g)->setData(Qt::UserRole, property);
        FPages->addWidget(BuildPage(g));
    }
    int listWidth = 0;
    for (int i = 0; i < lbPages->count(); ++i)
        listWidth =
            std::max(listWidth, lbPages->fontMetrics().horizontalAdvance(lbPages->item(i)->text()));
    lbPages->setFixedWidth(listWidth + 32);
    body->addWidget(lbPages);
    body->addWidget(FPages, 1);
    connect(lbPages, &QListWidget::currentRowChanged, FPages, &QStackedWidget::setCurrentIndex);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btRestoreDefaults = buttons->addButton(tr("Restore defaults"), QDialogButtonBox::ResetRole);
    btRestoreDefaults->setObjectName(QStringLiteral("btRestoreDefaults"));
    btRestoreDefaults->setToolTip(tr("Puts the settings of this page back to their defaults"));
    connect(btRestoreDefaults, &QPushButton::clicked, this, &TPreferencesForm::RestoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPreferencesForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPreferencesForm::reject);
    root->addWidget(buttons);
    // A page without settings has nothing to restore.
    connect(lbPages, &QListWidget::currentRowChanged, this, [this](int row) {
        bool any = false;
        for (const auto& editor : FEditors)
            any = any || (editor->Group == row && editor->Widget->isEnabled());
        btRestoreDefaults->setEnabled(any);
    });
    lbPages->setCurrentRow(-1);
    lbPages->setCurrentRow(0);
}

QWidget* TPreferencesForm::BuildPage(int group) {
    TOptions* work = FWork->Group(TOptionGroup(group));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    const auto props = PublishedProperties(work, IniPropKinds());
    if (props.empty()) {
        auto* none = new QLabel(tr("This group has no settings."), page);
        none->setEnabled(false);
        form->addRow(none);
    }
    for (const TPropInfo& prop : props) {
        QWidget* editor = BuildEditor(group, work, prop);
        if (!editor)
            continue;
        auto* label = new QLabel(ReadableOptionName(prop.Name) + QLatin1Char(':'), page);
        label->setBuddy(editor);
        editor->setAccessibleName(ReadableOptionName(prop.Name));
        if (OptionActsAtNextStart(work, prop.Name)) {
            auto* cell = new QWidget(page);
            auto* column = new QVBoxLayout(cell);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(1);
            column->addWidget(editor, 0, Qt::AlignLeft);
            auto* note = new QLabel(tr("Takes effect at the next start."), cell);
            note->setObjectName(editor->objectName() + QStringLiteral(".note"));
            QFont small = note->font();
            small.setItalic(true);
            note->setFont(small);
            note->setForegroundRole(QPalette::PlaceholderText);
            column->addWidget(note);
            editor->setAccessibleDescription(note->text());
            form->addRow(label, cell);
        } else {
            form->addRow(label, editor);
        }
    }
    scroll->setWidget(page);
    return scroll;
}

QWidget* TPreferencesForm::BuildEditor(int group, TOptions* work, const TPropInfo& prop) {
    const QString groupName = lbPages->item(group)->data(Qt::UserRole).toString();
    auto editor = std::make_unique<TEditor>();
    editor->Group = group;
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
            combo->addItem(ReadableEnumValueName(QString::fromLatin1(metaEnum.key(i))),
                           metaEnum.value(i));
        widget = BindChoice(combo);
    } else if (prop.Kind == tkSet && metaEnum.isValid()) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        std::vector<std::pair<QCheckBox*, std::int64_t>> boxes;
        for (int i = 0; i < metaEnum.keyCount(); ++i) {
            auto* box =
                new QCheckBox(ReadableEnumValueName(QString::fromLatin1(metaEnum.key(i))), row);
            box->setAccessibleName(box->text());
            layout->addWidget(box);
            boxes.emplace_back(box, std::int64_t(metaEnum.value(i)));
        }
        layout->addStretch(1);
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
        spin->setKeyboardTracking(false);
        editor->Load = [spin, work, prop] {
            const QSignalBlocker block(spin);
            spin->setValue(int(GetOrdProp(work, prop)));
        };
        connect(spin, &QSpinBox::valueChanged, this,
                [work, prop](int value) { SetOrdProp(work, prop, value); });
        widget = spin;
    } else if (prop.Kind == tkString || prop.Kind == tkUString || prop.Kind == tkWString ||
               prop.Kind == tkLString) {
        auto* edit = new QLineEdit;
        editor->Load = [edit, work, prop] {
            const QSignalBlocker block(edit);
            edit->setText(GetStrProp(work, prop));
        };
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
    widget->setObjectName(groupName + QLatin1Char('.') + prop.Name);
    widget->setEnabled(!readOnly);
    editor->Widget = widget;
    editor->Load();
    FEditors.push_back(std::move(editor));
    return widget;
}

void TPreferencesForm::LoadEditors(int group) {
    for (const auto& editor : FEditors)
        if (editor->Group == group)
            editor->Load();
}

QStringList TPreferencesForm::PageTitles() const {
    QStringList titles;
    for (int i = 0; i < lbPages->count(); ++i)
        titles << lbPages->item(i)->text();
    return titles;
}

void TPreferencesForm::ShowPage(int index) {
    lbPages->setCurrentRow(index);
}

int TPreferencesForm::CurrentPage() const {
    return FPages->currentIndex();
}

QWidget* TPreferencesForm::Editor(const QString& objectName) const {
    for (const auto& editor : FEditors)
        if (editor->Widget->objectName() == objectName)
            return editor->Widget;
    return nullptr;
}

void TPreferencesForm::RestoreDefaults() {
    const int group = CurrentPage();
    TOptions* work = FWork->Group(TOptionGroup(group));
    // The program's own records (the last version, say) keep their values.
    const TRadioOptions defaults;
    TOptions* fresh = defaults.Group(TOptionGroup(group));
    for (const TPropInfo& prop : PublishedProperties(work, IniPropKinds()))
        if (OptionIsReadOnly(work, prop.Name))
            prop.Meta.write(fresh, prop.Meta.read(work));
    work->Assign(fresh);
    LoadEditors(group);
}

void TPreferencesForm::accept() {
    // A text box still being edited hands its text over first.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
        Q_EMIT edit->editingFinished();
    FOptions.AssignAll(FWork.get());
    QDialog::accept();
}

void TPreferencesForm::done(int result) {
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QDialog::done(result);
}
