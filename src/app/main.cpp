// Program entry: one player per user; a second start hands over to the first (with what its
// command line asked to play) and ends before anything else is created.

#include "clsConfig.h"
#include "clsDesktopIntegration.h"
#include "frmRadioMain.h"
#include "frmRadioMainServices.h"
#include "glbLaunchArguments.h"
#include "glbLogging.h"
#include "uiApplication.h"
#include "uiLanguage.h"
#include "uiSingleInstance.h"
#include "uiUserInput.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

bool HaveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// Sanitizer builds only: the leak checker's suppressions name functions inside system libraries
// built without frame pointers, which only the full unwinder sees.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=16";
}
#endif

int main(int argc, char* argv[]) {
    if (!HaveDisplay()) {
        std::fprintf(stderr, "Quorvanel Radio needs a graphical desktop: neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set.\n");
        return 2;
    }
    TRadioApplication app(argc, argv);
    TRadioApplication::setApplicationName(QStringLiteral("quorvanel-radio"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvanel-radio"));

    // 1. A running player is brought to the front and plays the addresses and playlist files
    // given here; this process ends at once.
    const QStringList locations =
        PlayableArguments(TRadioApplication::arguments().mid(1), QDir::currentPath());
    TSingleInstance instance;
    if (instance.Start(2000, locations) == TSingleInstance::TStartResult::HandedOver)
        return 0;
    instance.HoldOpenRequests(); // until the window can play them

    // 2. The language, before any text is made: the options file's choice or the desktop's.
    TRadioConfig& config = RadioConfig();
    try {
        if (!config.IsInitialized())
            config.Initialize();
        language::InstallStartupLanguage(config.EffectiveConfigFilename());
    } catch (const std::exception&) {
        // the configuration stage reports it
    }

    // 3. The application and its main window.
    TRadioApplication::setWindowIcon(mainform::ApplicationIcon());
    TUserInputFilter userInput;
    int result = 0;
    {
        auto form = std::make_unique<TRadioMainForm>(config);
        if (!form->AbortInitialization()) {
            QObject::connect(&instance, &TSingleInstance::ActivateRequested, form.get(),
                             &TRadioMainForm::BringToFront);
            QObject::connect(form.get(), &TRadioMainForm::Closed, &app, &QCoreApplication::quit);
            form->show();
            const auto desktop =
                InstallDesktopIntegration(form->Front(), *form, instance, locations);
            result = TRadioApplication::exec();
        }
    }
    ShutdownLogging();
    return result;
}
