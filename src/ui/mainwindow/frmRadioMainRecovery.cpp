// The main window's way out of a damaged catalogue at start-up: the stage report stays as it
// is, then the user chooses to rebuild the catalogue (carrying over what can still be read),
// to start with an empty one, or to quit.
// Threading: main thread only.

#include "clsCatalogueRecovery.h"
#include "clsConfig.h"
#include "clsRadioDB.h"
#include "clsStationMenuLoader.h"
#include "frmRadioMain.h"
#include "gfLogEx.h"

#include <QApplication>
#include <QCursor>

bool TRadioMainForm::OfferCatalogueRecovery(const std::exception& e) {
    const QString dbFile = FConfig.DatabaseFilename();
    // A catalogue opened for reading only is never replaced.
    if (FConfig.ReadOnlyDBAccess() || !FDialogs.DamagedCatalogueChoice ||
        !TCatalogueRecovery::IsDamageOf(e, dbFile))
        return false;
    // Let go of the damaged file: the menus read through the catalogue's reader.
    FFavoritesMenuLoader.reset();
    FHistoryMenuLoader.reset();
    FRadioDB->DBClose();

    const TDamagedCatalogueAnswer answer =
        FDialogs.DamagedCatalogueChoice(this, dbFile, ExceptionShownMessage(e));
    if (answer == TDamagedCatalogueAnswer::Quit) {
        Log(QStringLiteral("The damaged catalogue was left as it is; the program ends"), lvNotice);
        FAbortInitialization = true;
        return false;
    }

    const QString xmlFile = FConfig.DistributionXMLFilename();
    TCatalogueRecovery recovery(dbFile, xmlFile);
    // Reading the damaged file and writing what it held take a moment under the wait cursor;
    // the first run's progress window builds the new catalogue in between.
    if (FDialogs.CreateDatabase)
        recovery.BuildCatalogue = [this, xmlFile](const QString& db, bool importBuiltIn) {
            QApplication::restoreOverrideCursor();
            FDialogs.CreateDatabase(this, xmlFile, db, importBuiltIn);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        recovery.Rebuild(answer == TDamagedCatalogueAnswer::Rebuild);
    } catch (const std::exception& failure) {
        QApplication::restoreOverrideCursor();
        HandleException(failure);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}
