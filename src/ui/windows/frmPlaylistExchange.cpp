/*
 * Builds one dialog for both directions, chosen by TKind: exporting the favourites to a playlist
 * file, or importing stations from one. The file name in edFile drives the dialog. Each edit
 * re-runs UpdateOk, which enables OK only for a name whose extension PlaylistFileKind recognises;
 * for export, CanWritePlaylistKind must also accept it. Browse fills edFile from the platform file
 * dialogs. Callers read Filename and Choice after the dialog returns.
 */
#include "frmPlaylistExchange.h"

#include "clsPlaylistWriter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPlaylistExchangeDialog::TPlaylistExchangeDialog(TKind kind, QWidget* parent)
    : QDialog(parent), FKind(kind) {
    const bool exporting = kind == TKind::Export;
    setObjectName(exporting ? QStringLiteral("ExportFavoritesDialog")
                            : QStringLiteral("ImportStationsDialog"));
    setWindowTitle(exporting ? tr("Export Favorites") : tr("Import Stations"));
    auto* root = new QVBoxLayout(this);
    auto* intro = new QLabel(
        exporting ? tr("The favourite stations, in the order of the Favorites menu, as a playlist "
                       "file. The file name's extension chooses the format: .m3u, .pls or .xspf.")
                  : tr("The entries of a playlist file (M3U, PLS, XSPF, ASX, WAX or WSX) become "
                       "stations; addresses the catalogue knows keep their station."),
        this);
    intro->setWordWrap(true);
    root->addWidget(intro);

    auto* grid = new QGridLayout;
    auto* lbFile = new QLabel(tr("&File:"), this);
    edFile = new QLineEdit(this);
    edFile->setObjectName(QStringLiteral("edFile"));
    edFile->setMinimumWidth(320);
    lbFile->setBuddy(edFile);
    auto* btBrowse = new QPushButton(tr("&Browse..."), this);
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    grid->addWidget(lbFile, 0, 0);
    grid->addWidget(edFile, 0, 1);
    grid->addWidget(btBrowse, 0, 2);
    root->addLayout(grid);

    cbChoice = new QCheckBox(exporting ? tr("&All sources of each station (else its best one)")
                                       : tr("&Mark the stations as favorites"),
                             this);
    cbChoice->setObjectName(QStringLiteral("cbChoice"));
    // The box starts checked only for import.
    cbChoice->setChecked(!exporting);
    root->addWidget(cbChoice);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btOk = buttons->button(QDialogButtonBox::Ok);
    btOk->setText(exporting ? tr("&Export") : tr("&Import"));
    root->addWidget(buttons);

    connect(btBrowse, &QPushButton::clicked, this, &TPlaylistExchangeDialog::Browse);
    connect(edFile, &QLineEdit::textChanged, this, &TPlaylistExchangeDialog::UpdateOk);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Export starts with favorites.m3u in the home folder. This goes through textChanged, so
    // UpdateOk already runs here.
    if (exporting)
        SetFilename(QDir::home().filePath(QStringLiteral("favorites.m3u")));
    // Needed for import: the name stays empty, no textChanged fires, and OK must start disabled.
    UpdateOk();
}

QString TPlaylistExchangeDialog::Filename() const {
    // Trimmed, so surrounding spaces do not hide the extension from PlaylistFileKind.
    return edFile->text().trimmed();
}

void TPlaylistExchangeDialog::SetFilename(const QString& filename) {
    edFile->setText(filename);
}

bool TPlaylistExchangeDialog::Choice() const {
    return cbChoice->isChecked();
}

void TPlaylistExchangeDialog::SetChoice(bool value) {
    cbChoice->setChecked(value);
}

void TPlaylistExchangeDialog::UpdateOk() {
    const TPlaylistFileKind kind = PlaylistFileKind(Filename());
    // Export needs a kind that can be written; import accepts any kind that is recognised.
    btOk->setEnabled(FKind == TKind::Export ? CanWritePlaylistKind(kind)
                                            : kind != TPlaylistFileKind::Unknown);
}

void TPlaylistExchangeDialog::Browse() {
    QString name;
    if (FKind == TKind::Export) {
        QString filter;
        name = QFileDialog::getSaveFileName(
            this, windowTitle(), Filename(),
            tr("M3U playlists (*.m3u *.m3u8);;PLS playlists (*.pls);;XSPF playlists (*.xspf)"),
            &filter);
        // A chosen name with no known extension gets the extension of the selected filter. For
        // example, "mylist" with the PLS filter becomes "mylist.pls"; any other case falls back to
        // .m3u.
        if (!name.isEmpty() && PlaylistFileKind(name) == TPlaylistFileKind::Unknown)
            name += filter.contains(QStringLiteral("*.pls"))    ? QStringLiteral(".pls")
                    : filter.contains(QStringLiteral("*.xspf")) ? QStringLiteral(".xspf")
                                                                : QStringLiteral(".m3u");
    } else {
        name = QFileDialog::getOpenFileName(
            this, windowTitle(), QFileInfo(Filename()).path(),
            tr("Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;All files (*)"));
    }
    // A cancelled file dialog returns an empty name, which leaves the current name unchanged.
    if (!name.isEmpty())
        SetFilename(name);
}
