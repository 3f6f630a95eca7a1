/*
 * Puts the equalizer into the running program. The setting is read from the extra options at start
 * and written back on every change. A menu action opens its window, which is made on first use,
 * and each state change of the front hands the playing station's UID to the equalizer.
 */
#include "clsEqualizerService.h"

#include "clsConfig.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsRadioFront.h"
#include "clsStation.h"
#include "frmEqualizer.h"
#include "uiMainWindowPort.h"

#include <QAction>

TEqualizerService::TEqualizerService(TRadioFront& front, TMainWindowPort& window,
                                     TRadioConfig& config)
    : FFront(front), FPort(window), FConfig(config) {
    FEqualizer.Load(*config.Options().Extras());
    connect(&FEqualizer, &TEqualizer::Changed, this,
            [this] { FEqualizer.Store(*FConfig.Options().Extras()); });
    FAction = new QAction(tr("&Equalizer..."), this);
    FAction->setObjectName(QStringLiteral("aEqualizer"));
    connect(FAction, &QAction::triggered, this, &TEqualizerService::ShowWindow);
    // with the alarm's commands, above the sleep timer
    window.AddMenuEntries(TMenuPlace::Controls, {FAction}, TMenuGroup::Joined);
    connect(&front, &TRadioFront::StateChanged, this, &TEqualizerService::FollowStation);
    // Sets the station once at start, because the signal only reports later changes.
    FollowStation();
}

TEqualizerService::~TEqualizerService() {
    delete FWindow;
}

TEqualizerForm& TEqualizerService::Window() {
    // FWindow is a QPointer, so it reads null again once the form is destroyed, and a new form is
    // made here.
    if (!FWindow)
        FWindow = new TEqualizerForm(FEqualizer, FPort.Window());
    return *FWindow;
}

void TEqualizerService::ShowWindow() {
    TEqualizerForm& window = Window();
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

void TEqualizerService::FollowStation() {
    const TStation* station = FFront.PlayingStation();
    FEqualizer.SetStation(station ? unsigned(station->UID()) : 0);
}
