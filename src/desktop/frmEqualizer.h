#pragma once
// The "Equalizer" window: on or off, a preset, one setting for all stations or one per
// station, and eleven vertical sliders (the pre-amplifier and ten bands) in decibels. Every
// slider has its frequency as accessible name and its gain as value; all works from the
// keyboard.
// Threading: main thread only.

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class TEqualizer;

class TEqualizerForm : public QWidget {
    Q_OBJECT
public:
    explicit TEqualizerForm(TEqualizer& equalizer, QWidget* parent = nullptr);

    QCheckBox* EnabledBox() const { return FEnabled; }
    QComboBox* PresetBox() const { return FPreset; }
    // 0: the pre-amplifier, 1 .. 10: the bands from the lowest.
    QSlider* Slider(int index) const { return FSliders[std::size_t(index)]; }
    QRadioButton* PerStationButton() const { return FPerStation; }

private:
    void Reflect();
    void SliderMoved();
    void PresetChosen(int index);
    void SavePreset();
    void DeletePreset();

    TEqualizer& FEqualizer;
    QCheckBox* FEnabled;
    QComboBox* FPreset;
    QPushButton* FSave;
    QPushButton* FDelete;
    QRadioButton* FForAll;
    QRadioButton* FPerStation;
    std::array<QSlider*, 11> FSliders{};
    std::array<QLabel*, 11> FValues{};
    QLabel* FHint = nullptr;
    bool FReflecting = false;
};

// "60 Hz", "1 kHz", "16 kHz": a band's frequency as the window names it.
QString EqualizerBandName(int band);
