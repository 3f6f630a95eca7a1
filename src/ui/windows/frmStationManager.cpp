/*
 * Builds the Favorites or History window as a sortable list of stations, one row per station with
 * its name, genre, country and play history. Refresh fills the list from the auxiliary reader's
 * favourite or played stubs and reads each station complete. It keeps the selection by the UID
 * stored in the name column's UserRole. Remove and Clear all ask through Confirm, write through
 * the catalogue writer only when it can write, then call Refresh and OnChanged in that order.
 * Play, Enter and double-click all end in PlaySelected and OnStationSelected, and the window's
 * geometry is restored on construction and saved on close.
 */
#include "frmStationManager.h"

#include "clsRadioDB.h"
#include "clsStation.h"
#include "clsStationStub.h"
#include "dmMaster.h"
#include "uiApplication.h"
#include "uiWindowSize.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>

namespace {

// Refresh sizes columns in a loop from colGenre to colPlayTime, so these values must stay
// contiguous and in the order of the header labels set in BuildLayout.
enum TColumn { colName, colGenre, colCountry, colLastPlayed, colPlayCount, colPlayTime };

// The number a column sorts by (absent: the text, in the user's language order).
constexpr int SortKeyRole = Qt::UserRole + 1;

// A row that sorts dates and numbers by their values, not by their texts.
class TManagerItem : public QTreeWidgetItem {
public:
    // Compares by the SortKeyRole numbers when both rows have one in the sort column, otherwise by
    // locale-aware text. Only the date and number columns get a key, so play counts 9 and 10 sort
    // 9 first instead of "10" before "9".
    bool operator<(const QTreeWidgetItem& other) const override {
        // Without a tree widget there is no sort column, so the name column is used.
        const int column = treeWidget() ? treeWidget()->sortColumn() : colName;
        const QVariant mine = data(column, SortKeyRole);
        const QVariant theirs = other.data(column, SortKeyRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// Uses the short format of the user's locale; Refresh calls it only for values above zero.
QString LastPlayedText(TDateTime value) {
    return QLocale().toString(DateTimeToQDateTime(value), QLocale::ShortFormat);
}

// Hours are not wrapped and minutes and seconds get two digits: 3725 gives 1:02:05 and 90000 gives
// 25:00:00. A negative value shows as 0:00:00.
QString PlayTimeText(Integer seconds) {
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TStationManagerForm::TStationManagerForm(QWidget* owner, TRadioDB& db, TStationManagerKind kind)
    : QWidget(owner, Qt::Window), FDB(db), FKind(kind) {
    setObjectName(kind == TStationManagerKind::smFavorites ? QStringLiteral("FavoritesForm")
                                                           : QStringLiteral("HistoryForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == TStationManagerKind::smFavorites ? tr("Favorites") : tr("History"));
    // The default asks Yes/No with No preselected and uses the window title as the box's title;
    // tests may replace it.
    Confirm = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, parent->windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // The order matters: BuildLayout creates the controls Refresh fills, and the saved state is
    // restored after the default size so that it wins.
    BuildLayout();
    ResizeWithinScreen(this, QSize(720, 420));
    TMasterDataModule::Instance().RestoreFormState(this, FormStateSection());
    Refresh();
}

TStationManagerForm::~TStationManagerForm() = default;

// Favorites and History keep separate saved state, under names that differ from the object names
// set in the constructor.
QString TStationManagerForm::FormStateSection() const {
    return FKind == TStationManagerKind::smFavorites ? QStringLiteral("TFavoritesForm")
                                                     : QStringLiteral("THistoryForm");
}

void TStationManagerForm::BuildLayout() {
    const bool favorites = FKind == TStationManagerKind::smFavorites;
    auto* root = new QVBoxLayout(this);
    lvStations = new QTreeWidget(this);
    lvStations->setObjectName(QStringLiteral("lvStations"));
    lvStations->setAccessibleName(favorites ? tr("Favorite stations") : tr("Played stations"));
    lvStations->setRootIsDecorated(false);
    lvStations->setUniformRowHeights(true);
    lvStations->setAlternatingRowColors(true);
    lvStations->setAllColumnsShowFocus(true);
    lvStations->setHeaderLabels({tr("Name"), tr("Genre"), tr("Country"), tr("Last played"),
                                 tr("Play count"), tr("Play time")});
    lvStations->header()->setStretchLastSection(false);
    lvStations->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The last section does not stretch, so the name column takes the spare width while the others
    // stay user-sized.
    lvStations->header()->setSectionResizeMode(colName, QHeaderView::Stretch);
    // a click on a caption sorts; dates and numbers go from the largest down first
    for (int c : {colLastPlayed, colPlayCount, colPlayTime})
        lvStations->headerItem()->setData(c, Qt::InitialSortOrderRole,
                                          QVariant::fromValue(Qt::DescendingOrder));
    // With sorting on, each Refresh re-sorts by the column the user last picked. The default puts
    // the newest first and never-played rows, whose key is not above zero, last.
    lvStations->setSortingEnabled(true);
    lvStations->sortByColumn(colLastPlayed, Qt::DescendingOrder); // the most recent first
    // Lets a plain Delete in the list run RemoveSelected; see eventFilter.
    lvStations->installEventFilter(this);
    root->addWidget(lvStations, 1);
    connect(lvStations, &QTreeWidget::itemActivated, this, [this] { PlaySelected(); });
    connect(lvStations, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

    auto* bottom = new QHBoxLayout;
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    bottom->addWidget(lbStatus, 1);
    btPlay = new QPushButton(tr("&Play"), this);
    btPlay->setObjectName(QStringLiteral("btPlay"));
    btRemove =
        new QPushButton(favorites ? tr("&Remove from favorites") : tr("C&lear station"), this);
    btRemove->setObjectName(QStringLiteral("btRemove"));
    btRemove->setToolTip(favorites ? tr("The station stays in the catalogue (Delete)")
                                   : tr("Forgets when and how long the station was played "
                                        "(Delete)"));
    bottom->addWidget(btPlay);
    bottom->addWidget(btRemove);
    btClearAll = new QPushButton(tr("Clear &all history"), this);
    btClearAll->setObjectName(QStringLiteral("btClearAll"));
    // Clear all is shown only in the History window, though UpdateButtons sets its enabled state
    // in both kinds.
    btClearAll->setVisible(!favorites);
    bottom->addWidget(btClearAll);
    auto* btClose = new QPushButton(tr("Close"), this);
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(btClose);
    root->addLayout(bottom);
    connect(btPlay, &QPushButton::clicked, this, [this] { PlaySelected(); });
    // Remove and Clear all run through GuardedCall, as the Delete key does; Play and Close do not.
    connect(btRemove, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { RemoveSelected(); }); });
    connect(btClearAll, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { ClearAll(); }); });
}

void TStationManagerForm::Refresh() {
    // Taken before the list is cleared, so the same station can be made current again after the
    // rebuild.
    const Cardinal selected = SelectedUID();
    TStationStubList stubs;
    TRadioDBReader& reader = FDB.Reader();
    // INT_MAX asks for every favourite, so none is cut off; the list's own sort then decides the
    // shown order.
    if (FKind == TStationManagerKind::smFavorites)
        reader.Auxiliary().FavoritesMenu(stubs, hpMostRecent, INT_MAX);
    else
        reader.Auxiliary().PlayedStations(stubs, hpMostRecent);
    lvStations->clear();
    QList<QTreeWidgetItem*> items;
    for (Integer i = 0; i < stubs.Count(); ++i) {
        std::unique_ptr<TStation> station;
        // A stub whose station cannot be read complete gets no row, so the row count can be
        // smaller than the stub count.
        if (!reader.Stations().StationComplete(stubs[i].UID(), false, station))
            continue;
        const TStationHistory& history = station->History();
        auto* item = new TManagerItem;
        item->setText(colName, station->Name());
        item->setText(colGenre, station->Genre());
        item->setText(colCountry, station->Country());
        // A LastPlayed of zero or less shows "never", but its raw value is still stored as the
        // sort key.
        item->setText(colLastPlayed, history.LastPlayed() > 0 ? LastPlayedText(history.LastPlayed())
                                                              : tr("never"));
        item->setText(colPlayCount, QLocale().toString(history.PlayCount()));
        item->setText(colPlayTime, PlayTimeText(history.PlayTime()));
        item->setData(colLastPlayed, SortKeyRole, double(history.LastPlayed()));
        item->setData(colPlayCount, SortKeyRole, history.PlayCount());
        item->setData(colPlayTime, SortKeyRole, history.PlayTime());
        for (int c : {colPlayCount, colPlayTime})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Each row keeps its station UID here; StationUIDs, SelectStation and SelectedUID all read
        // it from this role.
        item->setData(colName, Qt::UserRole, station->UID());
        items << item;
    }
    lvStations->addTopLevelItems(items);
    for (int c = colGenre; c <= colPlayTime; ++c)
        lvStations->resizeColumnToContents(c);
    // When the previous station is no longer listed, or none was selected, the first row built
    // becomes current. Because of sorting, that is the first stub's row and not necessarily the
    // top row.
    if (!SelectStation(selected) && !items.isEmpty())
        lvStations->setCurrentItem(items.first());
    const int count = int(items.size());
    // A count of one gets its own text; other counts go through the %Ln plural form.
    lbStatus->setText(count == 1 ? tr("1 station") : tr("%Ln stations", nullptr, int(count)));
    UpdateButtons();
}

QList<Cardinal> TStationManagerForm::StationUIDs() const {
    QList<Cardinal> uids;
    for (int i = 0; i < lvStations->topLevelItemCount(); ++i)
        uids << lvStations->topLevelItem(i)->data(colName, Qt::UserRole).toUInt();
    return uids;
}

bool TStationManagerForm::SelectStation(Cardinal uid) {
    // A UID of 0 never matches, so SelectStation(0) returns false without scanning.
    for (int i = 0; uid != 0 && i < lvStations->topLevelItemCount(); ++i)
        if (lvStations->topLevelItem(i)->data(colName, Qt::UserRole).toUInt() == uid) {
            lvStations->setCurrentItem(lvStations->topLevelItem(i));
            return true;
        }
    return false;
}

Cardinal TStationManagerForm::SelectedUID() const {
    // lvStations is null until BuildLayout has run; 0 stands for no selection.
    const QTreeWidgetItem* item = lvStations ? lvStations->currentItem() : nullptr;
    return item ? item->data(colName, Qt::UserRole).toUInt() : 0;
}

void TStationManagerForm::UpdateButtons() {
    const bool selected = SelectedUID() != 0;
    btPlay->setEnabled(selected);
    // Removing needs a selection and a writable catalogue. Clear all needs a writable catalogue
    // and at least one row.
    btRemove->setEnabled(selected && FDB.CanWrite());
    btClearAll->setEnabled(FDB.CanWrite() && lvStations->topLevelItemCount() > 0);
}

bool TStationManagerForm::Ask(const QString& question) {
    // With no Confirm set, every question counts as Yes.
    return !Confirm || Confirm(this, question);
}

void TStationManagerForm::RemoveSelected() {
    const Cardinal uid = SelectedUID();
    // Checked again here because the Delete key reaches this without regard to the button's
    // enabled state.
    if (uid == 0 || !FDB.CanWrite())
        return;
    // The name is taken now, because Refresh below rebuilds the rows.
    const QString name = lvStations->currentItem()->text(colName);
    if (FKind == TStationManagerKind::smFavorites) {
        if (!Ask(tr("Remove \"%1\" from the favorites?").arg(name)))
            return;
        std::unique_ptr<TStation> station;
        // The flag is changed on a freshly read complete station and only sfIsFavorite is written.
        // A station that can no longer be read is left alone, with no refresh and no event.
        if (!FDB.Reader().Stations().StationComplete(uid, false, station))
            return;
        station->UserInfo().SetIsFavorite(false);
        FDB.Writer().Station().StationChanges(*station, {sfIsFavorite});
    } else {
        if (!Ask(tr("Clear the play history of \"%1\"?").arg(name)))
            return;
        FDB.Writer().Drop().StationHistory(uid);
    }
    // Refresh runs before OnChanged, so a handler sees the rebuilt list. If the station drops out
    // of it, the first row built becomes current.
    Refresh();
    if (OnChanged)
        OnChanged(FKind, uid);
}

void TStationManagerForm::ClearAll() {
    if (FKind != TStationManagerKind::smHistory || !FDB.CanWrite())
        return;
    if (!Ask(tr("Clear the play history of every station?")))
        return;
    FDB.Writer().Drop().ClearHistoryTable();
    Refresh();
    if (OnChanged)
        OnChanged(FKind, 0);
}

void TStationManagerForm::PlaySelected() {
    const Cardinal uid = SelectedUID();
    if (uid != 0 && OnStationSelected)
        OnStationSelected(this, uid);
}

bool TStationManagerForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvStations && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Delete with no modifier is taken, and it is consumed so the list does not also
        // handle it.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            GuardedCall([this] { RemoveSelected(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TStationManagerForm::closeEvent(QCloseEvent* event) {
    // Saved here, while the window still exists, because WA_DeleteOnClose frees it after closing.
    TMasterDataModule::Instance().SaveFormState(this, FormStateSection());
    QWidget::closeEvent(event);
}
