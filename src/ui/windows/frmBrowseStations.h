#pragma once
// The Browse Stations window: three facets, Genre, Country and Language, each listing its
// single values with station counts among the visible stations (by count or by name, a filter
// box above each list); choosing a value narrows the other facets and lists the stations that
// carry every choice in a station result list, where Enter or a double-click plays one. Keeps
// its position in the form-state store; closing it frees it.
// Threading: main thread.

#include "clsRadioDBBrowsing.h"
#include "clsStationsFrameController.h"
#include "glbDecl.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TRadioDBReader;

class TBrowseStationsForm : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` (it closes with it); `reader` is not owned.
    TBrowseStationsForm(QWidget* owner, TRadioDBReader* reader);
    ~TBrowseStationsForm() override;

    static QString FormStateSection() { return QStringLiteral("TBrowseStationsForm"); }

    // A station was picked (Enter, double-click or Play).
    TStationSelectedEvent OnStationSelected;

    // Reads the catalogue's values again (it changed) and shows them, keeping the choices that
    // still exist.
    void Refresh();
    // Chooses a value of a facet (none: every value), as a click on its row does.
    void Choose(TBrowseFacet facet, const std::optional<QString>& value);
    const TBrowseFilter& Filter() const { return FFilter; }

    // The facet's rows as shown ("(All)" first, then "value (count)").
    QStringList FacetRows(TBrowseFacet facet) const;
    QListWidget* FacetList(TBrowseFacet facet) const { return FLists[int(facet)]; }
    QLineEdit* FilterBox(TBrowseFacet facet) const { return FFilters[int(facet)]; }
    QComboBox* OrderBox() const { return cbOrder; }
    TStationsFrameController& StationList() const { return *FStations; }
    QPushButton* PlayButton() const { return btPlay; }
    QLabel* StatusLabel() const { return lbStatus; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void FillFacets();
    void FillFacet(TBrowseFacet facet);
    // Hides the rows that do not contain the facet's filter text.
    void ApplyRowFilter(TBrowseFacet facet);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OrderChanged();
    void FillStations();
    void FacetClicked(TBrowseFacet facet);
    void PlaySelected();

    TRadioDBReader* FReader;
    TRadioDBFacetReader* FFacets = nullptr; // attached to the reader while the window lives
    TBrowseFilter FFilter;
    std::unique_ptr<TStationsFrameController> FStations;
    QListWidget* FLists[BrowseFacetCount] = {};
    QLineEdit* FFilters[BrowseFacetCount] = {};
    QComboBox* cbOrder = nullptr;
    TBrowseOrder FOrder = TBrowseOrder::boByCount;
    QPushButton* btPlay = nullptr;
    QLabel* lbStatus = nullptr;
    bool FFilling = false;
};
