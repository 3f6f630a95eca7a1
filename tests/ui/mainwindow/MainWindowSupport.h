#pragma once
// The main window in tests: a configuration in a temporary home (per-user layout, or portable
// with a switch file), a generated catalogue with stations, dialogs answered by the test, the
// no-sound output, and the log lines of the run.

#include "CatalogueBuilder.h"
#include "EnvironmentScope.h"
#include "FileUtil.h"
#include "LogCapture.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsConfig.h"
#include "clsRadioDB.h"
#include "frmRadioMain.h"
#include "gfLogEx.h"

#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mainwindowtest {

using testsupport::LogCapture;

// What the window's dialogs were asked and how the test answers them.
struct DialogScript {
    TFirstRunAnswer FirstRun = TFirstRunAnswer::Cancel;
    bool CreateDatabaseCalled = false;
    bool PromptAnswersOk = true;
    QString PromptAnswer;
    QStringList PromptProposals;
    int AboutShown = 0;
    QStringList ErrorBoxes; // "title|text"
};

// A station of the catalogue; its sources are numbered 10 * UID + 1, + 2, ... unless the row
// numbers them.
using StationRow = testsupport::TStationRow;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The configuration of this test (created on first use, initialised).
    TRadioConfig& Config();
    // Writes the switch file beside the program (before Config() is first used).
    void WriteMasterConfig(const QByteArray& text);
    // A catalogue file at the configuration's place holding the stations.
    void MakeCatalogue(const std::vector<StationRow>& stations);
    // The main window, created with the start-up run.
    TRadioMainForm& Form();
    TMainFormDialogs Dialogs();
    // The readout's notification line.
    QString NotifyText();
    // Waits until the player is in `state`.
    bool WaitForState(TRadioPlayerState state, int ms = 15000);
    // Plays the stored station and waits until it plays.
    bool PlayAndWait(Cardinal uid);
    // A second connection to the catalogue for looking at what the window stored.
    std::unique_ptr<TRadioDB> OpenCatalogue() const;

    testsupport::TempDir FDir;
    QString FRoot = FDir.Path();
    testsupport::EnvironmentScope FEnv;
    QString FExeDir = FRoot + QStringLiteral("opt/quorvanel/");
    QString FProgram = FExeDir + QStringLiteral("quorvanel-radio");
    QString FMountInfo = FRoot + QStringLiteral("mountinfo");
    DialogScript FScript;
    std::unique_ptr<LogCapture> FLog;
    std::unique_ptr<TRadioConfig> FConfig;
    std::unique_ptr<TRadioMainForm> FForm;
};

} // namespace mainwindowtest
