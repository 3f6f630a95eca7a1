/*
 * Builds the dialog that edits a TAlarmSettings. The constructor fills the widgets from the given
 * settings, and Settings reads them back over a copy of the original, so fields the dialog does
 * not show keep their values. FindStations fills the station list through the injected callback
 * 250 ms after typing pauses; the first row always stands for the station played last (UID 0).
 * UpdateState rewrites the days note and the next ring time whenever the on switch, the time or a
 * day changes.
 */
#include "frmAlarm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Each list row stores its station UID under this role; 0 marks the row for the station played
// last.
constexpr int kUidRole = Qt::UserRole;

} // namespace

TAlarmForm::TAlarmForm(const TAlarmSettings& settings, TFindStations find, TStationName name,
                       QWidget* parent)
    : QDialog(parent), FSettings(settings), FFind(std::move(find)), FName(std::move(name)) {
    setObjectName(QStringLiteral("frmAlarm"));
    setWindowTitle(tr("Alarm"));
    auto* layout = new QVBoxLayout(this);

    FEnabled = new QCheckBox(tr("&Wake me up with the radio"), this);
    FEnabled->setChecked(settings.Enabled);
    layout->addWidget(FEnabled);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    FTime = new QTimeEdit(settings.Time, this);
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    form->addRow(tr("&Time:"), FTime);

    auto* days = new QHBoxLayout;
    days->setSpacing(6);
    const QLocale locale;
    // Days run 1 to 7 as QLocale numbers them, Monday first, and day d's box sits at FDays[d-1].
    for (int day = 1; day <= 7; ++day) {
        QCheckBox* box = new QCheckBox(locale.dayName(day, QLocale::ShortFormat), this);
        box->setAccessibleName(locale.dayName(day, QLocale::LongFormat));
        // A once-only alarm shows no day ticked, since choosing no day is how "once" is expressed.
        box->setChecked(!settings.Once() && settings.RingsOn(day));
        connect(box, &QCheckBox::toggled, this, &TAlarmForm::UpdateState);
        days->addWidget(box);
        FDays[day - 1] = box;
    }
    days->addStretch(1);
    auto* daysBox = new QVBoxLayout;
    daysBox->addLayout(days);
    FDaysNote = new QLabel(this);
    daysBox->addWidget(FDaysNote);
    form->addRow(tr("Days:"), daysBox);

    auto* station = new QVBoxLayout;
    FSearch = new QLineEdit(this);
    FSearch->setPlaceholderText(tr("Type part of a station's name"));
    FSearch->setAccessibleName(tr("Find station"));
    FSearch->setClearButtonEnabled(true);
    FStations = new QListWidget(this);
    FStations->setAccessibleName(tr("Station"));
    FStations->setMinimumHeight(FStations->fontMetrics().height() * 6);
    station->addWidget(FSearch);
    station->addWidget(FStations);
    auto* stationLabel = new QLabel(tr("&Station:"), this);
    stationLabel->setBuddy(FSearch);
    form->addRow(stationLabel, station);
    // Each keystroke restarts the single-shot timer, so the search runs only once typing pauses
    // for 250 ms.
    auto* searchDelay = new QTimer(this);
    searchDelay->setSingleShot(true);
    searchDelay->setInterval(250);
    connect(FSearch, &QLineEdit::textChanged, searchDelay, qOverload<>(&QTimer::start));
    connect(searchDelay, &QTimer::timeout, this, &TAlarmForm::FindStations);

    FVolume = new QSpinBox(this);
    FVolume->setRange(1, 100);
    FVolume->setSuffix(tr(" %"));
    FVolume->setValue(settings.Volume);
    form->addRow(tr("&Volume:"), FVolume);
    FRamp = new QSpinBox(this);
    FRamp->setRange(0, 10);
    FRamp->setSuffix(tr(" min"));
    FRamp->setSpecialValueText(tr("At once"));
    FRamp->setValue(settings.RampMinutes);
    form->addRow(tr("&Rising over:"), FRamp);
    FSnooze = new QSpinBox(this);
    FSnooze->setRange(1, 60);
    FSnooze->setSuffix(tr(" min"));
    FSnooze->setValue(settings.SnoozeMinutes);
    form->addRow(tr("S&nooze:"), FSnooze);

    FKeepAwake = new QCheckBox(tr("&Keep the computer awake while an alarm is set"), this);
    FKeepAwake->setChecked(settings.KeepAwake);
    layout->addWidget(FKeepAwake);
    auto* sleepNote = new QLabel(
        tr("A computer that is asleep cannot be woken by a program: the alarm rings only if the "
           "computer is awake at that time. Keeping it awake stops it from falling asleep by "
           "itself; it still sleeps when you close the lid or choose to suspend."),
        this);
    sleepNote->setWordWrap(true);
    layout->addWidget(sleepNote);
    FNext = new QLabel(this);
    layout->addWidget(FNext);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Gives the four editors a common minimum width: the text "0000 min" in the dialog's font plus
    // 40 pixels.
    for (QWidget* w : {static_cast<QWidget*>(FTime), static_cast<QWidget*>(FVolume),
                       static_cast<QWidget*>(FRamp), static_cast<QWidget*>(FSnooze)})
        w->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 min")) + 40);
    connect(FEnabled, &QCheckBox::toggled, this, &TAlarmForm::UpdateState);
    connect(FTime, &QTimeEdit::timeChanged, this, &TAlarmForm::UpdateState);

    // The list is filled before SelectStation looks for the saved UID, and UpdateState runs last,
    // once every widget holds its value.
    FindStations();
    SelectStation(settings.StationUID);
    UpdateState();
    FTime->setFocus();
}

void TAlarmForm::FindStations() {
    // The selected UID is read before clearing, so the choice survives a new search. On the first
    // call the list is still empty, so Settings falls back to the stored UID.
    const unsigned selected = Settings().StationUID;
    FStations->clear();
    auto* last = new QListWidgetItem(tr("The station played last"), FStations);
    last->setData(kUidRole, 0u);
    const QString text = FSearch->text().trimmed();
    QList<QPair<QString, unsigned>> found;
    // An empty search or a missing callback lists only the played-last row, plus the chosen
    // station.
    if (!text.isEmpty() && FFind)
        found = FFind(text);
    // the chosen station stays on the list while others are looked for
    if (selected != 0 && FName) {
        bool listed = false;
        for (const auto& [name, uid] : found)
            listed = listed || uid == selected;
        if (!listed) {
            const QString name = FName(selected);
            if (!name.isEmpty())
                found.prepend({name, selected});
        }
    }
    for (const auto& [name, uid] : found) {
        auto* item = new QListWidgetItem(name, FStations);
        item->setData(kUidRole, uid);
    }
    SelectStation(selected);
}

// Selects the first row holding the UID, or the played-last row when no row does.
void TAlarmForm::SelectStation(unsigned uid) {
    for (int row = 0; row < FStations->count(); ++row)
        if (FStations->item(row)->data(kUidRole).toUInt() == uid) {
            FStations->setCurrentRow(row);
            return;
        }
    FStations->setCurrentRow(0);
}

TAlarmSettings TAlarmForm::Settings() const {
    // Starts from the stored settings, so SetAt and any other field the dialog does not show carry
    // through unchanged.
    TAlarmSettings s = FSettings;
    s.Enabled = FEnabled->isChecked();
    s.Time = FTime->time();
    s.Days = 0;
    // Day d sets bit d-1: Monday and Friday give bits 0 and 4, so Days is 17.
    for (int day = 1; day <= 7; ++day)
        if (FDays[day - 1]->isChecked())
            s.Days |= 1u << (day - 1);
    if (const QListWidgetItem* item = FStations->currentItem())
        s.StationUID = item->data(kUidRole).toUInt();
    s.Volume = FVolume->value();
    s.RampMinutes = FRamp->value();
    s.SnoozeMinutes = FSnooze->value();
    s.KeepAwake = FKeepAwake->isChecked();
    return s;
}

void TAlarmForm::UpdateState() {
    // SetAt is set to now only on this local copy for the preview. The dialog's result keeps the
    // original value, and an invalid next time is shown as "off".
    TAlarmSettings s = Settings();
    FDaysNote->setText(s.Once() ? tr("No day chosen: the alarm rings once.")
                                : tr("Rings on: %1").arg(AlarmDaysText(s)));
    const QDateTime now = QDateTime::currentDateTime();
    s.SetAt = now;
    const QDateTime next = NextAlarmTime(s, now);
    FNext->setText(next.isValid()
                       ? tr("Next alarm: %1")
                             .arg(QLocale().toString(next, QStringLiteral("dddd d MMMM, HH:mm")))
                       : tr("The alarm is off."));
}
