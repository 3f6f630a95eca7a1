#pragma once
// The station dialog of Add Station and Edit Station: the fields a listener edits (name, genre,
// network, country, region, city, area, language, tagline, web site, favourite) and the list of
// sources (address and bit rate; add, remove, move up and down). "Test" plays the selected
// source without saving. OK checks the input (a name, at least one source, every address a
// stream address used by no other station) and writes through the catalogue's edit writer: a
// new station whole, an edited one only where it changed. A problem is shown in the dialog and
// nothing is written. On a read-only catalogue the dialog only shows the station.
// Threading: main thread.

#include "clsStation.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TRadioDB;
class TStation;

class TStationEditForm : public QDialog {
    Q_OBJECT
public:
    // `stored`: the station to edit, read complete with its sources; none: a new station.
    TStationEditForm(TRadioDB& db, std::unique_ptr<TStation> stored, QWidget* parent = nullptr);
    ~TStationEditForm() override;

    static QString FormStateSection() { return QStringLiteral("TStationEditForm"); }

    // Plays a station made of the edited texts and the selected source (not stored).
    std::function<void(std::unique_ptr<TStation> station)> OnTestSource;

    bool IsNewStation() const { return !FStored; }
    bool IsReadOnly() const { return FReadOnly; }
    // Adds a source with this address (a custom station's address kept in the catalogue).
    void AddSourceAddress(const QString& address, Integer bitrate = 0);
    // The station as edited (UID of the stored one, 0 when new); sources carry the UID of the
    // stored source they came from, 0 when new.
    std::unique_ptr<TStation> EditedStation() const;
    // After OK: the stored station's UID and whether anything was written.
    Cardinal SavedUID() const { return FSavedUID; }
    bool Written() const { return FWritten; }
    // Checks and writes; false (with the reason shown in the dialog) when nothing was stored.
    bool Save();
    QString ErrorText() const;

    // Controls, for tests and the keyboard.
    QLineEdit* Field(TStationField field) const;
    QCheckBox* FavoriteBox() const { return cbFavorite; }
    QTreeWidget* SourceList() const { return lvSources; }
    QLineEdit* AddressEdit() const { return edAddress; }
    QSpinBox* BitrateEdit() const { return seBitrate; }
    QPushButton* AddButton() const { return btAdd; }
    QPushButton* RemoveButton() const { return btRemove; }
    QPushButton* UpButton() const { return btUp; }
    QPushButton* DownButton() const { return btDown; }
    QPushButton* TestButton() const { return btTest; }
    QPushButton* OkButton() const { return btOk; }

    void accept() override;

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void LoadStation();
    void UpdateButtons();
    void SelectionToEditors();
    void EditorsToSelection();
    void MoveSelected(int delta);
    void ShowError(const QString& text);
    QString CheckInput(const TStation& station) const;

    TRadioDB& FDB;
    std::unique_ptr<TStation> FStored;
    bool FReadOnly = false;
    Cardinal FSavedUID = 0;
    bool FWritten = false;

    QLineEdit* FFields[StationFieldCount] = {};
    QCheckBox* cbFavorite = nullptr;
    QTreeWidget* lvSources = nullptr;
    QLineEdit* edAddress = nullptr;
    QSpinBox* seBitrate = nullptr;
    QPushButton* btAdd = nullptr;
    QPushButton* btRemove = nullptr;
    QPushButton* btUp = nullptr;
    QPushButton* btDown = nullptr;
    QPushButton* btTest = nullptr;
    QPushButton* btOk = nullptr;
    QLabel* lbError = nullptr;
};
