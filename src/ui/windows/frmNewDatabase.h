#pragma once
// The first-run window: builds a new, empty catalogue and fills it from the shipped station
// list, with progress, and cannot be closed while it works. The work runs on the window's own
// thread; the progress reports let the window repaint in between.
// Threading: main thread.

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// Receives an error that stopped the work (the program's error handler).
using TExceptionEvent = std::function<void(const std::exception& error)>;

class TNewDatabaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewDatabaseForm(QWidget* parent = nullptr);
    ~TNewDatabaseForm() override;

    // Start working as soon as the window is first shown (default true).
    bool AutoStart = true;
    // After creating the catalogue, import the shipped station list (default true).
    bool ImportBuiltInStations = true;
    QString SQLiteFilename;
    QString XMLFilename;
    // Close the window by itself when the work has ended, with or without an error (scripted
    // runs; an error still reaches OnException).
    bool CloseWhenDone = false;
    // Where an error that stopped the work goes besides the status line; none: the log.
    TExceptionEvent OnException;

    bool IsWorking() const { return FIsWorking; }
    // The status line and the progress bar, as shown.
    QString StatusText() const;
    int ProgressValue() const;
    int ProgressMaximum() const;
    // Stations the last import wrote.
    int ImportedStationsCount() const { return FImportedStationsCount; }
    // Whether the last run ended with an error.
    bool Failed() const { return FFailed; }

    // Generates the catalogue and, when asked, imports the station list. Errors are shown in
    // the status line and handed to OnException; they do not leave this function.
    void CreateDatabase();

    // Process-wide: every window made from now on closes by itself when its work has ended
    // (tests, scripted runs).
    static void SetCloseWhenDoneForAll(bool value);

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetStatus(const QString& text);
    void ReportProgress(int current, int max);
    void ApplyPalette();

    QWidget* FHeader = nullptr;
    QLabel* FHeaderLabel = nullptr;
    QLabel* FCurTask = nullptr;
    QProgressBar* FProgress = nullptr;
    QPushButton* FClose = nullptr;
    bool FIsWorking = false;
    bool FStarted = false;
    bool FFailed = false;
    int FImportedStationsCount = 0;
    qint64 FLastRepaint = 0;
};

// The whole first run: the choice, then (unless cancelled) the window, run modally. Returns
// false when the user cancelled (nothing was written); true when the window ran, whether or
// not the work succeeded (the caller checks that the catalogue now exists).
bool RunFirstRun(QWidget* parent, const QString& xmlFilename, const QString& sqliteFilename,
                 const TExceptionEvent& onException = {});
