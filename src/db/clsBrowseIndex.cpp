/*
 * An in-memory browse index: each facet keeps its values, split from comma-separated fields and
 * compared by a folded key, and for each station a range of value ids. Add is called once per
 * station, then Finish picks the spelling each value is shown with and ranks the values by name.
 * Values and Stations then answer by scanning every station against the choices of the filter. A
 * station's ids in a facet run from Offsets[s] to Offsets[s + 1] in Ids, and FUIDs holds its UID
 * at the same position s.
 */
#include "clsBrowseIndex.h"

#include "clsUIDList.h"

#include <algorithm>
#include <numeric>

// ASCII text is only trimmed, has its inner whitespace collapsed and is lowercased. Other text is
// also KD-normalized, stripped of combining marks and case-folded, so "Café" and "cafe" both give
// "cafe".
QString BrowseValueKey(const QString& value) {
    const QString simple = value.simplified();
    bool ascii = true;
    for (QChar c : simple)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return simple.toLower();
    const QString decomposed = simple.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const auto category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            key += c;
    }
    return key.toCaseFolded();
}

// For example " Rock ,, Pop  music " gives "Rock" and "Pop music"; the empty part is skipped, and
// a part of only spaces is dropped once simplified.
QStringList SplitBrowseValues(const QString& text) {
    QStringList values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString value = part.simplified();
        if (!value.isEmpty())
            values << value;
    }
    return values;
}

void TBrowseIndex::Clear() {
    FUIDs.clear();
    for (TFacet& facet : FFacets)
        facet = TFacet();
}

void TBrowseIndex::Add(Cardinal uid, const QString& genre, const QString& country,
                       const QString& language) {
    FUIDs.push_back(uid);
    AddField(FFacets[int(TBrowseFacet::bfGenre)], genre);
    AddField(FFacets[int(TBrowseFacet::bfCountry)], country);
    AddField(FFacets[int(TBrowseFacet::bfLanguage)], language);
}

// Equal field texts are split only once, the result being kept in Parsed; each station then adds
// one to the count of each of its spellings and appends their value ids.
void TBrowseIndex::AddField(TFacet& facet, const QString& text) {
    auto parsed = facet.Parsed.find(text);
    if (parsed == facet.Parsed.end()) {
        // The field's spellings, each value once (the first spelling of a repeated value).
        std::vector<int> spellings;
        std::vector<int> values;
        for (const QString& value : SplitBrowseValues(text)) {
            auto spelling = facet.SpellingOfText.find(value);
            if (spelling == facet.SpellingOfText.end()) {
                const QString key = BrowseValueKey(value);
                auto id = facet.ValueOfKey.find(key);
                if (id == facet.ValueOfKey.end()) {
                    // A new key takes the next id, and its first spelling is shown until Finish
                    // picks the most used one.
                    id = facet.ValueOfKey.insert(key, int(facet.Keys.size()));
                    facet.Keys.push_back(key);
                    facet.Shown.push_back(value);
                }
                spelling = facet.SpellingOfText.insert(value, int(facet.Spellings.size()));
                facet.Spellings.push_back({value, id.value(), 0});
            }
            // For "Rock, rock" both spellings share one value id, so the station carries it once,
            // counted under "Rock".
            const int id = facet.Spellings[std::size_t(spelling.value())].Value;
            if (std::find(values.begin(), values.end(), id) == values.end()) {
                values.push_back(id);
                spellings.push_back(spelling.value());
            }
        }
        parsed = facet.Parsed.insert(text, spellings);
    }
    for (int spelling : parsed.value()) {
        TSpelling& s = facet.Spellings[std::size_t(spelling)];
        ++s.Count;
        facet.Ids.push_back(s.Value);
    }
    // Closes this station's range in Ids; Offsets gains one entry per station.
    facet.Offsets.push_back(int(facet.Ids.size()));
}

// Must follow the last Add, since it clears the texts AddField looks up and Values needs Rank.
void TBrowseIndex::Finish() {
    for (TFacet& facet : FFacets) {
        std::vector<int> best(facet.Shown.size(), -1);
        for (std::size_t i = 0; i < facet.Spellings.size(); ++i) {
            const TSpelling& s = facet.Spellings[i];
            int& b = best[std::size_t(s.Value)];
            if (b < 0)
                b = int(i);
            else {
                const TSpelling& current = facet.Spellings[std::size_t(b)];
                // The shown spelling is the one most stations use; on a tie the lower by plain
                // QString comparison wins.
                if (s.Count > current.Count || (s.Count == current.Count && s.Text < current.Text))
                    b = int(i);
            }
        }
        for (std::size_t v = 0; v < best.size(); ++v)
            facet.Shown[v] = facet.Spellings[std::size_t(best[v])].Text;
        // Ranks by name, so that a listing sorts by a number.
        std::vector<int> order(facet.Keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&facet](int a, int b) {
            const int c =
                QString::localeAwareCompare(facet.Keys[std::size_t(a)], facet.Keys[std::size_t(b)]);
            // Keys equal under the locale fall back to plain comparison, so the ranking is a
            // strict order.
            return c != 0 ? c < 0 : facet.Keys[std::size_t(a)] < facet.Keys[std::size_t(b)];
        });
        facet.Rank.assign(order.size(), 0);
        for (std::size_t i = 0; i < order.size(); ++i)
            facet.Rank[std::size_t(order[i])] = int(i);
        // The texts are needed only while stations are added.
        facet.Parsed.clear();
        facet.SpellingOfText.clear();
        facet.Spellings.clear();
        facet.Spellings.shrink_to_fit();
    }
}

// Gives nullopt when the facet has no choice, NoValue when the choice folds to an empty key
// (asking for stations without a value), and Unknown when no station has that key.
std::optional<int> TBrowseIndex::Choice(TBrowseFacet facet, const TBrowseFilter& filter) const {
    const auto& chosen = filter[facet];
    if (!chosen)
        return std::nullopt;
    const QString key = BrowseValueKey(*chosen);
    if (key.isEmpty())
        return NoValue;
    return FFacets[int(facet)].ValueOfKey.value(key, Unknown);
}

bool TBrowseIndex::Carries(int facet, std::size_t station, int value) const {
    const TFacet& f = FFacets[facet];
    const auto first = f.Ids.begin() + f.Offsets[station];
    const auto last = f.Ids.begin() + f.Offsets[station + 1];
    // NoValue matches only stations with an empty range in this facet.
    if (value == NoValue)
        return first == last;
    return std::find(first, last, value) != last;
}

TBrowseFacetCounts TBrowseIndex::Values(TBrowseFacet facet, const TBrowseFilter& filter,
                                        TBrowseOrder order) const {
    // The facet's own choice is left out, so its listing offers every value reachable under the
    // other choices.
    std::optional<int> choices[BrowseFacetCount];
    for (int f = 0; f < BrowseFacetCount; ++f)
        if (f != int(facet))
            choices[f] = Choice(TBrowseFacet(f), filter);
    const TFacet& own = FFacets[int(facet)];
    std::vector<Integer> counts(own.Shown.size(), 0);
    TBrowseFacetCounts result;
    Integer none = 0;
    for (std::size_t s = 0; s < FUIDs.size(); ++s) {
        bool match = true;
        for (int f = 0; f < BrowseFacetCount && match; ++f)
            match = !choices[f] || Carries(f, s, *choices[f]);
        if (!match)
            continue;
        ++result.Stations;
        const int first = own.Offsets[s];
        const int last = own.Offsets[s + 1];
        // Matching stations without a value in this facet are counted apart and listed last, with
        // an empty text.
        if (first == last)
            ++none;
        for (int i = first; i < last; ++i)
            ++counts[std::size_t(own.Ids[std::size_t(i)])];
    }
    std::vector<int> ids;
    for (std::size_t v = 0; v < counts.size(); ++v)
        if (counts[v] > 0)
            ids.push_back(int(v));
    std::sort(ids.begin(), ids.end(), [&](int a, int b) {
        const Integer ca = counts[std::size_t(a)];
        const Integer cb = counts[std::size_t(b)];
        // By count, higher counts come first; equal counts, and the by-name order, fall back to
        // the name rank.
        if (order == TBrowseOrder::boByCount && ca != cb)
            return ca > cb;
        return own.Rank[std::size_t(a)] < own.Rank[std::size_t(b)];
    });
    result.Values.reserve(ids.size() + 1);
    for (int id : ids)
        result.Values.push_back({own.Shown[std::size_t(id)], counts[std::size_t(id)]});
    if (none > 0)
        result.Values.push_back({QString(), none});
    return result;
}

// Unlike Values, every facet's choice applies; UIDs are added in the order the stations were
// added.
void TBrowseIndex::Stations(const TBrowseFilter& filter, TUIDList& list) const {
    std::optional<int> choices[BrowseFacetCount];
    for (int f = 0; f < BrowseFacetCount; ++f)
        choices[f] = Choice(TBrowseFacet(f), filter);
    for (std::size_t s = 0; s < FUIDs.size(); ++s) {
        bool match = true;
        for (int f = 0; f < BrowseFacetCount && match; ++f)
            match = !choices[f] || Carries(f, s, *choices[f]);
        if (match)
            list.Add(FUIDs[s]);
    }
}
