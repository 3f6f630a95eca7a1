#pragma once
// The equalizer in the running program: "Equalizer..." in the "&Controls" menu opens its
// window; the setting follows the playing station and is kept in the options file.
// Threading: main thread only.

#include "clsEqualizer.h"

#include <QObject>
#include <QPointer>

class QAction;
class TEqualizerForm;
class TRadioConfig;
class TRadioMainForm;

class TEqualizerService : public QObject {
    Q_OBJECT
public:
    TEqualizerService(TRadioMainForm& form, TRadioConfig& config);
    ~TEqualizerService() override;

    TEqualizer& Equalizer() { return FEqualizer; }
    QAction* EqualizerAction() const { return FAction; }
    // The window, made on first use.
    TEqualizerForm& Window();
    void ShowWindow();

private:
    void FollowStation();

    TRadioMainForm& FForm;
    TRadioConfig& FConfig;
    TEqualizer FEqualizer;
    QAction* FAction = nullptr;
    QPointer<TEqualizerForm> FWindow;
};
