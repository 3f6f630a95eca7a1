/*
 * Shows the songs heard, taken from a TSongsHeardStore, with a word filter, a liked-only switch
 * and an optional single-station view. Refresh reloads FAll from the store for the current station
 * and liked choice. ApplyFilter then narrows FAll into TSongsHeardModel and restores the selection
 * by song Id, and UpdateCommands enables the buttons to match the selection. Commands on the
 * selection run from buttons, context-menu actions and keys, all through GuardedCall; each write
 * goes to the store and is followed by Refresh and OnChanged. OpenUrl, Confirm and AskExportFile
 * are function members given desktop defaults in the constructor and may be replaced.
 */
#include "frmSongsHeard.h"

#include "dmMaster.h"
#include "uiApplication.h"
#include "uiWindowSize.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <set>

namespace {

// The heart that marks a liked song, drawn at the screen's pixel density.
QIcon HeartIcon() {
    // Draws the heart at 1x and 2x in 16x16 logical units, so QIcon can pick the pixmap matching
    // the screen's pixel ratio.
    QIcon icon;
    for (qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(16, 16) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath heart;
        heart.moveTo(8, 14);
        heart.cubicTo(1, 9, 1, 3, 5, 3);
        heart.cubicTo(7, 3, 8, 5, 8, 6);
        heart.cubicTo(8, 5, 9, 3, 11, 3);
        heart.cubicTo(15, 3, 15, 9, 8, 14);
        p.fillPath(heart, QColor(0xd0, 0x30, 0x4a));
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Turns milliseconds since the epoch into the locale's short date and time format.
QString ShownTime(qint64 ms) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
}

// Each word must occur, ignoring case, in the artist, song or station name; an empty word list
// matches every song. For "blue rain", both words must be found, each in any of the three fields.
bool Matches(const TSongHeard& s, const QStringList& words) {
    for (const QString& w : words)
        if (!s.Artist.contains(w, Qt::CaseInsensitive) &&
            !s.Song.contains(w, Qt::CaseInsensitive) &&
            !s.StationName.contains(w, Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace

// ---- Model -----------------------------------------------------------------------------------

void TSongsHeardModel::SetRows(std::vector<TSongHeard> rows) {
    // A full model reset, so views drop all old indexes and selections.
    beginResetModel();
    FRows = std::move(rows);
    endResetModel();
}

int TSongsHeardModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no item has children.
    return parent.isValid() ? 0 : int(FRows.size());
}

int TSongsHeardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount;
}

QVariant TSongsHeardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(FRows.size()))
        return {};
    const TSongHeard& s = FRows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case colTime:
            return ShownTime(s.HeardOnMs);
        case colStation:
            return s.StationName;
        case colArtist:
            return s.Artist;
        case colSong:
            // Screen readers hear the liked mark, which the heart icon alone shows only visually.
            if (role == Qt::AccessibleTextRole && s.Liked)
                return tr("%1 (liked)").arg(s.Song);
            return s.Song;
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == colSong)
            return s.Liked ? tr("%1 (liked)").arg(s.Title) : s.Title;
        break;
    case Qt::DecorationRole:
        if (index.column() == colSong && s.Liked) {
            // Built once on first use and shared by every row.
            static const QIcon heart = HeartIcon();
            return heart;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant TSongsHeardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display-role headers have text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case colTime:
        return tr("Time");
    case colStation:
        return tr("Station");
    case colArtist:
        return tr("Artist");
    case colSong:
        return tr("Song");
    }
    return {};
}

// ---- Window ----------------------------------------------------------------------------------

TSongsHeardForm::TSongsHeardForm(QWidget* owner, TSongsHeardStore& store)
    : QWidget(owner, Qt::Window), FStore(store) {
    setObjectName(QStringLiteral("SongsHeardForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Songs Heard"));
    // The defaults use the desktop services, a message box and a file dialog; callers may swap
    // them out.
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    Confirm = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, parent->windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    AskExportFile = [](QWidget* parent) {
        QString filter;
        QString name = QFileDialog::getSaveFileName(
            parent, tr("Export Songs Heard"), QStringLiteral("songs-heard.csv"),
            tr("CSV files (*.csv);;Text files (*.txt)"), &filter);
        // Adds the extension of the chosen filter when the name has none: "songs" with the text
        // filter becomes "songs.txt", any other choice gives ".csv".
        if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += filter.contains(QStringLiteral("*.txt")) ? QStringLiteral(".txt")
                                                             : QStringLiteral(".csv");
        return name;
    };
    BuildLayout();
    ResizeWithinScreen(this, QSize(760, 440));
    // Restored after the default size, so a saved geometry takes precedence.
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
    Refresh();
}

TSongsHeardForm::~TSongsHeardForm() = default;

void TSongsHeardForm::BuildLayout() {
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* lbFilter = new QLabel(tr("&Filter:"), this);
    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(tr("Artist, song or station"));
    edFilter->setAccessibleName(tr("Filter"));
    edFilter->setClearButtonEnabled(true);
    lbFilter->setBuddy(edFilter);
    top->addWidget(lbFilter);
    top->addWidget(edFilter, 1);
    cbLikedOnly = new QCheckBox(tr("&Liked only"), this);
    cbLikedOnly->setObjectName(QStringLiteral("cbLikedOnly"));
    top->addWidget(cbLikedOnly);
    root->addLayout(top);

    auto* stationRow = new QHBoxLayout;
    lbStation = new QLabel(this);
    lbStation->setObjectName(QStringLiteral("lbStation"));
    lbStation->setTextFormat(Qt::PlainText);
    btAllStations = new QPushButton(tr("&All Stations"), this);
    btAllStations->setObjectName(QStringLiteral("btAllStations"));
    stationRow->addWidget(lbStation, 1);
    stationRow->addWidget(btAllStations);
    root->addLayout(stationRow);

    FModel = new TSongsHeardModel(this);
    lvSongs = new QTreeView(this);
    lvSongs->setObjectName(QStringLiteral("lvSongs"));
    lvSongs->setAccessibleName(tr("Songs heard"));
    lvSongs->setModel(FModel);
    lvSongs->setRootIsDecorated(false);
    lvSongs->setUniformRowHeights(true);
    lvSongs->setAlternatingRowColors(true);
    lvSongs->setAllColumnsShowFocus(true);
    lvSongs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvSongs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSongs->header()->setStretchLastSection(true);
    lvSongs->header()->setSectionResizeMode(QHeaderView::Interactive);
    // the time fits; station and artist share what is left with the song
    const QFontMetrics metrics = lvSongs->fontMetrics();
    // Width of a sample date-time text plus one line height of padding.
    lvSongs->header()->resizeSection(TSongsHeardModel::colTime,
                                     metrics.horizontalAdvance(QStringLiteral("8888-88-88 88:88")) +
                                         metrics.height());
    lvSongs->header()->resizeSection(TSongsHeardModel::colStation, metrics.averageCharWidth() * 22);
    lvSongs->header()->resizeSection(TSongsHeardModel::colArtist, metrics.averageCharWidth() * 26);
    // Lets eventFilter take Copy and Delete keys before the view sees them.
    lvSongs->installEventFilter(this);
    root->addWidget(lvSongs, 1);

    // the commands on the selection under the list; status and the whole-list commands below,
    // so that the window fits small and scaled screens
    auto* commands = new QHBoxLayout;
    QHBoxLayout* row = commands;
    // Creates a button in whatever layout `row` points to at call time, since `row` is captured by
    // reference, and routes its click through GuardedCall.
    auto button = [this, &row](const char* name, const QString& caption, const QString& tip,
                               void (TSongsHeardForm::*command)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, command] { GuardedCall([this, command] { (this->*command)(); }); });
        return b;
    };
    btCopy = button("btCopy", tr("&Copy"), tr("Copies the selected lines (Ctrl+C)"),
                    &TSongsHeardForm::CopySelected);
    btSearch = button("btSearch", tr("Search the &Web"),
                      tr("Looks the song up with the web search of the settings"),
                      &TSongsHeardForm::SearchWeb);
    btPlay = button("btPlay", tr("&Play Station"), tr("Plays the station the song was heard on"),
                    &TSongsHeardForm::PlayStation);
    btLike = button("btLike", tr("Li&ke"), tr("Liked songs are kept for ever"),
                    &TSongsHeardForm::ToggleLiked);
    btDelete = button("btDelete", tr("&Delete"), tr("Deletes the selected lines (Delete)"),
                      &TSongsHeardForm::DeleteSelected);
    commands->addStretch(1);
    root->addLayout(commands);

    auto* bottom = new QHBoxLayout;
    // Switching `row` sends the buttons created next, Clear and Export, to the bottom row.
    row = bottom;
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setTextFormat(Qt::PlainText);
    lbStatus->setWordWrap(true);
    lbStatus->setMinimumWidth(120);
    bottom->addWidget(lbStatus, 1);
    btClear = button("btClear", tr("Clea&r..."), tr("Deletes every song that is not liked"),
                     &TSongsHeardForm::ClearAll);
    btExport = button("btExport", tr("&Export..."),
                      tr("Saves the lines shown as CSV or plain text"), &TSongsHeardForm::Export);
    auto* btClose = new QPushButton(tr("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(btClose);
    root->addLayout(bottom);

    // the list's context menu: the commands on the selection
    lvSongs->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each action is named after its button plus "Action"; UpdateCommands strips that suffix to
    // find the button and copy its text and enabled state.
    for (QPushButton* b : {btCopy, btSearch, btPlay, btLike, btDelete}) {
        auto* action = new QAction(b->text(), lvSongs);
        action->setObjectName(b->objectName() + QStringLiteral("Action"));
        // Triggering the action clicks the button, so both share one guarded path.
        connect(action, &QAction::triggered, b, &QPushButton::click);
        lvSongs->addAction(action);
    }

    connect(edFilter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(cbLikedOnly, &QCheckBox::toggled, this, [this] { GuardedCall([this] { Refresh(); }); });
    connect(btAllStations, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { ShowStation(0, QString()); }); });
    connect(lvSongs, &QTreeView::activated, this,
            [this] { GuardedCall([this] { PlayStation(); }); });
    connect(lvSongs->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateCommands(); });
}

void TSongsHeardForm::Refresh() {
    FAll = FStore.Entries(FStationUID, cbLikedOnly->isChecked());
    // The station name comes from the first entry; with no entries, the name passed to ShowStation
    // is kept.
    if (FStationUID != 0 && !FAll.empty())
        FStationName = FAll.front().StationName;
    lbStation->setText(FStationUID != 0 ? tr("Station: %1").arg(FStationName) : QString());
    lbStation->setVisible(FStationUID != 0);
    btAllStations->setVisible(FStationUID != 0);
    setWindowTitle(FStationUID != 0 ? tr("Songs Heard on %1").arg(FStationName)
                                    : tr("Songs Heard"));
    ApplyFilter();
}

void TSongsHeardForm::ShowStation(Cardinal uid, const QString& name) {
    FStationUID = uid;
    FStationName = name;
    Refresh();
}

void TSongsHeardForm::ApplyFilter() {
    // Ids are collected first because SetRows resets the model and with it the selection.
    std::set<qint64> selected;
    for (const TSongHeard& s : Selected())
        selected.insert(s.Id);
    // Splits on spaces and drops empty parts, so repeated spaces create no empty words.
    const QStringList words = edFilter->text().split(u' ', Qt::SkipEmptyParts);
    std::vector<TSongHeard> shown;
    for (const TSongHeard& s : FAll)
        if (Matches(s, words))
            shown.push_back(s);
    FModel->SetRows(std::move(shown));
    const auto& rows = FModel->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (selected.count(rows[i].Id))
            lvSongs->selectionModel()->select(
                FModel->index(int(i), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With no current row, the first row becomes current without being selected.
    if (!lvSongs->currentIndex().isValid() && !rows.empty())
        lvSongs->selectionModel()->setCurrentIndex(FModel->index(0, 0),
                                                   QItemSelectionModel::NoUpdate);
    // If nothing remains selected, the current row is selected, so commands always have a target
    // while rows exist.
    if (lvSongs->selectionModel()->selectedRows().isEmpty() && !rows.empty())
        lvSongs->selectionModel()->select(lvSongs->currentIndex(),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int shownCount = int(rows.size());
    // Reads e.g. "12 songs" when nothing is filtered out, or "3 of 12 songs" when the filter hides
    // some.
    SetStatus(
        shownCount == int(FAll.size())
            ? (shownCount == 1 ? tr("1 song") : tr("%n songs", nullptr, int(shownCount)))
            : tr("%1 of %2 songs")
                  .arg(QLocale().toString(shownCount), QLocale().toString(qlonglong(FAll.size()))));
    UpdateCommands();
}

void TSongsHeardForm::UpdateCommands() {
    const std::vector<TSongHeard> selection = Selected();
    const bool any = !selection.empty();
    const bool canWrite = FStore.CanWrite();
    btCopy->setEnabled(any);
    btSearch->setEnabled(selection.size() == 1);
    // Play needs exactly one song with a catalogue station; UID 0 marks an address that was typed
    // in.
    btPlay->setEnabled(selection.size() == 1 && selection.front().StationUID != 0);
    // The button reads Unlike only when every selected song is liked, the same rule ToggleLiked
    // uses.
    const bool allLiked = any && std::all_of(selection.begin(), selection.end(),
                                             [](const TSongHeard& s) { return s.Liked; });
    btLike->setText(allLiked ? tr("Un&like") : tr("Li&ke"));
    btLike->setEnabled(any && canWrite);
    btDelete->setEnabled(any && canWrite);
    btClear->setEnabled(canWrite && !FAll.empty());
    btExport->setEnabled(FModel->rowCount() > 0);
    for (QAction* action : lvSongs->actions())
        if (auto* b = findChild<QPushButton*>(action->objectName().chopped(6))) {
            action->setText(b->text());
            action->setEnabled(b->isEnabled());
        }
}

void TSongsHeardForm::SetStatus(const QString& text) {
    lbStatus->setText(text);
}

std::vector<TSongHeard> TSongsHeardForm::Selected() const {
    std::vector<TSongHeard> result;
    // Returns an empty list if called before the view and its selection model exist.
    if (!lvSongs || !lvSongs->selectionModel())
        return result;
    QModelIndexList rows = lvSongs->selectionModel()->selectedRows();
    // Sorted by row, so copied text follows the list order and not the order of clicks.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows)
        if (index.row() < int(FModel->Rows().size()))
            result.push_back(FModel->Rows()[std::size_t(index.row())]);
    return result;
}

bool TSongsHeardForm::SelectRow(int row, bool extend) {
    // Returns false for rows outside the model; `extend` adds to the selection instead of
    // replacing it.
    if (row < 0 || row >= FModel->rowCount())
        return false;
    lvSongs->selectionModel()->setCurrentIndex(
        FModel->index(row, 0),
        (extend ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
            QItemSelectionModel::Rows);
    return true;
}

void TSongsHeardForm::CopySelected() {
    const std::vector<TSongHeard> selection = Selected();
    if (selection.empty())
        return;
    QGuiApplication::clipboard()->setText(SongsToText(selection));
    SetStatus(selection.size() == 1 ? tr("Copied 1 line")
                                    : tr("Copied %1 lines").arg(selection.size()));
}

QUrl TSongsHeardForm::SearchUrl(const QString& addressTemplate, const TSongHeard& song,
                                QString* error) {
    // Searches for artist and song, or for the song alone when the artist is empty.
    const QString words =
        song.Artist.isEmpty() ? song.Song : song.Artist + QLatin1Char(' ') + song.Song;
    // Whitespace is collapsed before percent-encoding, so the query has single spaces only.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(words.simplified()));
    QString text = addressTemplate.trimmed();
    // The first and every further %s is replaced by the words; a template without one gets them
    // appended, e.g. one ending in "?q=".
    if (text.contains(QStringLiteral("%s")))
        text.replace(QStringLiteral("%s"), encoded);
    else
        text += encoded;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only valid http or https addresses with a host pass; otherwise the result is an empty QUrl
    // and `error` explains why.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        if (error)
            *error = tr("The web search address is not an http or https address: %1")
                         .arg(addressTemplate);
        return {};
    }
    return url;
}

void TSongsHeardForm::SearchWeb() {
    const std::vector<TSongHeard> selection = Selected();
    if (selection.size() != 1)
        return;
    QString error;
    // With no template provider, the empty template fails the check in SearchUrl and its error is
    // shown.
    const QUrl url = SearchUrl(SearchAddressTemplate ? SearchAddressTemplate() : QString(),
                               selection.front(), &error);
    if (url.isEmpty()) {
        SetStatus(error);
        return;
    }
    // Reports failure both when no opener is set and when the opener returns false.
    if (!OpenUrl || !OpenUrl(url))
        SetStatus(tr("The web browser could not be started"));
}

void TSongsHeardForm::PlayStation() {
    const std::vector<TSongHeard> selection = Selected();
    if (selection.size() != 1)
        return;
    if (selection.front().StationUID == 0) {
        SetStatus(tr("The station was an address typed in; it is not in the catalogue"));
        return;
    }
    if (OnPlayStation)
        OnPlayStation(selection.front().StationUID);
}

void TSongsHeardForm::ToggleLiked() {
    const std::vector<TSongHeard> selection = Selected();
    if (selection.empty() || !FStore.CanWrite())
        return;
    // Likes unless every selected song is liked already; a mixed selection becomes all liked.
    const bool like = !std::all_of(selection.begin(), selection.end(),
                                   [](const TSongHeard& s) { return s.Liked; });
    std::vector<qint64> ids;
    for (const TSongHeard& s : selection)
        ids.push_back(s.Id);
    FStore.SetLiked(ids, like);
    Refresh();
    if (OnChanged)
        OnChanged();
}

void TSongsHeardForm::DeleteSelected() {
    const std::vector<TSongHeard> selection = Selected();
    if (selection.empty() || !FStore.CanWrite())
        return;
    std::vector<qint64> ids;
    for (const TSongHeard& s : selection)
        ids.push_back(s.Id);
    FStore.Delete(ids);
    Refresh();
    if (OnChanged)
        OnChanged();
}

void TSongsHeardForm::ClearAll() {
    if (!FStore.CanWrite())
        return;
    // Without a Confirm function, the clear runs without asking.
    if (Confirm && !Confirm(this, tr("Delete every song heard that is not liked?")))
        return;
    // Liked songs are kept; all others are removed from the store.
    FStore.ClearUnliked();
    Refresh();
    if (OnChanged)
        OnChanged();
}

void TSongsHeardForm::Export() {
    if (FModel->rowCount() == 0 || !AskExportFile)
        return;
    const QString filename = AskExportFile(this);
    if (!filename.isEmpty())
        ExportTo(filename);
}

bool TSongsHeardForm::ExportTo(const QString& filename) {
    // Only a ".csv" suffix in any letter case gives CSV; every other name gets plain UTF-8 text.
    const bool csv =
        QFileInfo(filename).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const QByteArray data = csv ? SongsToCsv(FModel->Rows()) : SongsToText(FModel->Rows()).toUtf8();
    // QSaveFile replaces the target only on commit, so a failed export leaves any existing file
    // untouched.
    QSaveFile file(filename);
    // A short write counts as failure, just as a failed open or commit does.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        SetStatus(tr("Could not write %1: %2").arg(filename, file.errorString()));
        return false;
    }
    SetStatus(tr("Exported %n songs to %1", nullptr, FModel->rowCount()).arg(filename));
    return true;
}

void TSongsHeardForm::closeEvent(QCloseEvent* event) {
    // Saved before closing; with WA_DeleteOnClose the window is deleted afterwards.
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QWidget::closeEvent(event);
}

bool TSongsHeardForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvSongs && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Consuming the key keeps the view from handling Copy or Delete a second time.
        if (key->matches(QKeySequence::Copy)) {
            GuardedCall([this] { CopySelected(); });
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            GuardedCall([this] { DeleteSelected(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
