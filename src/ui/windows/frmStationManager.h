#pragma once
// The Favorites and History managers: every favourite station (resp. every played station with
// when it was last played, how often and for how long) in a list, with Play, "Remove from
// favorites" (resp. clearing the history of one station or of all) after a confirmation.
// Keeps its position in the form-state store; closing it frees it.
// Threading: main thread.

#include "glbDecl.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class TRadioDB;

enum class TStationManagerKind { smFavorites, smHistory };

class TStationManagerForm : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` (it closes with it); `db` is not owned.
    TStationManagerForm(QWidget* owner, TRadioDB& db, TStationManagerKind kind);
    ~TStationManagerForm() override;

    QString FormStateSection() const;
    TStationManagerKind Kind() const { return FKind; }

    // A station was picked (Enter, double-click or Play).
    TStationSelectedEvent OnStationSelected;
    // The favourites (resp. the history) of station `uid` changed; 0: of every station.
    std::function<void(TStationManagerKind kind, Cardinal uid)> OnChanged;
    // Asks the user; true goes ahead. A message box unless replaced (by tests).
    std::function<bool(QWidget* parent, const QString& question)> Confirm;

    // Reads the list again.
    void Refresh();
    // The stations shown, in list order.
    QList<Cardinal> StationUIDs() const;
    // Selects the row of the station; false when it is not listed.
    bool SelectStation(Cardinal uid);
    // The commands of the buttons.
    void RemoveSelected(); // favourites: remove from favourites; history: clear its history
    void ClearAll();       // history only
    void PlaySelected();

    QTreeWidget* List() const { return lvStations; }
    QPushButton* PlayButton() const { return btPlay; }
    QPushButton* RemoveButton() const { return btRemove; }
    QPushButton* ClearAllButton() const { return btClearAll; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void UpdateButtons();
    Cardinal SelectedUID() const;
    bool Ask(const QString& question);

    TRadioDB& FDB;
    TStationManagerKind FKind;
    QTreeWidget* lvStations = nullptr;
    QLabel* lbStatus = nullptr;
    QPushButton* btPlay = nullptr;
    QPushButton* btRemove = nullptr;
    QPushButton* btClearAll = nullptr;
};
