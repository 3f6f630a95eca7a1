#pragma once
// The search window: the user types a search text (plain words, or an expression with AND, OR,
// NOT, quoted phrases and field qualifiers), sees the matching stations in a station result
// list and picks one to play. The catalogue's finder does the search; the window drives it,
// lists what it reports and shows the count and messages.
// Threading: main thread only.

#include "clsStationsFrameController.h"
#include "glbDecl.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TRadioDBReader;
class TSearchDirectoryPart;
class TSearchStatusPane;

class TRadioSearchForm : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(const void* sender)>;

    // `owner` is the main window: the search window closes with it. With the display option
    // SearchFormOnTaskbar the window has no parent window and its own task bar button.
    // `reader` is not owned; its finder does the searching.
    TRadioSearchForm(QWidget* owner, TRadioDBReader* reader);
    // Fires OnDestroyEvent (and AboutToBeDestroyed) first, then frees the result list.
    ~TRadioSearchForm() override;

    TRadioDBReader* DBReader() const { return FDBReader; }
    void SetDBReader(TRadioDBReader* value) { FDBReader = value; }

    // Raised with the UID of the focused result on a double-click or Enter in the list, or on
    // "Select and Play". The sender is this window. StationSelected is the same as a signal.
    TStationSelectedEvent OnStationSelected;
    // Raised at the start of destruction, before the result list is freed.
    TNotifyEvent OnDestroyEvent;

    // The section of the data module's form-state store that keeps the window's position: it
    // is restored when the window is created and saved when it is destroyed.
    static QString FormStateSection() { return QStringLiteral("TRadioSearchForm"); }

    // Shows the window, restoring it when minimised, and brings it to the front.
    void ShowSearchWindow();

    QString Pattern() const;
    void SetPattern(const QString& value);

    // The effective search options. Setting one changes the program's options and refreshes
    // the window.
    TSearchMode OptSearchMode() const;
    void SetOptSearchMode(TSearchMode value);
    // Advanced searches always wait for Enter.
    bool OptWaitForEnter() const;
    void SetOptWaitForEnter(bool value);
    // Basic searches always use automatic wildcards.
    bool OptAutoWildcards() const;
    void SetOptAutoWildcards(bool value);

    // Searches for the trimmed search text; an empty text clears the list.
    void RunSearch();
    // Red for an error; without text, the help text of the current mode and behaviour.
    void ShowSearchMessage(bool isError, const QString& text);
    // Brings the actions, captions, panes and colours in line with the options.
    void RefreshOptions();

    TStationsFrameController& SearchList() const { return *FSearchListController; }
    // The UID of the station selected in the result list; 0 when none is.
    Cardinal SelectedStationUID() const;
    // Number of searches run so far (for measurements).
    int SearchCount() const { return FSearchCount; }

    // The parts of the window, for the program and its tests.
    QLineEdit* SearchBox() const { return edSearchBox; }
    QLabel* MessageLine() const { return lbMsg; }
    QPushButton* OptionsButton() const { return btnSearchOptions; }
    QPushButton* QualifierButton() const { return btQualifier; }
    QPushButton* PlayButton() const { return btnPlay; }
    QMenu* SearchPopupMenu() const { return FSearchPopupMenu; }
    QMenu* QualifiersPopupMenu() const { return FQualifiersPopupMenu; }
    TSearchStatusPane* InstantSearchPane() const { return spInstantSearch; }
    TSearchStatusPane* SearchModePane() const { return spSearchMode; }
    TSearchStatusPane* WildcardsPane() const { return spWildcards; }
    TSearchStatusPane* ResultsPane() const { return spResults; }
    // Searching the station directory instead of the catalogue.
    TSearchDirectoryPart* DirectoryPart() const { return FDirectoryPart; }

    QAction* aWaitForEnter;
    QAction* aInstantSearch;
    QAction* aAutoWildcardsToggle;
    QAction* aBasicSearch;
    QAction* aAdvancedSearch;
    QAction* aSearchModeToggle;
    QAction* aMsgCopy;
    QAction* aSelectAndPlay;

Q_SIGNALS:
    void StationSelected(Cardinal uid);
    void AboutToBeDestroyed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void BuildActions();
    void BuildQualifierMenu();
    void SearchTextChanged(const QString& text);
    bool InstantSearchWanted(const QString& text) const;
    void InsertQualifier(int tag);
    void EscapePressed();
    void UpdateActions();
    void ReportStation(Cardinal uid);
    void FitButton(QPushButton* button, int width);
    // The colours that follow the palette: search box per mode, find button, message line.
    void ApplyColors();
    void ApplyMessageColor();
    QString HelpText() const;

    TRadioDBReader* FDBReader;
    std::unique_ptr<TStationsFrameController> FSearchListController;
    QTimer FInstantSearchTimer;
    int FSearchCount = 0;

    QLineEdit* edSearchBox = nullptr;
    QAction* FFindAction = nullptr;
    QPushButton* btnSearchOptions = nullptr;
    QPushButton* btQualifier = nullptr;
    QWidget* FListHost = nullptr;
    QLabel* lbMsg = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnClose = nullptr;
    TSearchStatusPane* spInstantSearch = nullptr;
    TSearchStatusPane* spSearchMode = nullptr;
    TSearchStatusPane* spWildcards = nullptr;
    TSearchStatusPane* spResults = nullptr;
    QMenu* FSearchPopupMenu = nullptr;
    QMenu* FQualifiersPopupMenu = nullptr;
    TSearchDirectoryPart* FDirectoryPart = nullptr;
};
