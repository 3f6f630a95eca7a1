#pragma once
// The equalizer in the running program: "Equalizer..." in the "&Controls" menu (through the main
// window's port) opens its window; the setting follows the playing station (the front's
// StationChanged) and is kept in the options file.
// Threading: main thread only.

#include "clsEqualizer.h"

#include <QObject>
#include <QPointer>

class QAction;
class TEqualizerForm;
class TMainWindowPort;
class TRadioConfig;
class TRadioFront;

class TEqualizerService : public QObject {
    Q_OBJECT
public:
    TEqualizerService(TRadioFront& front, TMainWindowPort& window, TRadioConfig& config);
    ~TEqualizerService() override;

    TEqualizer& Equalizer() { return FEqualizer; }
    QAction* EqualizerAction() const { return FAction; }
    // The window, made on first use.
    TEqualizerForm& Window();
    void ShowWindow();

private:
    void FollowStation();

    TRadioFront& FFront;
    TMainWindowPort& FPort;
    TRadioConfig& FConfig;
    TEqualizer FEqualizer;
    QAction* FAction = nullptr;
    QPointer<TEqualizerForm> FWindow;
};
