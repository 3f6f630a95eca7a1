#include "clsEqualizerService.h"

#include "clsConfig.h"
#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsStation.h"
#include "frmEqualizer.h"
#include "frmRadioMain.h"

#include <QAction>
#include <QMenu>

TEqualizerService::TEqualizerService(TRadioMainForm& form, TRadioConfig& config)
    : FForm(form), FConfig(config) {
    FEqualizer.Load(*config.Options().Extras());
    connect(&FEqualizer, &TEqualizer::Changed, this,
            [this] { FEqualizer.Store(*FConfig.Options().Extras()); });
    FAction = new QAction(tr("&Equalizer..."), this);
    FAction->setObjectName(QStringLiteral("aEqualizer"));
    connect(FAction, &QAction::triggered, this, &TEqualizerService::ShowWindow);
    if (QMenu* controls = form.ControlsMenu())
        controls->addAction(FAction);
    connect(&form, &TRadioMainForm::PlayerStateApplied, this, &TEqualizerService::FollowStation);
    FollowStation();
}

TEqualizerService::~TEqualizerService() {
    delete FWindow;
}

TEqualizerForm& TEqualizerService::Window() {
    if (!FWindow)
        FWindow = new TEqualizerForm(FEqualizer, &FForm);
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
    const TRadioSession* session = FForm.RadioPlayer().CurrentSession();
    FEqualizer.SetStation(session ? unsigned(session->Station().UID()) : 0);
}
