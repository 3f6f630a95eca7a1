#pragma once
// "Update Stations from Directory...": the window that runs a catalogue update from the station
// directory, shows its progress and lets the user cancel it.
// Threading: main thread only.

#include "clsDirectoryUpdater.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TRadioDB;

class TDirectoryUpdateForm : public QDialog {
    Q_OBJECT
public:
    TDirectoryUpdateForm(TRadioDB& db, QWidget* parent = nullptr,
                         const TDirectorySettings* settings = nullptr);
    ~TDirectoryUpdateForm() override;

    void StartUpdate();
    TDirectoryUpdater& Updater() const { return *FUpdater; }

    QCheckBox* AddNewBox() const { return cbAddNew; }
    QPushButton* StartButton() const { return btnStart; }
    QPushButton* CancelButton() const { return btnCancel; }
    QLabel* StatusLabel() const { return lbStatus; }

    // Called after an update that changed the catalogue.
    std::function<void()> OnCatalogueChanged;

protected:
    void reject() override;

private:
    void Progress(int received, const TDirectoryBatchResult& total);
    void Finished(bool ok, const QString& message);

    std::unique_ptr<TDirectoryUpdater> FUpdater;
    QCheckBox* cbAddNew = nullptr;
    QLabel* lbStatus = nullptr;
    QProgressBar* pbProgress = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnCancel = nullptr;
};
