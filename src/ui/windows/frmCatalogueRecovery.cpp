/*
 * Builds the modal question about a damaged catalogue file and turns the chosen command link into
 * a TDamagedCatalogueAnswer. Create sets up a TTaskDialog, Ask runs it, and AnswerOf maps its
 * result id.
 */
#include "frmCatalogueRecovery.h"

#include "uiTaskDialog.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

std::unique_ptr<TTaskDialog>
TCatalogueRecoveryDialog::Create(QWidget* parent, const QString& dbFilename, const QString& error) {
    auto dialog = std::make_unique<TTaskDialog>(parent);
    dialog->setObjectName(QStringLiteral("dlgDamagedCatalogue"));
    dialog->setWindowTitle(tr("Quorvanel Radio :: damaged station catalogue"));
    dialog->SetHeader(tr("The station catalogue is damaged and cannot be used. This can happen "
                         "after a crash, a power loss or a failing disk."),
                      QColor(176, 58, 46), QColor(120, 30, 24), QColor(255, 255, 255));
    dialog->SetInstruction(tr("How do you want to go on?"),
                           QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    dialog->SetContent(tr("The damaged file is kept beside the new catalogue, renamed with "
                          "\".damaged\" and the date; it is never deleted."));
    // The file name and the error are HTML-escaped because the expanded text is markup with a <br>
    // between them.
    dialog->SetExpandedText(tr("Catalogue file: %1<br>Error: %2")
                                .arg(dbFilename.toHtmlEscaped(), error.toHtmlEscaped()));
    dialog->AddCommandLink(idRebuild,
                           tr("Rebuild the catalogue from the built-in station list "
                              "(recommended)"),
                           tr("Carries over what can still be read: favourites, ratings, notes, "
                              "play history, songs heard and the stations you added or "
                              "edited."));
    dialog->AddCommandLink(idEmpty, tr("Start with an empty catalogue"),
                           tr("Nothing is carried over."));
    dialog->AddCommandLink(idQuit, tr("Quit"),
                           tr("The catalogue stays as it is; nothing is changed."));
    dialog->SetDefaultResult(idRebuild);
    dialog->SetStayOnTop(true);
    return dialog;
}

// Only idRebuild and idEmpty are told apart; idQuit and any other result id give Quit.
TDamagedCatalogueAnswer TCatalogueRecoveryDialog::AnswerOf(int resultId) {
    switch (resultId) {
    case idRebuild:
        return TDamagedCatalogueAnswer::Rebuild;
    case idEmpty:
        return TDamagedCatalogueAnswer::Empty;
    default:
        return TDamagedCatalogueAnswer::Quit;
    }
}

TDamagedCatalogueAnswer TCatalogueRecoveryDialog::Ask(QWidget* parent, const QString& dbFilename,
                                                      const QString& error) {
    const auto dialog = Create(parent, dbFilename, error);
    // The dialog is freed when Ask returns.
    return AnswerOf(dialog->Execute());
}
