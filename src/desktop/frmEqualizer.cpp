/*
 * Mirrors a TEqualizer and edits it through a pre-amp slider, ten band sliders, an on switch, a
 * choice between one setting for all stations or one per station, and a preset list. Edits flow
 * one way into the equalizer. The widgets are rewritten only by Reflect, which runs on the
 * equalizer's Changed signal. FReflecting is set while Reflect writes the widgets, so their change
 * signals are not sent back to the equalizer.
 */
#include "frmEqualizer.h"

#include "bassEffects.h"
#include "clsEqualizer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The sliders move in whole decibels over the range listeners use; the library takes more.
constexpr int kSliderMin = -12;
constexpr int kSliderMax = 12;

// Only positive gains get a plus sign: 3 gives "+3 dB", 0 gives "0 dB", -6 gives "-6 dB".
QString GainText(int db) {
    return db > 0 ? QStringLiteral("+%1 dB").arg(db) : QStringLiteral("%1 dB").arg(db);
}

} // namespace

QString EqualizerBandName(int band) {
    // the element's centres, named as people round them
    static const char* const names[] = {"30 Hz", "60 Hz", "120 Hz", "240 Hz", "480 Hz",
                                        "1 kHz", "2 kHz", "4 kHz",  "8 kHz",  "16 kHz"};
    // Bands outside 0 to 9 get an empty name.
    return band >= 0 && band < 10 ? QString::fromLatin1(names[band]) : QString();
}

TEqualizerForm::TEqualizerForm(TEqualizer& equalizer, QWidget* parent)
    : QWidget(parent, Qt::Window), FEqualizer(equalizer) {
    setObjectName(QStringLiteral("frmEqualizer"));
    setWindowTitle(tr("Equalizer"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    FEnabled = new QCheckBox(tr("&On"), this);
    top->addWidget(FEnabled);
    top->addSpacing(12);
    auto* presetLabel = new QLabel(tr("&Preset:"), this);
    FPreset = new QComboBox(this);
    presetLabel->setBuddy(FPreset);
    FPreset->setMinimumContentsLength(12);
    FPreset->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    top->addWidget(presetLabel);
    top->addWidget(FPreset, 1);
    FSave = new QPushButton(tr("&Save As..."), this);
    FDelete = new QPushButton(tr("&Delete"), this);
    top->addWidget(FSave);
    top->addWidget(FDelete);
    layout->addLayout(top);

    auto* scope = new QHBoxLayout;
    FForAll = new QRadioButton(tr("Same for &all stations"), this);
    FPerStation = new QRadioButton(tr("Each &station its own"), this);
    scope->addWidget(FForAll);
    scope->addWidget(FPerStation);
    scope->addStretch(1);
    layout->addLayout(scope);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Column 0 is the pre-amp and column i holds band i-1, so 11 columns cover the ten bands.
    for (int index = 0; index < 11; ++index) {
        const QString name = index == 0 ? tr("Pre-amp") : EqualizerBandName(index - 1);
        auto* value = new QLabel(this);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("+12 dB")) + 4);
        auto* slider = new QSlider(Qt::Vertical, this);
        slider->setRange(kSliderMin, kSliderMax);
        slider->setSingleStep(1);
        slider->setPageStep(3);
        slider->setTickPosition(QSlider::TicksBothSides);
        // With the -12 to 12 range, a tick every 6 marks -12, -6, 0, +6 and +12 dB.
        slider->setTickInterval(6);
        slider->setMinimumHeight(140);
        // Gives each slider a fixed object name: slPreamp, then slBand0 to slBand9.
        slider->setObjectName(index == 0 ? QStringLiteral("slPreamp")
                                         : QStringLiteral("slBand%1").arg(index - 1));
        // a screen reader says the frequency and the gain's number of decibels
        slider->setAccessibleName(tr("%1, gain in dB").arg(name));
        auto* label = new QLabel(name, this);
        label->setAlignment(Qt::AlignCenter);
        label->setBuddy(slider);
        grid->addWidget(value, 0, index, Qt::AlignHCenter);
        grid->addWidget(slider, 1, index, Qt::AlignHCenter);
        grid->addWidget(label, 2, index, Qt::AlignHCenter);
        if (index == 0)
            grid->setColumnMinimumWidth(0, value->minimumWidth() + 8);
        connect(slider, &QSlider::valueChanged, this, &TEqualizerForm::SliderMoved);
        FSliders[std::size_t(index)] = slider;
        FValues[std::size_t(index)] = value;
    }
    layout->addLayout(grid);
    FHint = new QLabel(tr("Off: the sound passes untouched."), this);
    FHint->setObjectName(QStringLiteral("lbHint"));
    layout->addWidget(FHint);

    connect(FEnabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!FReflecting)
            FEqualizer.SetEnabled(on);
    });
    // Only the for-all button is connected. Checking either radio button toggles it, so this one
    // handler sees every change of scope.
    connect(FForAll, &QRadioButton::toggled, this, [this](bool forAll) {
        if (!FReflecting)
            FEqualizer.SetPerStation(!forAll);
    });
    connect(FPreset, qOverload<int>(&QComboBox::activated), this, &TEqualizerForm::PresetChosen);
    connect(FSave, &QPushButton::clicked, this, &TEqualizerForm::SavePreset);
    connect(FDelete, &QPushButton::clicked, this, &TEqualizerForm::DeletePreset);
    // Every equalizer change comes back through Reflect, including the changes these widgets
    // cause.
    connect(&FEqualizer, &TEqualizer::Changed, this, &TEqualizerForm::Reflect);
    Reflect();
}

void TEqualizerForm::Reflect() {
    // Without this guard, each setValue below would call SetCurrent with a half-updated setting.
    FReflecting = true;
    FEnabled->setChecked(FEqualizer.Enabled());
    FHint->setText(FEqualizer.Enabled() ? (FEqualizer.PerStation() && FEqualizer.Station() != 0
                                               ? tr("These settings are the playing station's own.")
                                               : tr("These settings are for all stations."))
                                        : tr("Off: the sound passes untouched."));
    (FEqualizer.PerStation() ? FPerStation : FForAll)->setChecked(true);
    const TEqualizerSetting s = FEqualizer.Current();
    for (int index = 0; index < 11; ++index) {
        const float db = index == 0 ? s.Preamp : s.Gains[std::size_t(index - 1)];
        // Stored gains may be fractional; they are rounded to whole dB, so 2.6 shows as +3.
        const int value = int(std::lround(db));
        FSliders[std::size_t(index)]->setValue(value);
        FValues[std::size_t(index)]->setText(GainText(value));
        FSliders[std::size_t(index)]->setAccessibleDescription(GainText(value));
    }
    // The combo is rebuilt each time. A setting that matches no preset adds a trailing Custom
    // entry with empty data and selects it.
    FPreset->clear();
    const QString match = FEqualizer.MatchingPreset();
    for (const TEqualizerPreset& p : FEqualizer.Presets())
        FPreset->addItem(p.DisplayName(), p.Name);
    if (match.isEmpty()) {
        FPreset->addItem(tr("Custom"), QString());
        FPreset->setCurrentIndex(FPreset->count() - 1);
    } else {
        FPreset->setCurrentIndex(FPreset->findData(match));
    }
    // Delete is enabled only when the current setting matches a preset the user saved, never a
    // built-in one.
    bool userPreset = false;
    for (const TEqualizerPreset& p : FEqualizer.Presets())
        userPreset = userPreset || (!p.BuiltIn && p.Name == match);
    FDelete->setEnabled(userPreset);
    FReflecting = false;
}

// Any move sends the whole setting built from all 11 sliders, so the equalizer receives whole-dB
// values for every band.
void TEqualizerForm::SliderMoved() {
    if (FReflecting)
        return;
    TEqualizerSetting s;
    s.Preamp = float(FSliders[0]->value());
    for (int band = 0; band < 10; ++band)
        s.Gains[std::size_t(band)] = float(FSliders[std::size_t(band + 1)]->value());
    FEqualizer.SetCurrent(s);
}

// Applies the first preset whose name equals the chosen entry's data; nothing happens when none
// matches.
void TEqualizerForm::PresetChosen(int index) {
    const QString name = FPreset->itemData(index).toString();
    for (const TEqualizerPreset& p : FEqualizer.Presets())
        if (p.Name == name) {
            FEqualizer.SetCurrent(p.Setting);
            return;
        }
}

void TEqualizerForm::SavePreset() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save Preset"), tr("Preset &name:"),
                                               QLineEdit::Normal, QString(), &ok);
    // Cancelling does nothing. When SavePreset refuses the name, only the notice is shown.
    if (ok && !FEqualizer.SavePreset(name))
        QMessageBox::information(
            this, tr("Save Preset"),
            tr("Please choose a name that is not empty and not one of the built-in presets."));
}

void TEqualizerForm::DeletePreset() {
    // The current entry's data is the preset's name; Reflect enables this button only for user
    // presets.
    FEqualizer.DeletePreset(FPreset->currentData().toString());
}
