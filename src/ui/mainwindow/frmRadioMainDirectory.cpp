// The main window's command for updating the catalogue from the station directory.

#include "frmDirectoryUpdate.h"
#include "frmRadioMain.h"

#include "clsRadioDB.h"

#include <QAction>

// The action is parented to the window and freed with it; its object name lets it be found by that
// name.
QAction* TRadioMainForm::CreateDirectoryUpdateAction() {
    auto* action = new QAction(tr("Update Stations from Directory..."), this);
    action->setObjectName(QStringLiteral("aUpdateFromDirectory"));
    connect(action, &QAction::triggered, this, [this] { UpdateFromDirectory(); });
    return action;
}

void TRadioMainForm::UpdateFromDirectory() {
    // Without an open catalogue the command does nothing.
    if (!FRadioDB->IsOpen())
        return;
    TDirectoryUpdateForm form(*FRadioDB, this);
    // Changes made in the window reach the front through FavoritesEdited.
    form.OnCatalogueChanged = [this] { FFront->FavoritesEdited(); };
    form.exec();
}
