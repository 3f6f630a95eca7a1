/*
 * Keeps the list of songs heard for the main window: each stream title is recorded against the
 * playing station, the list is pruned to the configured age and size, and commands for the list
 * window, liking, copying the title, exporting favourites and importing stations are added to the
 * window's menus. PlayerChanged refreshes the cached session, title entry and station UID and
 * name; TitleArrived and LikeCurrent call it first so that they act on the current station. The
 * clock, the file prompts and the message box are function members the constructor fills and
 * callers may replace. Without a store the player runs on and the commands that need it stay
 * disabled.
 */
#include "clsSongsHeard.h"

#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsPlaylistExchange.h"
#include "clsRadioDB.h"
#include "clsRadioSession.h"
#include "clsReadoutController.h"
#include "clsSongsHeardStore.h"
#include "clsStation.h"
#include "frmPlaylistExchange.h"
#include "frmRadioMain.h"
#include "frmSongsHeard.h"
#include "gfLogEx.h"
#include "uiApplication.h"
#include "uiWindowUtil.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

// Runs the playlist dialog modally; filename and choice are written only when it is accepted, and
// a cancel returns false with both untouched.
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

TSongsHeard::TSongsHeard(TRadioMainForm& form) : FForm(form) {
    // Milliseconds since the epoch; recording and pruning take their time only from here, so
    // replacing it fixes the clock.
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

    TRadioDB& db = form.RadioDB();
    if (db.IsOpen()) {
        try {
            // The store is opened read-only when the catalogue cannot be written, and only tried
            // at all while the database is open.
            FStore = std::make_unique<TSongsHeardStore>(db.Connection(), !db.CanWrite());
        } catch (const Exception& e) {
            // the player works on without the list
            Log(QStringLiteral("Songs heard are not kept: %1").arg(e.Message()), lvWarning);
            FStore.reset();
        }
    }
    // The actions must exist before the menus take them and UpdateActions enables them.
    CreateActions();
    InstallIntoMenus();
    connect(&form, &TRadioMainForm::StreamTitleChanged, this,
            [this](const QString& title) { GuardedCall([this, title] { TitleArrived(title); }); });
    connect(&form, &TRadioMainForm::PlayerStateApplied, this, [this] { PlayerChanged(); });
    // Pruning once at start-up applies the current day and entry limits before any new title
    // arrives.
    GuardedCall([this] { Prune(); });
    UpdateActions();
}

TSongsHeard::~TSongsHeard() {
    // Deletes the list window, if one was made, together with this object.
    delete FWindow.data();
}

TSongsHeardForm* TSongsHeard::Window() const {
    // FWindow is only ever set to a TSongsHeardForm in ShowWindow, so the cast holds; the result
    // is null while there is no window.
    return static_cast<TSongsHeardForm*>(FWindow.data());
}

void TSongsHeard::CreateActions() {
    auto make = [this](const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> handler) {
        // The main window is the action's Qt parent and so owns it.
        auto* action = new QAction(caption, &FForm);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // The key works only while the window the action is added to is active.
            action->setShortcutContext(Qt::WindowShortcut);
            FForm.addAction(action); // the shortcut works while the main window is active
        }
        // Using this object as the connection context breaks the connection when it is destroyed,
        // so a late trigger cannot reach a dead object.
        connect(action, &QAction::triggered, this,
                [handler = std::move(handler)] { GuardedCall(handler); });
        return action;
    };
    TSongsHeardActions& a = FActions;
    a.aSongsHeard = make("aSongsHeard", tr("Songs Heard..."), QKeySequence(Qt::CTRL | Qt::Key_H),
                         [this] { ShowWindow(); });
    a.aStationSongs = make("aStationSongs", tr("Songs Heard on This Station..."), {}, [this] {
        // Nothing happens when no session is current.
        if (const TRadioSession* session = FForm.RadioPlayer().CurrentSession())
            ShowWindow(session->Station().UID());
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
    const TMainActions& main = FForm.Actions();
    const TSongsHeardActions& a = FActions;
    // right after an item of the menu (at its end when the item is missing)
    auto insertAfter = [](QMenu* menu, QAction* item, QAction* action) {
        if (!menu)
            return;
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(item);
        // The action goes before the item that follows `item`; a null target appends, which covers
        // a missing item and one that is already last. With items A, B: after A it lands before B,
        // after B at the end.
        menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action);
    };
    insertAfter(FForm.HistoryMenu(), main.aHistory, a.aSongsHeard);
    // Controls: after the playback commands
    if (QMenu* controls = FForm.ControlsMenu()) {
        controls->addSeparator();
        controls->addAction(a.aLikeSong);
    }
    insertAfter(FForm.FavoritesMenu(), main.aFavoriteStation, a.aExportFavorites);
    // Radio: its own group before "Preferences"
    if (QMenu* radio = FForm.RadioMenu()) {
        // Both calls insert before Preferences, so the menu reads import, separator, Preferences.
        radio->insertAction(main.aPreferences, a.aImportStations);
        radio->insertSeparator(main.aPreferences);
    }
    // the readout's pop-up menu
    if (QMenu* popup = FForm.PopupMenu()) {
        popup->addSeparator();
        popup->addActions({a.aCopyTitle, a.aLikeSong, a.aStationSongs});
        // Enabled states are refreshed just before the pop-up opens, so Copy Title follows the
        // current readout text.
        connect(popup, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    }
    // tray: above "Exit"
    if (QMenu* tray = FForm.TrayMenu()) {
        // As in the Radio menu, the separator ends up between the new actions and Exit.
        tray->insertActions(main.aExit, {a.aSongsHeard, a.aLikeSong});
        tray->insertSeparator(main.aExit);
    }
}

// ---- Recording -------------------------------------------------------------------------------

void TSongsHeard::PlayerChanged() {
    const TRadioSession* session = FForm.RadioPlayer().CurrentSession();
    // Sessions are compared by pointer; a new one drops the old title and its entry, and caches
    // the station's UID and name that later titles and likes are stored under.
    if (session != FSession) {
        FSession = session;
        FTitle.clear();
        FTitleEntry = 0;
        FStationUID = session ? session->Station().UID() : 0;
        FStationName = session ? session->Station().Name() : QString();
    }
    UpdateActions();
}

void TSongsHeard::TitleArrived(const QString& title) {
    // Called first so that a title arriving for a new session is not stored under the previous
    // station.
    PlayerChanged();
    FTitle = title;
    // Stays 0 without a session, without a writable store, or when Record answers 0; LikeTitle
    // then records the title afresh.
    FTitleEntry = 0;
    if (FSession && FStore && FStore->CanWrite()) {
        FTitleEntry = FStore->Record(FStationUID, FStationName, title, Now());
        // Pruning only after a stored title keeps the list within the limits without work on
        // failed records.
        if (FTitleEntry != 0)
            Prune();
    }
    UpdateActions();
    Q_EMIT SongsChanged();
    if (TSongsHeardForm* window = Window())
        window->Refresh();
}

void TSongsHeard::Prune() {
    // A missing or read-only store has nothing that may be pruned.
    if (!FStore || !FStore->CanWrite())
        return;
    const TExtraOptions& extras = *RadioOptions().Extras();
    FStore->Prune(Now(), extras.SongsHeardDays(), extras.SongsHeardMaxEntries());
}

void TSongsHeard::UpdateActions() {
    const TRadioSession* session = FForm.RadioPlayer().CurrentSession();
    const bool canWrite = FStore && FStore->CanWrite();
    FActions.aSongsHeard->setEnabled(FStore && FStore->Available());
    FActions.aStationSongs->setEnabled(FStore && FStore->Available() && session &&
                                       session->Station().UID() != 0);
    // Liking needs a writable store, a session and a title that IsSongTitle accepts for the cached
    // station name.
    FActions.aLikeSong->setEnabled(canWrite && FSession && IsSongTitle(FTitle, FStationName));
    // Copy Title depends only on the readout, not on the store.
    FActions.aCopyTitle->setEnabled(!FForm.Readout().TrackInfo().trimmed().isEmpty());
    const bool dbOpen = FForm.RadioDB().IsOpen();
    FActions.aExportFavorites->setEnabled(dbOpen);
    FActions.aImportStations->setEnabled(dbOpen && FForm.RadioDB().CanWrite());
}

// ---- Commands --------------------------------------------------------------------------------

void TSongsHeard::ShowWindow(Cardinal stationUID) {
    // No window is created without an available store.
    if (!FStore || !FStore->Available())
        return;
    // The window is created once and reused; its callbacks lead back to the main window's playback
    // and to SongsChanged.
    if (!FWindow) {
        auto* window = new TSongsHeardForm(&FForm, *FStore);
        window->SearchAddressTemplate = [] { return RadioOptions().Extras()->SongSearchAddress(); };
        window->OnPlayStation = [this](Cardinal uid) { FForm.PlayStationByUID(uid, true); };
        window->OnChanged = [this] { Q_EMIT SongsChanged(); };
        FWindow = window;
    }
    QString name;
    // A name is passed only when the asked UID is the playing station's; otherwise the window gets
    // an empty name.
    if (stationUID != 0)
        if (const TRadioSession* session = FForm.RadioPlayer().CurrentSession())
            if (session->Station().UID() == stationUID)
                name = session->Station().Name();
    Window()->ShowStation(stationUID, name);
    ShowRestoredAndActivate(FWindow);
}

void TSongsHeard::LikeCurrent() {
    PlayerChanged();
    // The notification covers both no session and a refusal by LikeTitle.
    if (!FSession || !LikeTitle(FStationUID, FStationName, FTitle))
        FForm.ShowNotification(tr("No song is playing that could be liked"), 2);
}

bool TSongsHeard::LikeTitle(Cardinal stationUID, const QString& stationName, const QString& title) {
    if (!FStore || !FStore->CanWrite() || !IsSongTitle(title, stationName))
        return false;
    qint64 id = 0;
    // The entry already recorded for the playing title is reused, so liking the current song adds
    // no second entry; any other title is recorded now with the current time.
    if (FSession && stationUID == FStationUID && stationName == FStationName && title == FTitle)
        id = FTitleEntry;
    if (id == 0)
        id = FStore->Record(stationUID, stationName, title, Now());
    // A failed record leaves nothing to mark liked.
    if (id == 0)
        return false;
    FStore->SetLiked({id}, true);
    FForm.ShowNotification(tr("Liked: %1").arg(title.trimmed()), 1);
    Q_EMIT SongsChanged();
    if (TSongsHeardForm* window = Window())
        window->Refresh();
    return true;
}

void TSongsHeard::CopyTitle() {
    const QString title = FForm.Readout().TrackInfo().trimmed();
    // A blank readout leaves the clipboard as it was.
    if (!title.isEmpty())
        QGuiApplication::clipboard()->setText(title);
}

void TSongsHeard::ExportFavorites() {
    TRadioDB& db = FForm.RadioDB();
    // Without an open catalogue or a prompt there is nothing to export or ask.
    if (!db.IsOpen() || !AskExport)
        return;
    QString filename;
    bool allSources = false;
    if (!AskExport(&FForm, filename, allSources))
        return;
    try {
        // The leading :: calls the free export function, not this method; the favourites menu's
        // item-selection option decides the order passed to it.
        const TFavoritesExportResult result = ::ExportFavorites(
            db, filename, RadioOptions().FavoritesMenu()->ItemSelectionMethod(), allSources);
        // One station gets its own text; every other count uses the plural form with %n.
        FForm.ShowNotification(
            result.Stations == 1
                ? tr("Exported 1 favorite station to %1").arg(filename)
                : tr("Exported %n favorite stations to %1", nullptr, int(result.Stations))
                      .arg(filename),
            1);
    } catch (const EPlaylistExchangeError& e) {
        // An export error is shown as a notification and, when a message function is set, in a box
        // as well.
        FForm.ShowNotification(e.Message(), 3);
        if (ShowMessage)
            ShowMessage(&FForm, tr("Export Favorites"), e.Message());
    }
}

void TSongsHeard::ImportStations() {
    TRadioDB& db = FForm.RadioDB();
    // Importing writes stations, so a read-only catalogue ends it before the prompt.
    if (!db.CanWrite() || !AskImport)
        return;
    QString filename;
    // Imported stations become favourites unless the dialog says otherwise.
    bool makeFavorites = true;
    if (!AskImport(&FForm, filename, makeFavorites))
        return;
    QString summary;
    try {
        const TStationImportResult result = ::ImportStations(db, filename, makeFavorites);
        summary = tr("%1 added, %2 already in the catalogue, %3 skipped (not an http or https "
                     "address)")
                      .arg(result.Added)
                      .arg(result.Reused)
                      .arg(result.Skipped);
        FForm.ShowNotification(tr("Stations imported: %1").arg(summary), 1);
        // Menus, search results and managers are refreshed only when the import succeeded.
        FForm.CatalogueChanged();
    } catch (const EPlaylistExchangeError& e) {
        summary = tr("Nothing was imported. %1").arg(e.Message());
        FForm.ShowNotification(summary, 3);
    }
    // The summary box follows success and failure alike.
    if (ShowMessage)
        ShowMessage(&FForm, tr("Import Stations"), summary);
}
