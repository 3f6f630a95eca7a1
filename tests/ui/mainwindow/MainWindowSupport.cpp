#include "MainWindowSupport.h"

#include "EventLoop.h"
#include "clsOptions.h"
#include "clsRadioSession.h"

#include <QApplication>

namespace mainwindowtest {

void MainWindowTest::SetUp() {
    // The home is switched before anything reads the environment, including the configuration
    // created later.
    FEnv.UseHome(FRoot + QStringLiteral("home/"));
    testsupport::WriteAll(FProgram, "#!/bin/sh\n");
    // A single mount table line that the configuration's system-folder source reads instead of the
    // host's.
    testsupport::WriteAll(FMountInfo, "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    RadioOptions().ResetAll();
    RadioOptions().Display()->SetShowStationFavicons(false);
    RadioOptions().Display()->SetShowExceptionDialogs(false);
    // The capture exists before any window is made, so log lines from the start-up stages are
    // recorded.
    FLog = std::make_unique<LogCapture>();
}

// The window was built with a reference to the configuration, so it is destroyed first. The log
// goes after both, so lines written while they shut down are still captured.
void MainWindowTest::TearDown() {
    FForm.reset();
    FConfig.reset();
    FLog.reset();
    RadioOptions().ResetAll();
}

TRadioConfig& MainWindowTest::Config() {
    if (!FConfig) {
        // the arguments given (none), not the test program's
        const TAppEnvironment env{
            QStringList(), TSysFoldersSource{FProgram, FMountInfo, FRoot + QStringLiteral("sys")},
            QString(), QString(), std::nullopt};
        // Initialize runs once, right after construction. Later calls return the same object.
        FConfig = std::make_unique<TRadioConfig>(env);
        FConfig->Initialize();
    }
    return *FConfig;
}

void MainWindowTest::WriteMasterConfig(const QByteArray& text) {
    // The switch file "master.config" sits in the program's folder, beside FProgram.
    testsupport::WriteAll(FExeDir + QStringLiteral("master.config"), text);
}

// Works on a copy, so the caller's rows stay unchanged. A row without a first source number gets
// UID*10+1: UID 5 gives 51. This calls Config(), which creates the configuration if it does not
// exist yet.
void MainWindowTest::MakeCatalogue(const std::vector<StationRow>& stations) {
    std::vector<StationRow> rows = stations;
    for (StationRow& row : rows)
        if (row.FirstSourceUID == 0)
            row.FirstSourceUID = row.UID * 10 + 1;
    testsupport::BuildCatalogue(Config().DatabaseFilename(), rows);
}

TMainFormDialogs MainWindowTest::Dialogs() {
    // The lambdas are stored in the window and capture only this pointer. FScript is a member, and
    // the window is destroyed in TearDown while the fixture still exists.
    DialogScript* script = &FScript;
    TMainFormDialogs dialogs;
    dialogs.FirstRunChoice = [script](QWidget*) { return script->FirstRun; };
    // Records the call and generates a catalogue at the path the window asks for.
    dialogs.CreateDatabase = [script](QWidget*, const QString&, const QString& db, bool) {
        script->CreateDatabaseCalled = true;
        testsupport::GenerateCatalogue(db);
    };
    // Records each proposed address, hands back the scripted answer, and returns the scripted OK
    // flag.
    dialogs.PromptStreamUrl = [script](QWidget*, const QString& proposal, QString& answer) {
        script->PromptProposals << proposal;
        answer = script->PromptAnswer;
        return script->PromptAnswersOk;
    };
    dialogs.ShowAbout = [script](QWidget*) { ++script->AboutShown; };
    // Stored as "title|text", so one string comparison checks both.
    dialogs.ErrorBox = [script](QWidget*, const QString& title, const QString& text) {
        script->ErrorBoxes << title + QLatin1Char('|') + text;
    };
    return dialogs;
}

TRadioMainForm& MainWindowTest::Form() {
    // Built on first use with this test's configuration and scripted dialogs. Constructing it runs
    // the start-up stages.
    if (!FForm)
        FForm = std::make_unique<TRadioMainForm>(Config(), Dialogs());
    return *FForm;
}

QString MainWindowTest::NotifyText() {
    // Looks the label up by its object name. When it is missing, a marker text is returned so a
    // failed expectation shows why.
    auto* label = Form().findChild<QLabel*>(QStringLiteral("lbNotify"));
    return label ? label->text() : QStringLiteral("<no lbNotify>");
}

std::unique_ptr<TRadioDB> MainWindowTest::OpenCatalogue() const {
    auto db = std::make_unique<TRadioDB>();
    // FConfig is used as it stands, so Config() must already have run, directly or through
    // MakeCatalogue or Form().
    db->DBOpen(FConfig->DatabaseFilename(), true);
    return db;
}

bool MainWindowTest::WaitForState(TRadioPlayerState state, int ms) {
    // Form() creates the window if needed. The state is polled until it matches or the limit runs
    // out.
    return testsupport::WaitUntil([&] { return Form().Front().Player().State() == state; }, ms);
}

bool MainWindowTest::PlayAndWait(Cardinal uid) {
    Form().Front().PlayStationByUID(uid, true);
    return testsupport::WaitUntil(
        [&] {
            // The session is checked for null before it is read, and the UID check keeps a
            // still-playing earlier station from satisfying the wait. The limit is 15 s.
            TRadioSession* session = Form().Front().Player().CurrentSession();
            return Form().Front().Player().State() == rpsPlaying && session &&
                   session->Station().UID() == uid;
        },
        15000);
}

} // namespace mainwindowtest
