/*
 * Records each stream title the front raises into a TSongsHeardStore, likes songs, and runs the
 * songs-heard, export and import commands. StreamTitleChanged leads to TitleArrived, which first
 * runs PlayerChanged to drop the previous session's title, then records the new one and prunes.
 * FSession, FStationUID, FStationName, FTitle and FTitleEntry hold the current title, so LikeTitle
 * can reuse its entry instead of recording it twice. The store is created only when the database
 * is open; if that fails it stays null and the store-bound commands stay disabled.
 */
#include "clsSongsHeard.h"

#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsPlaylistExchange.h"
#include "clsRadioDB.h"
#include "clsRadioFront.h"
#include "clsSongsHeardStore.h"
#include "clsStation.h"
#include "frmPlaylistExchange.h"
#include "frmSongsHeard.h"
#include "gfLogEx.h"
#include "uiApplication.h"
#include "uiMainWindowPort.h"
#include "uiWindowUtil.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

// On cancel the outputs are left untouched and false is returned.
bool AskPlaylistFile(TPlaylistExchangeDialog::TKind kind, QWidget* parent, QString& filename,
                     bool& choice) {
    TPlaylistExchangeDialog dialog(kind, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    filename = dialog.Filename();
    choice = dialog.Choice();
    return true;
}

} // namespace

TSongsHeard::TSongsHeard(TRadioFront& front, TMainWindowPort& window,
                         std::function<QString()> shownTitle)
    : FFront(front), FPort(window), FShownTitle(std::move(shownTitle)) {
    // Default clock and dialogs; they are plain members so they can be swapped after construction.
    Now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    AskExport = [](QWidget* parent, QString& filename, bool& allSources) {
        return AskPlaylistFile(TPlaylistExchangeDialog::TKind::Export, parent, filename,
                               allSources);
    };
    AskImport = [](QWidget* parent, QString& filename, bool& makeFavorites) {
        return AskPlaylistFile(TPlaylistExchangeDialog::TKind::Import, parent, filename,
                               makeFavorites);
    };
    ShowMessage = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text);
    };

    TRadioDB& db = front.RadioDB();
    if (db.IsOpen()) {
        try {
            // A database that cannot be written gives a store that only reads.
            FStore = std::make_unique<TSongsHeardStore>(db.Connection(), !db.CanWrite());
        } catch (const Exception& e) {
            // the player works on without the list
            Log(QStringLiteral("Songs heard are not kept: %1").arg(e.Message()), lvWarning);
            FStore.reset();
        }
    }
    CreateActions();
    InstallIntoMenus();
    connect(&front, &TRadioFront::StreamTitleChanged, this,
            [this](const QString& title) { GuardedCall([this, title] { TitleArrived(title); }); });
    connect(&front, &TRadioFront::StateChanged, this, [this] { PlayerChanged(); });
    // Applies the retention limits to entries already stored before any new title arrives.
    GuardedCall([this] { Prune(); });
    UpdateActions();
    // the desktop's title notifications like songs through the front
    front.OfferSongLiking({[this] { return CanLike(); },
                           [this](Cardinal uid, const QString& station, const QString& title) {
                               LikeTitle(uid, station, title);
                           }});
}

TSongsHeard::~TSongsHeard() {
    // Withdraws the liking callbacks first, so the front can no longer call into this object while
    // it is destroyed.
    FFront.OfferSongLiking({});
    // The form was given *FStore, and FStore is destroyed after this body, so the form is deleted
    // first.
    delete FWindow.data();
}

bool TSongsHeard::CanLike() const {
    return FStore && FStore->CanWrite();
}

// The cast holds because FWindow is only ever set to a TSongsHeardForm.
TSongsHeardForm* TSongsHeard::Window() const {
    return static_cast<TSongsHeardForm*>(FWindow.data());
}

void TSongsHeard::CreateActions() {
    auto make = [this](const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> handler) {
        auto* action = new QAction(caption, FPort.Window());
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            FPort.Window()->addAction(action); // the shortcut works while the main window is active
        }
        // Every command's handler runs through GuardedCall.
        connect(action, &QAction::triggered, this,
                [handler = std::move(handler)] { GuardedCall(handler); });
        return action;
    };
    TSongsHeardActions& a = FActions;
    a.aSongsHeard = make("aSongsHeard", tr("Songs Heard..."), QKeySequence(Qt::CTRL | Qt::Key_H),
                         [this] { ShowWindow(); });
    // Does nothing when no station plays.
    a.aStationSongs = make("aStationSongs", tr("Songs Heard on This Station..."), {}, [this] {
        if (const TStation* station = FFront.PlayingStation())
            ShowWindow(station->UID());
    });
    a.aLikeSong = make("aLikeSong", tr("Like This Song"), QKeySequence(Qt::CTRL | Qt::Key_L),
                       [this] { LikeCurrent(); });
    a.aCopyTitle = make("aCopyTitle", tr("Copy Title"), {}, [this] { CopyTitle(); });
    a.aExportFavorites =
        make("aExportFavorites", tr("Export Favorites..."), {}, [this] { ExportFavorites(); });
    a.aImportStations =
        make("aImportStations", tr("Import Stations..."), {}, [this] { ImportStations(); });
}

void TSongsHeard::InstallIntoMenus() {
    const TSongsHeardActions& a = FActions;
    FPort.AddMenuEntry(TMenuPlace::History, a.aSongsHeard);
    FPort.AddMenuEntry(TMenuPlace::Controls, a.aLikeSong);
    FPort.AddMenuEntry(TMenuPlace::Favorites, a.aExportFavorites);
    FPort.AddMenuEntry(TMenuPlace::Radio, a.aImportStations);
    // Must come before the loop below: associatedObjects lists only the menus the action has
    // already been added to.
    FPort.AddMenuEntries(TMenuPlace::Popup, {a.aCopyTitle, a.aLikeSong, a.aStationSongs});
    FPort.AddMenuEntries(TMenuPlace::Tray, {a.aSongsHeard, a.aLikeSong});
    // the pop-up menu that offers Copy Title asks again before it opens
    for (QObject* shown : a.aCopyTitle->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown))
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
}

// ---- Recording -------------------------------------------------------------------------------

void TSongsHeard::PlayerChanged() {
    // A title belongs to one session; a new session number drops the title and its entry, and a
    // missing station gives UID 0 and an empty name.
    const Cardinal session = FFront.SessionNumber();
    if (session != FSession) {
        FSession = session;
        FTitle.clear();
        FTitleEntry = 0;
        const TStation* station = FFront.PlayingStation();
        FStationUID = station ? station->UID() : 0;
        FStationName = station ? station->Name() : QString();
    }
    UpdateActions();
}

void TSongsHeard::TitleArrived(const QString& title) {
    // Runs first so a title that arrives for a new session before its StateChanged isn't wiped
    // right after being stored.
    PlayerChanged();
    FTitle = title;
    FTitleEntry = 0;
    // Only recorded inside a session with a writable store; otherwise FTitleEntry stays 0.
    if (FSession && FStore && FStore->CanWrite()) {
        FTitleEntry = FStore->Record(FStationUID, FStationName, title, Now());
        // Pruning follows only a new entry, so titles that aren't songs cost nothing.
        if (FTitleEntry != 0)
            Prune();
    }
    UpdateActions();
    Q_EMIT SongsChanged();
    if (TSongsHeardForm* window = Window())
        window->Refresh();
}

void TSongsHeard::Prune() {
    if (!FStore || !FStore->CanWrite())
        return;
    const TExtraOptions& extras = *RadioOptions().Extras();
    FStore->Prune(Now(), extras.SongsHeardDays(), extras.SongsHeardMaxEntries());
}

void TSongsHeard::UpdateActions() {
    const TStation* playing = FFront.PlayingStation();
    const bool canWrite = FStore && FStore->CanWrite();
    // A read-only store still lets the list be shown; liking needs a writable one.
    FActions.aSongsHeard->setEnabled(FStore && FStore->Available());
    FActions.aStationSongs->setEnabled(FStore && FStore->Available() && playing &&
                                       playing->UID() != 0);
    FActions.aLikeSong->setEnabled(canWrite && FSession && IsSongTitle(FTitle, FStationName));
    // Copy Title depends only on the title the window shows, not on the store.
    FActions.aCopyTitle->setEnabled(!FShownTitle().trimmed().isEmpty());
    const bool dbOpen = FFront.RadioDB().IsOpen();
    FActions.aExportFavorites->setEnabled(dbOpen);
    FActions.aImportStations->setEnabled(dbOpen && FFront.RadioDB().CanWrite());
}

// ---- Commands --------------------------------------------------------------------------------

void TSongsHeard::ShowWindow(Cardinal stationUID) {
    if (!FStore || !FStore->Available())
        return;
    // One form is created and reused; the QPointer clears once it is deleted, and the next call
    // builds a new one.
    if (!FWindow) {
        auto* window = new TSongsHeardForm(FPort.Window(), *FStore);
        window->SearchAddressTemplate = [] { return RadioOptions().Extras()->SongSearchAddress(); };
        window->OnPlayStation = [this](Cardinal uid) { FFront.PlayStationByUID(uid, true); };
        window->OnChanged = [this] { Q_EMIT SongsChanged(); };
        FWindow = window;
    }
    QString name;
    // The name is filled in only when the requested station is the one playing; otherwise it is
    // passed empty.
    if (stationUID != 0)
        if (const TStation* station = FFront.PlayingStation())
            if (station->UID() == stationUID)
                name = station->Name();
    Window()->ShowStation(stationUID, name);
    ShowRestoredAndActivate(FWindow);
}

void TSongsHeard::LikeCurrent() {
    PlayerChanged();
    // The refresh above keeps a title of an ended session from being liked.
    if (!FSession || !LikeTitle(FStationUID, FStationName, FTitle))
        FFront.Notify(tr("No song is playing that could be liked"), nsWarning);
}

bool TSongsHeard::LikeTitle(Cardinal stationUID, const QString& stationName, const QString& title) {
    if (!FStore || !FStore->CanWrite() || !IsSongTitle(title, stationName))
        return false;
    qint64 id = 0;
    // Reuses the current title's entry when all of station, name and title match. For example, a
    // notification for the playing title with entry 42 marks 42 as liked, while an older title
    // gets a new record.
    if (FSession && stationUID == FStationUID && stationName == FStationName && title == FTitle)
        id = FTitleEntry;
    if (id == 0)
        id = FStore->Record(stationUID, stationName, title, Now());
    // The store recorded nothing, so there is nothing to like.
    if (id == 0)
        return false;
    FStore->SetLiked({id}, true);
    FFront.Notify(tr("Liked: %1").arg(title.trimmed()));
    Q_EMIT SongsChanged();
    if (TSongsHeardForm* window = Window())
        window->Refresh();
    return true;
}

void TSongsHeard::CopyTitle() {
    const QString title = FShownTitle().trimmed();
    if (!title.isEmpty())
        QGuiApplication::clipboard()->setText(title);
}

void TSongsHeard::ExportFavorites() {
    TRadioDB& db = FFront.RadioDB();
    if (!db.IsOpen() || !AskExport)
        return;
    QString filename;
    bool allSources = false;
    if (!AskExport(FPort.Window(), filename, allSources))
        return;
    try {
        const TFavoritesExportResult result = ::ExportFavorites(
            db, filename, RadioOptions().FavoritesMenu()->ItemSelectionMethod(), allSources);
        // One station has its own wording; other counts go through the plural form of %n.
        FFront.Notify(result.Stations == 1
                          ? tr("Exported 1 favorite station to %1").arg(filename)
                          : tr("Exported %n favorite stations to %1", nullptr, int(result.Stations))
                                .arg(filename));
    } catch (const EPlaylistExchangeError& e) {
        FFront.Notify(e.ShownMessage(), nsError);
        if (ShowMessage)
            ShowMessage(FPort.Window(), tr("Export Favorites"), e.ShownMessage());
    }
}

void TSongsHeard::ImportStations() {
    TRadioDB& db = FFront.RadioDB();
    if (!db.CanWrite() || !AskImport)
        return;
    QString filename;
    // Taking stations into favourites is preselected in the dialog.
    bool makeFavorites = true;
    if (!AskImport(FPort.Window(), filename, makeFavorites))
        return;
    QString summary;
    try {
        const TStationImportResult result = ::ImportStations(db, filename, makeFavorites);
        summary = tr("%1 added, %2 already in the catalogue, %3 skipped (not an http or https "
                     "address)")
                      .arg(result.Added)
                      .arg(result.Reused)
                      .arg(result.Skipped);
        FFront.Notify(tr("Stations imported: %1").arg(summary));
        // Only a successful import tells the front the catalogue changed.
        FFront.CatalogueEdited();
    } catch (const EPlaylistExchangeError& e) {
        summary = tr("Nothing was imported. %1").arg(e.ShownMessage());
        FFront.Notify(summary, nsError);
    }
    // The summary is shown in a box after success and after failure alike; export shows one only
    // on failure.
    if (ShowMessage)
        ShowMessage(FPort.Window(), tr("Import Stations"), summary);
}
