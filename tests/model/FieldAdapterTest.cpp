/*
 * Checks TStationFieldAdapter, which turns station fields into text one converter per field, tests
 * fields for emptiness and joins chosen fields with a delimiter. It raises EFieldConversionError
 * for fields it cannot handle. The adapter holds a pointer to the station, so it reads current
 * values. Descendants can override the per-type formatting hooks and ClassName, which changes both
 * the joined output and the error prefixes.
 */
#include "clsStationFieldAdapter.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the call and fails the test if it returns normally. A thrown EFieldConversionError must
// carry exactly the given message, and any other exception escapes and fails the test.
void ExpectConversionError(const std::function<void()>& call, const QString& message) {
    try {
        call();
        ADD_FAILURE() << "no error for: " << message.toStdString();
    } catch (const EFieldConversionError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

} // namespace

TEST(FieldAdapter, FieldSetLeavesOutEmptyTexts) {
    TStation s(8);
    s.SetName(QStringLiteral("Radio Eight"));
    s.SetCountry(QStringLiteral("Norway"));
    const TStationFieldAdapter adapter(&s);
    const QString delim = QStringLiteral(" :: ");
    // Genre is empty and skipped, so only two texts are joined and no doubled delimiter appears.
    EXPECT_EQ(adapter.FieldSet({sfName, sfGenre, sfCountry}, delim),
              QStringLiteral("Radio Eight :: Norway"));
    EXPECT_EQ(adapter.FieldSet({sfGenre}, delim), QString());
    // An empty field list gives an empty string. In the next call UID comes first though it is
    // listed last, so the output follows field order, not argument order.
    EXPECT_EQ(adapter.FieldSet({}, delim), QString());
    // Field order decides, and a date never set is text all the same.
    EXPECT_EQ(adapter.FieldSet({sfDateAdded, sfCountry, sfUID}, QStringLiteral("|")),
              QStringLiteral("8|Norway|1899-12-30 00:00:00"));
}

TEST(FieldAdapter, TextOfEachKindOfField) {
    // 4000000000 is above the signed 32-bit range, so its text shows the UID is written as
    // unsigned.
    TStation s(4000000000u);
    s.SetStatus(ssHidden);
    s.SetUserMode(umUpdated);
    s.UserInfo().SetRating(-2);
    // The last volume is shown as its packed number, 5242910 for global 30 and channel 80.
    s.History().SetLastVolume(TCompoundVolume(30, 80));
    s.History().SetLastPlayed(EncodeDateTime(2026, 12, 10, 15, 1, 49));
    s.Sources().DirectAdd(1, QStringLiteral("http://h/a"), 0, 0);
    s.Sources().DirectAdd(2, QStringLiteral("http://h/b"), 0, 0);
    TStationFieldAdapter adapter(&s);
    const struct {
        TStationField field;
        const char* text;
    } cases[] = {
        {sfUID, "4000000000"},
        {sfStatus, "Hidden"},
        {sfUserMode, "Updated"},
        {sfRating, "-2"},
        {sfIsFavorite, "No"},
        {sfLastVolume, "5242910"},
        {sfSourceCount, "2"},
        {sfDateLastPlayed, "2026-12-10 15:01:49"},
        {sfDateAdded, "1899-12-30 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adapter.FieldAsText(c.field), QString::fromLatin1(c.text)) << int(c.field);

    // Changing the station after the adapter was built changes the text, because the adapter reads
    // through its pointer.
    s.UserInfo().SetIsFavorite(true);
    EXPECT_EQ(adapter.FieldAsText(sfIsFavorite), QStringLiteral("Yes"));

    TNullStation other; // the adapter follows the station it is pointed at
    adapter.SetStation(&other);
    EXPECT_EQ(adapter.FieldAsText(sfName), QStringLiteral("(no station)"));
    adapter.SetStation(nullptr);
    // A null station raises ERadioError rather than returning a placeholder text.
    EXPECT_THROW(adapter.FieldAsText(sfName), ERadioError);
}

// The fill table is indexed by field number, so its order must match TStationField. A default
// TStation must have every field empty, and each lambda may make only its own field non-empty.
TEST(FieldAdapter, FieldIsEmptyForEveryField) {
    // One change per field that makes exactly that field non-empty.
    const std::function<void(TStation&)> fill[StationFieldCount] = {
        [](TStation& s) { s.SetUID(1); },
        [](TStation& s) { s.SetName(QStringLiteral("n")); },
        [](TStation& s) { s.SetWebsite(QStringLiteral("w")); },
        [](TStation& s) { s.SetTagline(QStringLiteral("t")); },
        [](TStation& s) { s.SetGenre(QStringLiteral("g")); },
        [](TStation& s) { s.SetNetwork(QStringLiteral("n")); },
        [](TStation& s) { s.SetLanguage(QStringLiteral("l")); },
        [](TStation& s) { s.SetRegion(QStringLiteral("r")); },
        [](TStation& s) { s.SetCountry(QStringLiteral("c")); },
        [](TStation& s) { s.SetArea(QStringLiteral("a")); },
        [](TStation& s) { s.SetCity(QStringLiteral("c")); },
        [](TStation& s) { s.UserInfo().SetRating(3); },
        [](TStation& s) { s.SetUserMode(umAdded); },
        [](TStation& s) { s.UserInfo().SetIsFavorite(true); },
        [](TStation& s) { s.SetStatus(ssHidden); },
        [](TStation& s) { s.UserInfo().SetMemo(QStringLiteral("m")); },
        [](TStation& s) { s.SetDateAdded(1.0); },
        [](TStation& s) { s.History().SetLastPlayed(-0.5); },
        [](TStation& s) { s.History().SetPlayCount(1); },
        [](TStation& s) { s.History().SetPlayTime(1); },
        [](TStation& s) { s.History().SetLastVolume(TCompoundVolume(0, 1)); },
        [](TStation& s) { s.Sources().DirectAdd(0, QStringLiteral("http://h"), 0, 0); },
    };
    // Rows such as LastPlayed -0.5 and volume (0, 1), packed 65536, check that a negative date and
    // a non-zero packed value count as set.
    for (int filled = 0; filled < StationFieldCount; ++filled) {
        TStation s;
        fill[filled](s);
        const TStationFieldAdapter adapter(&s);
        for (int f = 0; f < StationFieldCount; ++f)
            EXPECT_EQ(adapter.FieldIsEmpty(TStationField(f)), f != filled)
                << "filled " << filled << ", tested " << f;
    }
}

TEST(FieldAdapter, UndefinedConversionsRaiseWithExactMessages) {
    TStation s;
    const TStationFieldAdapter adapter(&s);
    ExpectConversionError([&] { (void)adapter.EnumAsText(sfName); },
                          QStringLiteral("TStationFieldAdapter: Field \"Name\" is not registered "
                                         "as enumerated type"));
    // A number past the last field has no name, so the messages quote it as "". Both FieldAsText
    // and FieldIsEmpty raise instead of returning a default.
    const TStationField bogus = TStationField(StationFieldCount + 3);
    ExpectConversionError([&] { (void)adapter.FieldAsText(bogus); },
                          QStringLiteral("TStationFieldAdapter: Conversion of field \"\" to text "
                                         "is undefined"));
    ExpectConversionError([&] { (void)adapter.FieldIsEmpty(bogus); },
                          QStringLiteral("TStationFieldAdapter: Do not know how to test field "
                                         "\"\" for null value"));
}

namespace {

// A descendant that changes how single values are written.
class TShoutingAdapter : public TStationFieldAdapter {
public:
    using TStationFieldAdapter::TStationFieldAdapter;
    QString ClassName() const override { return QStringLiteral("TShoutingAdapter"); }

protected:
    // Only the string and boolean hooks are replaced, so every other field kind keeps the base
    // formatting.
    QString StringAsText(const QString& value) const override { return value.toUpper(); }
    QString BooleanAsText(bool value) const override {
        return value ? QStringLiteral("+") : QStringLiteral("-");
    }
};

} // namespace

TEST(FieldAdapter, DescendantsChangeTheFormattingEverywhere) {
    TStation s;
    s.SetName(QStringLiteral("quiet"));
    s.UserInfo().SetMemo(QStringLiteral("memo"));
    const TShoutingAdapter adapter(&s);
    // Name and memo both pass through StringAsText, and the unset favorite flag through
    // BooleanAsText as "-".
    EXPECT_EQ(adapter.FieldSet({sfName, sfIsFavorite, sfMemo}, QStringLiteral(",")),
              QStringLiteral("QUIET,-,MEMO"));
    // The error prefix comes from the overridden ClassName.
    ExpectConversionError([&] { (void)adapter.EnumAsText(sfCity); },
                          QStringLiteral("TShoutingAdapter: Field \"City\" is not registered as "
                                         "enumerated type"));
}
