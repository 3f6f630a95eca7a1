#pragma once
// The small dialog of "Export Favorites..." and "Import Stations...": a playlist file (typed or
// chosen with Browse...) and one choice (all sources of each station, resp. marking the
// imported stations as favourites).
// Threading: main thread.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TPlaylistExchangeDialog : public QDialog {
    Q_OBJECT
public:
    enum class TKind { Export, Import };
    TPlaylistExchangeDialog(TKind kind, QWidget* parent);

    QString Filename() const;
    void SetFilename(const QString& filename);
    bool Choice() const;
    void SetChoice(bool value);

    QLineEdit* FileEdit() const { return edFile; }
    QCheckBox* ChoiceBox() const { return cbChoice; }
    QPushButton* OkButton() const { return btOk; }

private:
    void Browse();
    void UpdateOk();

    TKind FKind;
    QLineEdit* edFile = nullptr;
    QCheckBox* cbChoice = nullptr;
    QPushButton* btOk = nullptr;
};
