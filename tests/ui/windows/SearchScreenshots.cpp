// Pictures of the search window and the star rating control for looking at by eye, written by
// scripts/screenshots-search. Skipped unless QUORVANEL_SCREENSHOT_DIR names the folder for them.

#include "CatalogueBuilder.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsStarRatingControl.h"
#include "clsXMLExchange.h"
#include "frmDirectoryUpdate.h"
#include "frmSearch.h"
#include "frmSearchDirectory.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads QT_SCALE_FACTOR, defaulting to "1", into a file-name suffix; with 2 it gives "@2x", so
// pictures taken at different scales do not overwrite one another.
QString ScaleSuffix() {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    return QStringLiteral("@%1x").arg(scale);
}

// Waits 50 ms for pending painting, then grabs the widget into a PNG under the given folder; a
// failed save fails the test and names the file.
void Save(QWidget* widget, const QString& folder, const QString& name) {
    QTest::qWait(50);
    const QString file = QDir(folder).filePath(name + ScaleSuffix() + QStringLiteral(".png"));
    ASSERT_TRUE(widget->grab().save(file)) << file.toStdString();
}

TEST(SearchScreenshots, SearchWindowAndStarRating) {
    const QString folder = qEnvironmentVariable("QUORVANEL_SCREENSHOT_DIR");
    // Without the folder the test is skipped, so normal runs write nothing.
    if (folder.isEmpty())
        GTEST_SKIP() << "QUORVANEL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    // Options are reset before the pictures so they do not depend on saved settings, and again at
    // the end.
    RadioOptions().ResetAll();

    testsupport::TempDir dir;
    const QString dbFile = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    // A fresh catalogue is generated and then filled from the station list in the source tree, so
    // the searches below have real results.
    testsupport::GenerateCatalogue(dbFile);
    TXmlDistributionDBImport importer;
    importer.XMLFilename = QStringLiteral(QUORVANEL_SOURCE_DIR "/distrib/QuorvanelRadio.xml");
    importer.SqliteFilename = dbFile;
    importer.Execute();
    TRadioDB rdb;
    rdb.DBOpen(dbFile, true);

    QWidget owner;
    auto* window = new TRadioSearchForm(&owner, &rdb.Reader());
    window->ShowSearchWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    window->SetPattern(QStringLiteral("radio"));
    window->RunSearch();
    Save(window, folder, QStringLiteral("search-basic"));

    window->SetOptSearchMode(smAdvanced);
    window->SetPattern(QStringLiteral("genre:jazz OR country:france"));
    window->RunSearch();
    Save(window, folder, QStringLiteral("search-advanced"));

    // An incomplete expression, to picture the error message.
    window->SetPattern(QStringLiteral("genre:jazz AND"));
    window->RunSearch();
    Save(window, folder, QStringLiteral("search-error"));

    // A narrow window: long texts wrap and end in an ellipsis.
    window->SetOptSearchMode(smBasic);
    window->SetPattern(QStringLiteral("public radio"));
    window->RunSearch();
    // The window is narrowed after the search, so the picture shows the existing results wrapped
    // and cut.
    window->resize(640, 420);
    Save(window, folder, QStringLiteral("search-narrow"));

    // The directory as the source: its filters and buttons (nothing is sent here).
    window->resize(837, 486);
    // Activating the directory part shows its filters and buttons, and no search is run.
    window->DirectoryPart()->SetActive(true);
    Save(window, folder, QStringLiteral("search-directory"));
    // The first window is deleted before the update dialog is pictured.
    delete window;

    {
        // The update dialog lives only in this block, so it is destroyed before the palette
        // changes.
        TDirectoryUpdateForm update(rdb, &owner);
        update.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&update));
        Save(&update, folder, QStringLiteral("directory-update"));
    }

    // The same on a dark desktop.
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(38, 110, 180));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    // The dark palette is set application-wide before a new window is created, so the window is
    // built with it.
    QApplication::setPalette(dark);
    window = new TRadioSearchForm(&owner, &rdb.Reader());
    window->ShowSearchWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->SetOptSearchMode(smAdvanced);
    window->SetPattern(QStringLiteral("genre:jazz OR country:france"));
    window->RunSearch();
    window->SearchList().GiveFocus();
    Save(window, folder, QStringLiteral("search-dark"));
    delete window;
    // The light palette is restored before the star rating picture.
    QApplication::setPalette(light);

    TStarRatingControl stars;
    stars.resize(120, 24);
    stars.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stars));
    Save(&stars, folder, QStringLiteral("star-rating"));
    RadioOptions().ResetAll();
}

} // namespace
