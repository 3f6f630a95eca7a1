#pragma once
// The program's shared data module: its pictures (application and tray icon, status-bar
// glyphs), the store where windows keep their position and size, and the three task dialogs
// (first-run choice, stream address prompt, About box). One instance per process, made the
// first time anything asks for it and freed with the application object.
// Threading: main thread.

#include "uiTaskDialog.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;
class TAppConfig;

class TMasterDataModule : public QObject {
    Q_OBJECT
public:
    // The process-wide instance; needs the application object.
    static TMasterDataModule& Instance();

    // ---- Pictures ----
    // The application icons; index 0 is the window and tray icon.
    QIcon AppIcon(int index = 0) const;
    int AppIconCount() const { return 1; }
    // Status-bar glyphs: index 0 not a favourite (hollow star), 1 a favourite (filled star).
    QIcon StatusBarImage(int index) const;
    int StatusBarImageCount() const { return 2; }

    // ---- Window positions ----
    // The INI file windows keep their position in; `writable` false keeps it read-only (the
    // positions are still restored, never saved).
    void SetFormStateFilename(const QString& filename, bool writable = true);
    // The configuration's form-state file; read-only under ForceNoConfigWrite.
    void UseConfiguration(const TAppConfig& config);
    QString FormStateFilename() const { return FFormStateFilename; }
    bool FormStateWritable() const { return FFormStateWritable; }
    // Moves (and, for a resizable window, sizes) the window as saved under `section`, kept on
    // a screen. Returns whether there was a saved state. An unreadable file is logged and
    // ignored.
    bool RestoreFormState(QWidget* window, const QString& section) const;
    // Saves the window's position and size under `section`; nothing without a file or when
    // the store is read-only. A failure to write is logged, never raised.
    void SaveFormState(const QWidget* window, const QString& section) const;

    // ---- Dialogs ----
    enum TFirstRunChoice { frcCancel = 0, frcBuiltInStations = 1, frcEmptyDatabase = 2 };
    // Result ids of the first-run choice's command links.
    static constexpr int idBuiltInStations = 100;
    static constexpr int idEmptyDatabase = 101;

    // The first-run choice: which catalogue to start with, or cancel.
    TFirstRunChoice ShowFirstRunChoice(QWidget* parent);
    // The same as a yes/no answer: whether to go on, and if so whether to import the shipped
    // stations.
    bool RunNewDatabaseChoice(QWidget* parent, bool& importBuiltInStations);
    // Asks for a stream address, pre-filled with `proposal`. True with the trimmed, non-empty
    // text in `address` when the user answered OK.
    bool PromptStreamUrl(QWidget* parent, const QString& proposal, QString& address);
    void ShowAbout(QWidget* parent);

    // The dialogs themselves, built but not shown.
    std::unique_ptr<TTaskDialog> CreateFirstRunDialog(QWidget* parent) const;
    std::unique_ptr<TTaskDialog> CreateStreamUrlDialog(QWidget* parent,
                                                       const QString& proposal) const;
    std::unique_ptr<TTaskDialog> CreateAboutDialog(QWidget* parent) const;

    // The About box's texts, filled when the module is made.
    QString AboutInstruction() const { return FAboutInstruction; }
    QStringList AboutExpandedLines() const { return FAboutExpandedLines; }
    static QUrl ProgramPageUrl();

    // Opens an http or https address in the desktop's browser; any other address is refused.
    // Returns whether it was handed on.
    bool OpenWebAddress(const QUrl& url) const;
    // Replaces the browser hand-over (tests); empty restores it.
    static void SetUrlOpener(std::function<bool(const QUrl&)> opener);

private:
    TMasterDataModule();
    ~TMasterDataModule() override;

    void BuildAboutTexts();

    QIcon FAppIcon;
    QIcon FStatusBarImages[2];
    QString FFormStateFilename;
    bool FFormStateWritable = false;
    QString FAboutInstruction;
    QStringList FAboutExpandedLines;
};
