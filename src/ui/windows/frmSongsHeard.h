#pragma once
// The Songs Heard window: the stream titles heard, newest first, with time, station, artist and
// song; a filter over artist, song and station that applies as one types; the songs of one
// station or the liked ones only; and the commands Copy, Search the Web, Play Station, Like,
// Delete, Clear and Export (CSV or plain text) on the selected or shown lines.
// Keeps its position in the form-state store; closing it frees it.
// Threading: main thread.

#include "clsSongsHeardStore.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QUrl;

class TSongsHeardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colTime, colStation, colArtist, colSong, colCount };
    using QAbstractTableModel::QAbstractTableModel;
    void SetRows(std::vector<TSongHeard> rows);
    const std::vector<TSongHeard>& Rows() const { return FRows; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TSongHeard> FRows;
};

class TSongsHeardForm : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` (it closes with it); the store is not owned.
    TSongsHeardForm(QWidget* owner, TSongsHeardStore& store);
    ~TSongsHeardForm() override;

    static QString FormStateSection() { return QStringLiteral("TSongsHeardForm"); }

    // Reads the songs again (keeping filter, station view and selection where possible).
    void Refresh();
    // Shows the songs of one station (0: of all).
    void ShowStation(Cardinal uid, const QString& name);
    Cardinal StationUID() const { return FStationUID; }

    // The lines shown, top to bottom, and the selected ones in the same order.
    std::vector<TSongHeard> Shown() const { return FModel->Rows(); }
    std::vector<TSongHeard> Selected() const;
    bool SelectRow(int row, bool extend = false);

    // The commands.
    void CopySelected();
    void SearchWeb();
    void PlayStation();
    void ToggleLiked();
    void DeleteSelected();
    void ClearAll();
    void Export();
    // Writes the shown lines: CSV for a ".csv" file, plain text otherwise. False (and the
    // reason in the status line) when the file cannot be written.
    bool ExportTo(const QString& filename);

    // The address "Search the Web" opens for a song, or an empty URL (and the reason) when the
    // template does not make an http or https address.
    static QUrl SearchUrl(const QString& addressTemplate, const TSongHeard& song,
                          QString* error = nullptr);

    // Wired by the owner or replaced by tests.
    std::function<void(Cardinal uid)> OnPlayStation;
    std::function<void()> OnChanged; // likes or entries changed here
    std::function<QString()> SearchAddressTemplate;
    std::function<bool(const QUrl& url)> OpenUrl;
    std::function<bool(QWidget* parent, const QString& question)> Confirm;
    std::function<QString(QWidget* parent)> AskExportFile;

    QLineEdit* FilterEdit() const { return edFilter; }
    QCheckBox* LikedOnlyBox() const { return cbLikedOnly; }
    QTreeView* List() const { return lvSongs; }
    QLabel* StatusLabel() const { return lbStatus; }
    QPushButton* LikeButton() const { return btLike; }
    QPushButton* AllStationsButton() const { return btAllStations; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void ApplyFilter();
    void UpdateCommands();
    void SetStatus(const QString& text);

    TSongsHeardStore& FStore;
    TSongsHeardModel* FModel = nullptr;
    std::vector<TSongHeard> FAll; // of the station view and liked choice, before the filter
    Cardinal FStationUID = 0;
    QString FStationName;
    QLineEdit* edFilter = nullptr;
    QCheckBox* cbLikedOnly = nullptr;
    QLabel* lbStation = nullptr;
    QPushButton* btAllStations = nullptr;
    QTreeView* lvSongs = nullptr;
    QLabel* lbStatus = nullptr;
    QPushButton* btCopy = nullptr;
    QPushButton* btSearch = nullptr;
    QPushButton* btPlay = nullptr;
    QPushButton* btLike = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btExport = nullptr;
};
