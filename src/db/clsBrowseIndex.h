#pragma once
// The single values of the genre, country and language fields of the browsed stations, held in
// memory so that every choice in a browser is answered without a query. A field's text is split
// at commas into its values; values compare without regard to case, accents and repeated blanks,
// and each is shown in the spelling most stations use. Built from rows in display order; a
// station without any value in a field has the empty value ("none") there.
// Threading: main thread only (one owner).

#include "glbDecl.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TUIDList;

// The three facets a browser narrows the catalogue by.
enum class TBrowseFacet { bfGenre, bfCountry, bfLanguage };
constexpr int BrowseFacetCount = 3;

// The chosen value of each facet; no value: the facet does not narrow. An empty value chooses
// the stations without any value in that facet.
struct TBrowseFilter {
    std::optional<QString> Values[BrowseFacetCount];
    std::optional<QString>& operator[](TBrowseFacet facet) { return Values[int(facet)]; }
    const std::optional<QString>& operator[](TBrowseFacet facet) const {
        return Values[int(facet)];
    }
};

// One value of a facet and how many stations have it.
struct TBrowseValueCount {
    QString Value;
    Integer Count = 0;
    bool operator==(const TBrowseValueCount&) const = default;
};

enum class TBrowseOrder { boByCount, boByName };

// A facet's values among the stations that match the other facets' choices.
struct TBrowseFacetCounts {
    Integer Stations = 0; // how many stations match the other facets' choices
    // By count (most first, then by name) or by name; the empty value, when some station has
    // it, comes last.
    std::vector<TBrowseValueCount> Values;
};

// The form a value is compared in: blanks trimmed and collapsed, case folded, accents dropped.
QString BrowseValueKey(const QString& value);
// The values of a field's text: split at commas, trimmed, empty parts left out.
QStringList SplitBrowseValues(const QString& text);

class TBrowseIndex {
public:
    void Clear();
    // Appends a station; stations are listed in the order they were added.
    void Add(Cardinal uid, const QString& genre, const QString& country, const QString& language);
    // Settles each value's shown spelling; call once after the last Add.
    void Finish();

    Integer StationCount() const { return Integer(FUIDs.size()); }
    TBrowseFacetCounts Values(TBrowseFacet facet, const TBrowseFilter& filter,
                              TBrowseOrder order) const;
    // Appends the UIDs of the stations that match every chosen value, in the order added.
    void Stations(const TBrowseFilter& filter, TUIDList& list) const;

private:
    struct TSpelling {
        QString Text;
        int Value = 0;
        int Count = 0;
    };
    struct TFacet {
        std::vector<QString> Shown;              // by value id
        std::vector<QString> Keys;               // by value id
        std::vector<int> Rank;                   // by value id: its place by name
        QHash<QString, int> ValueOfKey;          // key -> value id
        std::vector<TSpelling> Spellings;        // every spelling met, with its station count
        QHash<QString, int> SpellingOfText;      // spelling -> its index
        QHash<QString, std::vector<int>> Parsed; // field text -> its spellings, one per value
        std::vector<int> Offsets{0};             // per station: its first entry in Ids
        std::vector<int> Ids;                    // value ids of every station in turn
    };
    static constexpr int NoValue = -1; // the empty value
    static constexpr int Unknown = -2; // a choice no station has
    void AddField(TFacet& facet, const QString& text);
    // The chosen value id of each facet (nullopt: no choice).
    std::optional<int> Choice(TBrowseFacet facet, const TBrowseFilter& filter) const;
    bool Carries(int facet, std::size_t station, int value) const;

    std::vector<Cardinal> FUIDs;
    TFacet FFacets[BrowseFacetCount];
};
