#pragma once
// Songs heard, liked songs and favourites as playlists: records every stream title the player
// raises (the front's StreamTitleChanged), keeps the list within the retention limits of the
// settings, and adds through the main window's port the commands "Songs Heard..." (History menu,
// tray menu), "Like This Song" (Controls menu, tray menu), "Copy Title" and the songs of the
// playing station (the readout's pop-up menu), "Export Favorites..." (Favorites menu) and
// "Import Stations..." (Radio menu). While it exists it offers the front the liking of songs.
// Threading: main thread only.

#include "glbDecl.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class TMainWindowPort;
class TRadioFront;
class TSongsHeardForm;
class TSongsHeardStore;

struct TSongsHeardActions {
    QAction* aSongsHeard = nullptr;
    QAction* aStationSongs = nullptr;
    QAction* aLikeSong = nullptr;
    QAction* aCopyTitle = nullptr;
    QAction* aExportFavorites = nullptr;
    QAction* aImportStations = nullptr;
};

class TSongsHeard : public QObject {
    Q_OBJECT
public:
    // Installs the commands into the window's menus; the catalogue must be open for the songs to
    // be kept (read-only: they are shown, not recorded). `shownTitle` reads the title the window
    // shows (Copy Title).
    TSongsHeard(TRadioFront& front, TMainWindowPort& window, std::function<QString()> shownTitle);
    ~TSongsHeard() override;

    const TSongsHeardActions& Actions() const { return FActions; }
    // The store, or none when the catalogue is not open.
    TSongsHeardStore* Store() const { return FStore.get(); }
    TSongsHeardForm* Window() const;
    // Songs can be recorded and liked (the catalogue is writable).
    bool CanLike() const;

    // The commands.
    void ShowWindow(Cardinal stationUID = 0);
    void LikeCurrent();
    // Likes a title the station showed (a notification's action); false when it is no song.
    bool LikeTitle(Cardinal stationUID, const QString& stationName, const QString& title);
    void CopyTitle();
    void ExportFavorites();
    void ImportStations();
    // Applies the retention limits of the settings now.
    void Prune();

    // Milliseconds since 1970 UTC; replaceable by tests.
    std::function<qint64()> Now;
    // The dialogs, replaceable by tests: false unless answered with OK.
    std::function<bool(QWidget* parent, QString& filename, bool& allSources)> AskExport;
    std::function<bool(QWidget* parent, QString& filename, bool& makeFavorites)> AskImport;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> ShowMessage;

Q_SIGNALS:
    // A title was recorded (0: it was no song) or the entries changed.
    void SongsChanged();

private:
    void CreateActions();
    void InstallIntoMenus();
    void TitleArrived(const QString& title);
    void PlayerChanged();
    void UpdateActions();

    TRadioFront& FFront;
    TMainWindowPort& FPort;
    std::function<QString()> FShownTitle;
    TSongsHeardActions FActions;
    std::unique_ptr<TSongsHeardStore> FStore;
    QPointer<QWidget> FWindow; // a TSongsHeardForm
    Cardinal FSession = 0;     // the number of the session whose title is current
    Cardinal FStationUID = 0;
    QString FStationName;
    QString FTitle;         // the current stream title
    qint64 FTitleEntry = 0; // its entry; 0: no song
};
