/*
 * Runs a TDirectoryUpdater from a dialog. Update stores the add-new choice and starts the run, and
 * each OnProgress report rewrites the status text. OnFinished restores the idle controls, records
 * the server and, on success only, the update time. While a run is going, Cancel and Esc only
 * cancel it, so the window stays to show the outcome; afterwards the same button, now reading
 * Close, closes the window. OnCatalogueChanged is raised when the run linked, updated or added any
 * station.
 */
#include "frmDirectoryUpdate.h"

#include "clsOptions.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Without `settings` the updater uses TDirectorySettings::FromOptions(). The window owns the
// updater.
TDirectoryUpdateForm::TDirectoryUpdateForm(TRadioDB& db, QWidget* parent,
                                           const TDirectorySettings* settings)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DirectoryUpdateForm"));
    setWindowTitle(tr("Update Stations from Directory"));
    FUpdater = std::make_unique<TDirectoryUpdater>(
        db, settings ? *settings : TDirectorySettings::FromOptions());

    auto* root = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Stations of the catalogue are compared with the community station directory on the "
           "internet: stations found there by their address get its current names, tags, web "
           "sites and addresses. Stations you added or edited, your favourites, ratings and "
           "history are not changed."),
        this);
    intro->setWordWrap(true);
    root->addWidget(intro);
    cbAddNew =
        new QCheckBox(tr("&Add the directory's stations that the catalogue does not have"), this);
    cbAddNew->setObjectName(QStringLiteral("cbAddNew"));
    cbAddNew->setChecked(RadioOptions().Extras()->DirectoryAddNew());
    root->addWidget(cbAddNew);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setAccessibleName(tr("Progress"));
    // Range 0..1 at value 0 shows an empty bar while idle. StartUpdate switches to the busy range
    // and Finished switches back, showing a full bar on success.
    pbProgress->setRange(0, 1);
    pbProgress->setValue(0);
    pbProgress->setTextVisible(false);
    root->addWidget(pbProgress);
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setWordWrap(true);
    lbStatus->setTextFormat(Qt::PlainText);
    const QString last = RadioOptions().Extras()->DirectoryLastUpdate();
    lbStatus->setText(last.isEmpty() ? tr("The catalogue was never updated from the directory.")
                                     : tr("Last update: %1").arg(last));
    root->addWidget(lbStatus);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnStart = new QPushButton(tr("&Update"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);
    root->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, &TDirectoryUpdateForm::StartUpdate);
    connect(btnCancel, &QPushButton::clicked, this, &TDirectoryUpdateForm::reject);

    FUpdater->OnProgress = [this](int received, const TDirectoryBatchResult& total) {
        Progress(received, total);
    };
    FUpdater->OnFinished = [this](bool ok, const QString& message) { Finished(ok, message); };
    resize(460, sizeHint().height());
}

// OnFinished is cleared before Cancel so that no finish report reaches this window's widgets while
// it is being destroyed.
TDirectoryUpdateForm::~TDirectoryUpdateForm() {
    FUpdater->OnFinished = nullptr;
    FUpdater->Cancel();
}

void TDirectoryUpdateForm::StartUpdate() {
    // The choice is stored before the run starts, so it is kept even if the run fails.
    RadioOptions().Extras()->SetDirectoryAddNew(cbAddNew->isChecked());
    cbAddNew->setEnabled(false);
    btnStart->setEnabled(false);
    pbProgress->setRange(0, 0); // busy: the size of the directory is not known beforehand
    lbStatus->setText(tr("Asking the station directory..."));
    FUpdater->Start(cbAddNew->isChecked());
}

namespace {

QString Number(int value) {
    return QLocale().toString(value);
}

} // namespace

void TDirectoryUpdateForm::Progress(int received, const TDirectoryBatchResult& total) {
    lbStatus->setText(tr("%1 stations of the directory read; %2 linked, %3 updated, %4 added")
                          .arg(Number(received), Number(total.Linked), Number(total.Updated),
                               Number(total.Added)));
}

void TDirectoryUpdateForm::Finished(bool ok, const QString& message) {
    pbProgress->setRange(0, 1);
    pbProgress->setValue(ok ? 1 : 0);
    btnStart->setEnabled(true);
    cbAddNew->setEnabled(true);
    btnCancel->setText(tr("Close"));
    // Totals come from the updater. A cancelled or failed run may still have changed stations, so
    // OnCatalogueChanged below does not depend on ok.
    const TDirectoryBatchResult& t = FUpdater->Total();
    if (!FUpdater->Server().isEmpty())
        RadioOptions().Extras()->SetDirectoryLastServer(FUpdater->Server());
    // A run that is not ok with an empty message was cancelled; one with a message failed.
    if (ok) {
        RadioOptions().Extras()->SetDirectoryLastUpdate(
            QDateTime::currentDateTime().toString(Qt::ISODate));
        lbStatus->setText(tr("Done: %1 stations linked, %2 updated, %3 added.")
                              .arg(Number(t.Linked), Number(t.Updated), Number(t.Added)));
    } else if (message.isEmpty())
        lbStatus->setText(tr("Cancelled. The pages read so far are kept: %1 stations updated.")
                              .arg(Number(t.Updated)));
    else
        lbStatus->setText(tr("The update failed: %1").arg(message));
    if ((t.Updated > 0 || t.Added > 0 || t.Linked > 0) && OnCatalogueChanged)
        OnCatalogueChanged();
}

// Esc also arrives here through QDialog::reject.
void TDirectoryUpdateForm::reject() {
    if (FUpdater->Running()) {
        FUpdater->Cancel();
        return; // the window stays to show what happened
    }
    QDialog::reject();
}
