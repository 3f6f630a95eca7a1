#pragma once
// The activity log window: the log messages with their level, filtered by a display level
// (F4 cycles it, the level menus choose it), copying a message, and the "show at start-up"
// switch. Fed by the visual log receiver; keeps its position and size in the form-state store.
// Closing it always destroys it.
// Threading: main thread.

#include "clsVisualLogReceiver.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QTreeView;
class TRadioOptions;

// The rows of the log list: level and message, with the level column's look.
class TVisualLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colLevel = 0, colMessage = 1 };
    explicit TVisualLogModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a row (inside an update bracket the rows are shown when it closes).
    void Append(TLogLevel level, const QString& text);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    bool InUpdate() const { return FUpdateCount > 0; }

    TLogLevel RowLevel(int row) const { return FRows[std::size_t(row)].Level; }
    QString RowText(int row) const { return FRows[std::size_t(row)].Text; }
    // The palette the row colours are derived from (light or dark desktop).
    void SetPalette(const QPalette& palette);

private:
    struct TRow {
        TLogLevel Level;
        QString Text;
    };
    std::vector<TRow> FRows;
    int FShownRows = 0; // rows the view knows about
    int FUpdateCount = 0;
    bool FResetPending = false;
    QPalette FPalette;
};

class TVisualLogForm : public QWidget, public IVisualLogWindow {
    Q_OBJECT
public:
    // A top-level window owned by `owner`; `options`: where the display level and the start-up
    // switch are kept (none: RadioOptions()).
    explicit TVisualLogForm(QWidget* owner = nullptr, TRadioOptions* options = nullptr);
    ~TVisualLogForm() override;

    // Fired from the destructor.
    std::function<void()> OnDestroyEvent;
    // Fired after the display level changed (the receiver refills the list).
    std::function<void()> OnLogLevelChange;

    // IVisualLogWindow
    void AddPacket(const TLogMsgPacket& packet) override;
    void ClearDisplay() override;
    void BeginUpdate() override;
    void EndUpdate() override;
    TLogLevel Level() const override;
    void SetLevel(TLogLevel level) override;
    void SetOnLogLevelChange(std::function<void()> handler) override;
    void FocusList() override;

    // The level after `level`; after lvError comes lvDebug.
    static TLogLevel NextLevel(TLogLevel level);

    // Rows shown, and the message of a row.
    int RowCount() const;
    QString RowText(int row) const;
    TLogLevel RowLevel(int row) const;
    // The focused row, or -1.
    int FocusedRow() const;

    QTreeView* LogDisplay() const { return FLogDisplay; }
    QPushButton* LevelButton() const { return FLevelButton; }
    QAction* CloseAction() const { return FCloseAction; }
    QAction* ShowAtStartupAction() const { return FShowAtStartupAction; }
    QAction* CycleLevelAction() const { return FCycleLevelAction; }
    QAction* CopyAction() const { return FCopyAction; }
    // The level items of the pop-up menu (index 0) and the button menu (index 1), by level.
    QAction* LevelItem(int menu, TLogLevel level) const;
    QMenu* PopupMenu() const { return FPopupMenu; }
    QMenu* ButtonMenu() const { return FButtonMenu; }

    // Copies the focused row's message to the clipboard.
    void CopyEntry();

protected:
    void changeEvent(QEvent* event) override;

private:
    TRadioOptions& Options() const;
    void RefreshLevel();
    void UpdateCopyAction();
    void ApplyPalette();
    QAction* MakeLevelItem(QMenu* menu, QActionGroup* group, TLogLevel level);

    TRadioOptions* FOptions;
    TVisualLogModel* FModel = nullptr;
    QTreeView* FLogDisplay = nullptr;
    QPushButton* FLevelButton = nullptr;
    QPushButton* FCloseButton = nullptr;
    QMenu* FPopupMenu = nullptr;
    QMenu* FButtonMenu = nullptr;
    QAction* FCloseAction = nullptr;
    QAction* FShowAtStartupAction = nullptr;
    QAction* FCycleLevelAction = nullptr;
    QAction* FCopyAction = nullptr;
    // FLevelMenuItems[menu][level]
    std::array<std::array<QAction*, 4>, 2> FLevelMenuItems{};
};
