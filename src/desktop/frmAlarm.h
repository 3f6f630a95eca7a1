#pragma once
// The "Alarm" dialog: on or off, the time, the days (none: once), the station (found by name in
// the catalogue; or the one played last), the volume it rises to, the ramp and the snooze, and
// keeping the computer awake. Says plainly that a sleeping computer cannot be woken.
// Threading: main thread only.

#include "clsAlarmSchedule.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTimeEdit;

class TAlarmForm : public QDialog {
    Q_OBJECT
public:
    // Stations whose names contain a text: (name, UID) pairs.
    using TFindStations = std::function<QList<QPair<QString, unsigned>>(const QString& text)>;
    // A station's name by UID; empty when there is none.
    using TStationName = std::function<QString(unsigned uid)>;

    TAlarmForm(const TAlarmSettings& settings, TFindStations find, TStationName name,
               QWidget* parent = nullptr);

    // The settings as the dialog shows them (SetAt untouched).
    TAlarmSettings Settings() const;

    QCheckBox* EnabledBox() const { return FEnabled; }
    QTimeEdit* TimeEdit() const { return FTime; }
    QCheckBox* DayBox(int isoWeekday) const { return FDays[isoWeekday - 1]; }
    QLineEdit* StationSearch() const { return FSearch; }
    QListWidget* StationList() const { return FStations; }

private:
    void FindStations();
    void SelectStation(unsigned uid);
    void UpdateState();

    TAlarmSettings FSettings;
    TFindStations FFind;
    TStationName FName;
    QCheckBox* FEnabled;
    QTimeEdit* FTime;
    QCheckBox* FDays[7];
    QLabel* FDaysNote;
    QLineEdit* FSearch;
    QListWidget* FStations;
    QSpinBox* FVolume;
    QSpinBox* FRamp;
    QSpinBox* FSnooze;
    QCheckBox* FKeepAwake;
    QLabel* FNext;
};
