#pragma once
// The question asked when the station catalogue turns out to be damaged: rebuild it from the
// shipped station list and carry over what can still be read, start with an empty catalogue, or
// quit. A task dialog with three command links.
// Threading: main thread.

#include <QCoreApplication>
#include <QString>

#include <memory>

class QWidget;
class TTaskDialog;

enum class TDamagedCatalogueAnswer { Rebuild, Empty, Quit };

class TCatalogueRecoveryDialog {
    Q_DECLARE_TR_FUNCTIONS(TCatalogueRecoveryDialog)
public:
    // Result ids of the command links.
    enum { idRebuild = 100, idEmpty = 101, idQuit = 102 };

    // The dialog for the catalogue file `dbFilename` that failed with `error`.
    static std::unique_ptr<TTaskDialog> Create(QWidget* parent, const QString& dbFilename,
                                               const QString& error);
    // Shows it modally; closing it or Esc answers Quit.
    static TDamagedCatalogueAnswer Ask(QWidget* parent, const QString& dbFilename,
                                       const QString& error);
    static TDamagedCatalogueAnswer AnswerOf(int resultId);
};
