/*
 * A dialog that adds a station to the catalogue, edits a stored one, or only shows it when the
 * catalogue cannot be written. The constructor builds the widgets from the FieldRows table, fills
 * them from the stored station, sizes the window and restores its form state. The source list
 * keeps each source's address, bit rate, UID and error count as item data; SelectionToEditors and
 * EditorsToSelection copy the current item to and from the address and bit-rate editors. On OK,
 * EditedStation assembles a station from the widgets, CheckInput validates it against the
 * catalogue, and Save writes it through an attached edit writer.
 */
#include "frmStationEdit.h"

#include "clsRadioDB.h"
#include "clsRadioDBWriter.h"
#include "clsSearchDBReader.h"
#include "dmMaster.h"
#include "glbDecl.h"
#include "uiApplication.h"
#include "uiWindowSize.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Source item data: the UID and error count sit on column 0, and the bit rate sits on column 1
// under SourceUIDRole + 2, so the visible text can read "unknown" while the number is kept.
constexpr int SourceUIDRole = Qt::UserRole;
constexpr int SourceErrorsRole = Qt::UserRole + 1;

// The edited texts in layout order: (field, caption, spans both columns).
struct TFieldRow {
    TStationField Field;
    const char* Caption;
    bool Wide;
};
// T only marks the captions for translation in the TStationEditForm context; BuildLayout
// translates them at run time with tr(f.Caption).
#define T(text) QT_TRANSLATE_NOOP("TStationEditForm", text)
constexpr TFieldRow FieldRows[] = {
    {sfName, T("&Name"), true},        {sfGenre, T("&Genre"), false},
    {sfNetwork, T("Net&work"), false}, {sfCountry, T("&Country"), false},
    {sfRegion, T("&Region"), false},   {sfCity, T("C&ity"), false},
    {sfArea, T("&Area"), false},       {sfLanguage, T("&Language"), false},
    {sfTagline, T("&Tagline"), true},  {sfWebsite, T("Web &site"), true},
};
#undef T

// Maps a field to the station's getter, and any field not listed gives the website. It returns a
// reference into s, which LoadStation uses at once.
const QString& FieldText(const TStation& s, TStationField field) {
    switch (field) {
    case sfName:
        return s.Name();
    case sfGenre:
        return s.Genre();
    case sfNetwork:
        return s.Network();
    case sfCountry:
        return s.Country();
    case sfRegion:
        return s.Region();
    case sfCity:
        return s.City();
    case sfArea:
        return s.Area();
    case sfLanguage:
        return s.Language();
    case sfTagline:
        return s.Tagline();
    default:
        return s.Website();
    }
}

// The setter counterpart of FieldText, with the same mapping, so the default case writes the
// website.
void SetFieldText(TStation& s, TStationField field, const QString& text) {
    switch (field) {
    case sfName:
        return s.SetName(text);
    case sfGenre:
        return s.SetGenre(text);
    case sfNetwork:
        return s.SetNetwork(text);
    case sfCountry:
        return s.SetCountry(text);
    case sfRegion:
        return s.SetRegion(text);
    case sfCity:
        return s.SetCity(text);
    case sfArea:
        return s.SetArea(text);
    case sfLanguage:
        return s.SetLanguage(text);
    case sfTagline:
        return s.SetTagline(text);
    default:
        return s.SetWebsite(text);
    }
}

// For example, 128 gives "128 kbps", while 0 or less gives "unknown", which matches the bit-rate
// spin box's special text at 0.
QString BitrateText(Integer bitrate) {
    return bitrate > 0 ? QCoreApplication::translate("TStationEditForm", "%1 kbps").arg(bitrate)
                       : QCoreApplication::translate("TStationEditForm", "unknown");
}

} // namespace

// FReadOnly is fixed here from db.CanWrite(). A null `stored` means a new station, and the title
// checks read-only first, then edit, then add.
TStationEditForm::TStationEditForm(TRadioDB& db, std::unique_ptr<TStation> stored, QWidget* parent)
    : QDialog(parent), FDB(db), FStored(std::move(stored)), FReadOnly(!db.CanWrite()) {
    setObjectName(QStringLiteral("StationEditForm"));
    setWindowTitle(FReadOnly ? tr("Station (read-only catalogue)")
                   : FStored ? tr("Edit Station")
                             : tr("Add Station"));
    BuildLayout();
    LoadStation();
    // The width is at least 560 pixels and the height comes from the size hint. The saved form
    // state is restored after this default size is set.
    ResizeWithinScreen(this, QSize(std::max(sizeHint().width(), 560), sizeHint().height()));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
}

TStationEditForm::~TStationEditForm() = default;

void TStationEditForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    if (FReadOnly) {
        auto* note = new QLabel(
            tr("The catalogue is open read-only: the station is shown but cannot be changed."),
            this);
        note->setObjectName(QStringLiteral("lbReadOnly"));
        note->setWordWrap(true);
        root->addWidget(note);
    }
    auto* grid = new QGridLayout;
    int row = 0;
    int column = 0;
    for (const TFieldRow& f : FieldRows) {
        auto* edit = new QLineEdit(this);
        // Each edit gets a name built from "ed" plus the field's display name with its spaces
        // removed.
        edit->setObjectName(QStringLiteral("ed") + StationFieldDisplayName(f.Field).remove(' '));
        edit->setReadOnly(FReadOnly);
        auto* label = new QLabel(tr(f.Caption), this);
        label->setBuddy(edit);
        // Drops the mnemonic marker, so "&Name" gives the accessible name "Name".
        edit->setAccessibleName(QString(tr(f.Caption)).remove(QLatin1Char('&')));
        FFields[f.Field] = edit;
        // Wide fields take a grid line of their own, and narrow ones pair up in columns 0 and 2.
        // With this table, Name takes row 0, Genre and Network row 1, Country and Region row 2,
        // and City and Area row 3. Language sits alone at column 0 of row 4, because the wide
        // Tagline that follows jumps to row 5. Website takes row 6 and the Favorite box row 7.
        if (f.Wide && column != 0) {
            ++row;
            column = 0;
        }
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1, 1, f.Wide ? 3 : 1);
        if (f.Wide || column == 2) {
            ++row;
            column = 0;
        } else {
            column = 2;
        }
    }
    // Columns 1 and 3 hold the edits, so they take the spare width while the labels keep their
    // size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    cbFavorite = new QCheckBox(tr("&Favorite station"), this);
    cbFavorite->setObjectName(QStringLiteral("cbFavorite"));
    cbFavorite->setEnabled(!FReadOnly);
    grid->addWidget(cbFavorite, row, 1, 1, 3);
    root->addLayout(grid);

    auto* sources = new QGroupBox(tr("Sources (tried in this order)"), this);
    auto* sourcesLayout = new QGridLayout(sources);
    lvSources = new QTreeWidget(sources);
    lvSources->setObjectName(QStringLiteral("lvSources"));
    lvSources->setAccessibleName(tr("Sources"));
    lvSources->setColumnCount(2);
    lvSources->setHeaderLabels({tr("Address"), tr("Bit rate")});
    lvSources->setRootIsDecorated(false);
    lvSources->setUniformRowHeights(true);
    lvSources->header()->setStretchLastSection(false);
    lvSources->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvSources->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Keeps the list at least five text lines high.
    lvSources->setMinimumHeight(lvSources->fontMetrics().height() * 5);
    sourcesLayout->addWidget(lvSources, 0, 0, 1, 4);

    auto* buttons = new QVBoxLayout;
    // autoDefault is off, so these buttons never become the dialog's default button when they get
    // focus.
    auto button = [&](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, sources);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btAdd = button(tr("A&dd"), "btAdd");
    btRemove = button(tr("Re&move"), "btRemove");
    btUp = button(tr("Move &up"), "btUp");
    btDown = button(tr("Move do&wn"), "btDown");
    btTest = button(tr("&Test"), "btTest");
    btTest->setToolTip(tr("Plays the selected source without saving"));
    buttons->addStretch(1);
    sourcesLayout->addLayout(buttons, 0, 4);

    auto* addressLabel = new QLabel(tr("Add&ress:"), sources);
    edAddress = new QLineEdit(sources);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->setAccessibleName(tr("Source address"));
    edAddress->setPlaceholderText(QStringLiteral("http://"));
    edAddress->setReadOnly(FReadOnly);
    addressLabel->setBuddy(edAddress);
    auto* bitrateLabel = new QLabel(tr("&Bit rate:"), sources);
    seBitrate = new QSpinBox(sources);
    seBitrate->setObjectName(QStringLiteral("seBitrate"));
    seBitrate->setAccessibleName(tr("Source bit rate"));
    seBitrate->setRange(0, 9999);
    seBitrate->setSuffix(tr(" kbps"));
    seBitrate->setSpecialValueText(tr("unknown"));
    seBitrate->setReadOnly(FReadOnly);
    bitrateLabel->setBuddy(seBitrate);
    sourcesLayout->addWidget(addressLabel, 1, 0);
    sourcesLayout->addWidget(edAddress, 1, 1);
    sourcesLayout->addWidget(bitrateLabel, 1, 2);
    sourcesLayout->addWidget(seBitrate, 1, 3);
    sourcesLayout->setColumnStretch(1, 1);
    root->addWidget(sources, 1);

    lbError = new QLabel(this);
    lbError->setObjectName(QStringLiteral("lbError"));
    lbError->setWordWrap(true);
    lbError->setAccessibleName(tr("Problem"));
    // The error text is dark red, or a lighter red when the window background is dark (lightness
    // under 128) so it stays readable.
    QPalette errorPalette = lbError->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    if (errorPalette.color(QPalette::Window).lightness() < 128)
        errorPalette.setColor(QPalette::WindowText, QColor(0xFF, 0x80, 0x80));
    lbError->setPalette(errorPalette);
    // The label stays hidden until ShowError gets a non-empty text.
    lbError->hide();
    root->addWidget(lbError);

    auto* box = new QDialogButtonBox(this);
    // A read-only dialog offers only Close, so it can only be rejected; btOk is set only in the
    // editable case.
    if (FReadOnly) {
        box->addButton(QDialogButtonBox::Close);
    } else {
        btOk = box->addButton(QDialogButtonBox::Ok);
        box->addButton(QDialogButtonBox::Cancel);
    }
    connect(box, &QDialogButtonBox::accepted, this, &TStationEditForm::accept);
    connect(box, &QDialogButtonBox::rejected, this, &TStationEditForm::reject);
    root->addWidget(box);

    // Moving to another source reloads the editors and the button states.
    connect(lvSources, &QTreeWidget::currentItemChanged, this, [this] {
        SelectionToEditors();
        UpdateButtons();
    });
    // textEdited fires only on user typing, so setText in SelectionToEditors does not write back.
    // The spin box has no such signal, which is why SelectionToEditors blocks its signals.
    connect(edAddress, &QLineEdit::textEdited, this, [this] { EditorsToSelection(); });
    connect(seBitrate, &QSpinBox::valueChanged, this, [this] { EditorsToSelection(); });
    connect(btAdd, &QPushButton::clicked, this, [this] {
        AddSourceAddress(QString());
        edAddress->setFocus();
    });
    // After a removal, the item now at the same index is selected, or the last one: with 3 items,
    // removing index 2 selects index 1. An empty list leaves the editors cleared and disabled.
    connect(btRemove, &QPushButton::clicked, this, [this] {
        const int index = lvSources->indexOfTopLevelItem(lvSources->currentItem());
        if (index < 0)
            return;
        delete lvSources->takeTopLevelItem(index);
        if (lvSources->topLevelItemCount() > 0)
            lvSources->setCurrentItem(
                lvSources->topLevelItem(std::min(index, lvSources->topLevelItemCount() - 1)));
        SelectionToEditors();
        UpdateButtons();
    });
    connect(btUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(btDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // Builds a throwaway station from the current editors and hands it, with only the selected
    // source, to OnTestSource when that is set; nothing is written to the catalogue.
    connect(btTest, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = lvSources->currentItem();
        const QString address = item ? item->text(0).trimmed() : QString();
        if (!IsStreamUrl(address)) {
            ShowError(tr("This is not a valid URL"));
            return;
        }
        ShowError(QString());
        auto station = EditedStation();
        station->SetUID(0); // played as it is typed in, never stored by playing
        // A station with a blank name is played under the name "Custom station".
        if (station->Name().trimmed().isEmpty())
            station->SetName(tr("Custom station"));
        station->Sources().Clear();
        // The single source gets UID 0 and no errors, and keeps the bit rate typed for it.
        station->Sources().DirectAdd(0, address, item->data(1, SourceUIDRole + 2).toInt(), 0);
        if (OnTestSource)
            OnTestSource(std::move(station));
    });
}

// Fields are filled only for a stored station, and its first source is selected. The editors and
// buttons are synced either way, so a new station starts with the source editors empty and
// disabled.
void TStationEditForm::LoadStation() {
    if (FStored) {
        for (const TFieldRow& f : FieldRows)
            FFields[f.Field]->setText(FieldText(*FStored, f.Field));
        cbFavorite->setChecked(FStored->UserInfo().IsFavorite());
        const TSourceList& sources = FStored->Sources();
        for (Integer i = 0; i < sources.Count(); ++i) {
            auto* item = new QTreeWidgetItem(lvSources);
            item->setText(0, sources[i].Location());
            item->setText(1, BitrateText(sources[i].Bitrate()));
            item->setData(0, SourceUIDRole, sources[i].UID());
            item->setData(0, SourceErrorsRole, sources[i].ErrorCount());
            // This is the same data layout that AddSourceAddress writes and EditedStation reads
            // back.
            item->setData(1, SourceUIDRole + 2, sources[i].Bitrate());
        }
        if (lvSources->topLevelItemCount() > 0)
            lvSources->setCurrentItem(lvSources->topLevelItem(0));
    }
    SelectionToEditors();
    UpdateButtons();
}

// A new source has UID 0, so the catalogue does not know it yet, and no errors. It is appended and
// made current, which loads it into the editors.
void TStationEditForm::AddSourceAddress(const QString& address, Integer bitrate) {
    auto* item = new QTreeWidgetItem(lvSources);
    item->setText(0, address);
    item->setText(1, BitrateText(bitrate));
    item->setData(0, SourceUIDRole, 0u);
    item->setData(0, SourceErrorsRole, 0);
    item->setData(1, SourceUIDRole + 2, bitrate);
    lvSources->setCurrentItem(item);
    SelectionToEditors();
    UpdateButtons();
}

// The signal blockers keep setValue from reaching EditorsToSelection, which would otherwise
// rewrite the item while it loads. With no current item, the editors are emptied and disabled.
void TStationEditForm::SelectionToEditors() {
    QTreeWidgetItem* item = lvSources->currentItem();
    const QSignalBlocker blockAddress(edAddress);
    const QSignalBlocker blockBitrate(seBitrate);
    edAddress->setText(item ? item->text(0) : QString());
    seBitrate->setValue(item ? item->data(1, SourceUIDRole + 2).toInt() : 0);
    edAddress->setEnabled(item != nullptr);
    seBitrate->setEnabled(item != nullptr);
}

// This does nothing without a current item or in read-only mode. UpdateButtons then lets Test
// follow whether the address is blank.
void TStationEditForm::EditorsToSelection() {
    QTreeWidgetItem* item = lvSources->currentItem();
    if (!item || FReadOnly)
        return;
    item->setText(0, edAddress->text());
    item->setText(1, BitrateText(seBitrate->value()));
    item->setData(1, SourceUIDRole + 2, seBitrate->value());
    UpdateButtons();
}

// delta is -1 or 1, and a move past either end does nothing: Up on index 0 gives target -1. The
// item is taken out and reinserted, then made current again because taking it out changes the
// current item.
void TStationEditForm::MoveSelected(int delta) {
    const int index = lvSources->indexOfTopLevelItem(lvSources->currentItem());
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= lvSources->topLevelItemCount())
        return;
    QTreeWidgetItem* item = lvSources->takeTopLevelItem(index);
    lvSources->insertTopLevelItem(target, item);
    lvSources->setCurrentItem(item);
    UpdateButtons();
}

// Test stays usable in read-only mode because it stores nothing, but it needs a non-blank address.
// With 3 sources and index 2 selected, Down is off; with index 0 selected, Up is off.
void TStationEditForm::UpdateButtons() {
    const int index = lvSources->indexOfTopLevelItem(lvSources->currentItem());
    const int count = lvSources->topLevelItemCount();
    btAdd->setEnabled(!FReadOnly);
    btRemove->setEnabled(!FReadOnly && index >= 0);
    btUp->setEnabled(!FReadOnly && index > 0);
    btDown->setEnabled(!FReadOnly && index >= 0 && index + 1 < count);
    btTest->setEnabled(index >= 0 && !lvSources->currentItem()->text(0).trimmed().isEmpty());
}

// An out-of-range field gives nullptr instead of indexing past FFields.
QLineEdit* TStationEditForm::Field(TStationField field) const {
    return field >= 0 && field < StationFieldCount ? FFields[field] : nullptr;
}

// Keeps the stored UID (0 when adding) and copies over the stored values the dialog does not show.
// Texts are trimmed. Sources are added in list order with their UID and error count, so existing
// sources stay identified and added ones carry UID 0.
std::unique_ptr<TStation> TStationEditForm::EditedStation() const {
    auto station = std::make_unique<TStation>(FStored ? FStored->UID() : 0);
    if (FStored) {
        // What the dialog does not show stays as stored.
        station->SetUserMode(FStored->UserMode());
        station->SetStatus(FStored->Status());
        station->SetDateAdded(FStored->DateAdded());
        station->UserInfo().SetMemo(FStored->UserInfo().Memo());
        station->UserInfo().SetRating(FStored->UserInfo().Rating());
    }
    for (const TFieldRow& f : FieldRows)
        SetFieldText(*station, f.Field, FFields[f.Field]->text().trimmed());
    station->UserInfo().SetIsFavorite(cbFavorite->isChecked());
    for (int i = 0; i < lvSources->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvSources->topLevelItem(i);
        station->Sources().DirectAdd(item->data(0, SourceUIDRole).toUInt(), item->text(0).trimmed(),
                                     item->data(1, SourceUIDRole + 2).toInt(),
                                     item->data(0, SourceErrorsRole).toInt());
    }
    return station;
}

// Returns the first problem found, or an empty text. The checks run in this order: the name, at
// least one source, each address being a stream URL, no exact repeat of an earlier source (sources
// 1 and 3 equal give "Source 3 repeats source 1."), and no address that the catalogue assigns to
// another station.
QString TStationEditForm::CheckInput(const TStation& station) const {
    if (station.Name().isEmpty())
        return tr("The station needs a name.");
    const TSourceList& sources = station.Sources();
    if (sources.Count() == 0)
        return tr("The station needs at least one source address.");
    for (Integer i = 0; i < sources.Count(); ++i) {
        const QString& address = sources[i].Location();
        if (!IsStreamUrl(address))
            return tr("Source %1 is not a stream address (http:// or mms://): \"%2\"")
                .arg(i + 1)
                .arg(address);
        for (Integer j = 0; j < i; ++j)
            if (sources[j].Location() == address)
                return tr("Source %1 repeats source %2.").arg(i + 1).arg(j + 1);
        Cardinal suid = 0;
        Cardinal srcuid = 0;
        FDB.Reader().Search().StationUIDFromSourceLocation(address, suid, srcuid);
        // A suid of 0 means the address is unknown, and a suid equal to this station's UID means
        // it is its own source. If the other station cannot be read, its number is shown instead
        // of its name.
        if (suid != 0 && suid != station.UID()) {
            std::unique_ptr<TStation> other;
            FDB.Reader().Stations().StationMain(suid, other);
            return tr("The address of source %1 belongs to the station \"%2\".")
                .arg(i + 1)
                .arg(other ? other->Name() : QString::number(suid));
        }
    }
    return {};
}

// A read-only dialog never writes. The edit writer is detached on both the success and the
// exception path. FWritten takes StationEdit's result for a stored station and is true after
// adding. FSavedUID is read from the edited station after the write.
bool TStationEditForm::Save() {
    if (FReadOnly)
        return false;
    auto edited = EditedStation();
    const QString problem = CheckInput(*edited);
    if (!problem.isEmpty()) {
        ShowError(problem);
        return false;
    }
    TRadioDBWriter& writer = FDB.Writer();
    auto* editWriter = writer.AttachWriter<TRadioDBStationEditWriter>();
    try {
        if (FStored) {
            FWritten = editWriter->StationEdit(*FStored, *edited);
        } else {
            editWriter->AddStation(*edited);
            FWritten = true;
        }
        FSavedUID = edited->UID();
    } catch (const std::exception& e) {
        writer.DetachWriter(editWriter);
        ShowError(tr("The station could not be stored: %1").arg(ExceptionShownMessage(e)));
        return false;
    }
    writer.DetachWriter(editWriter);
    ShowError(QString());
    return true;
}

// A read-only dialog just closes. Otherwise the dialog closes only when Save succeeds, and stays
// open showing the error when it fails.
void TStationEditForm::accept() {
    if (FReadOnly || Save())
        QDialog::accept();
}

// An empty text hides the label; the accessible description is updated only for a non-empty text.
void TStationEditForm::ShowError(const QString& text) {
    lbError->setText(text);
    lbError->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        lbError->setAccessibleDescription(text);
}

// Returns an empty text while the label is hidden, even if an older text is still set.
QString TStationEditForm::ErrorText() const {
    return lbError->isVisible() ? lbError->text() : QString();
}

// accept, reject and Close all end in done, so the form state is saved whichever way the dialog
// closes.
void TStationEditForm::done(int result) {
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QDialog::done(result);
}
