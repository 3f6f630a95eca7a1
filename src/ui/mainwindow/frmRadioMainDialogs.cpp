// What the main window takes from the data module and the other windows: the dialogs it opens,
// the artwork, the form-state store and the activity log window.

#include "dmMaster.h"
#include "frmNewDatabase.h"
#include "frmRadioMain.h"
#include "frmRadioMainServices.h"
#include "frmVisualLog.h"
#include "uiApplication.h"

#include <QMessageBox>

// Builds the callback set that the main window calls for its dialogs. Each entry forwards to the
// shared data module or opens a window of its own, so the window itself depends only on the
// callback types.
TMainFormDialogs DefaultMainFormDialogs() {
    TMainFormDialogs dialogs;
    dialogs.FirstRunChoice = [](QWidget* parent) {
        // The module's three-way choice is mapped onto the window's own answer type. Any value
        // other than the two station choices, frcCancel included, becomes Cancel.
        switch (TMasterDataModule::Instance().ShowFirstRunChoice(parent)) {
        case TMasterDataModule::frcBuiltInStations:
            return TFirstRunAnswer::BuiltInStations;
        case TMasterDataModule::frcEmptyDatabase:
            return TFirstRunAnswer::EmptyDatabase;
        default:
            return TFirstRunAnswer::Cancel;
        }
    };
    dialogs.CreateDatabase = [](QWidget* parent, const QString& xmlFilename,
                                const QString& dbFilename, bool importBuiltInStations) {
        // The window is made on the stack and exec blocks until it closes, so the database exists
        // or has failed by the time the call returns. AutoStart is set before exec so the window
        // can begin at once with the filenames given.
        TNewDatabaseForm form(parent);
        form.AutoStart = true;
        form.XMLFilename = xmlFilename;
        form.SQLiteFilename = dbFilename;
        form.ImportBuiltInStations = importBuiltInStations;
        // Exceptions raised while the database is built are passed to the application's handler
        // instead of leaving through exec.
        form.OnException = [](const std::exception& e) { HandleApplicationException(e); };
        form.exec();
    };
    dialogs.PromptStreamUrl = [](QWidget* parent, const QString& proposal, QString& answer) {
        return TMasterDataModule::Instance().PromptStreamUrl(parent, proposal, answer);
    };
    dialogs.ShowAbout = [](QWidget* parent) { TMasterDataModule::Instance().ShowAbout(parent); };
    dialogs.ErrorBox = [](QWidget* parent, const QString& title, const QString& text) {
        // A modal critical box with only an OK button; nothing is returned, so the caller only
        // waits for it.
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    };
    dialogs.DamagedCatalogueChoice = [](QWidget* parent, const QString& dbFilename,
                                        const QString& error) {
        return TCatalogueRecoveryDialog::Ask(parent, dbFilename, error);
    };
    return dialogs;
}

namespace mainform {

QIcon ApplicationIcon() {
    return TMasterDataModule::Instance().AppIcon(0);
}

QIcon StatusBarGlyph(int index) {
    return TMasterDataModule::Instance().StatusBarImage(index);
}

// The module's store is shared, so the filename is set on every call before restoring. readOnly is
// inverted into the writable flag, which turns SaveFormState into a no-op for this file.
void RestoreFormState(QWidget* window, const QString& section, const QString& filename,
                      bool readOnly) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    dm.SetFormStateFilename(filename, !readOnly);
    dm.RestoreFormState(window, section);
}

void SaveFormState(QWidget* window, const QString& section) {
    TMasterDataModule::Instance().SaveFormState(window, section);
}

// Creates the window parented to `owner` but does not show it. `receiver` may be null; then the
// window is only made and captioned.
QWidget* CreateLogWindow(QWidget* owner, const QString& caption, TVisualLogReceiver* receiver,
                         std::function<void()> onDestroyed) {
    auto* form = new TVisualLogForm(owner);
    form->setWindowTitle(caption);
    // On teardown the receiver is disconnected first and `onDestroyed` runs after, so the callback
    // no longer finds log output aimed at the closing window.
    form->OnDestroyEvent = [receiver, onDestroyed = std::move(onDestroyed)] {
        if (receiver)
            receiver->Disconnect();
        if (onDestroyed)
            onDestroyed();
    };
    if (receiver) {
        // The receiver is enabled only after it is connected, so output is never enabled without a
        // window to reach.
        receiver->Connect(form);
        receiver->SetEnabled(true);
    }
    return form;
}

} // namespace mainform
