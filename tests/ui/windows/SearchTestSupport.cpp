/*
 * Builds the search tests' catalogue. Seven fixed sample stations become station rows whose
 * remaining fields and single source are derived from their UID. The fixture generates a fresh
 * catalogue file in its temporary folder, opens it, stores the samples and then creates the owner
 * widget. Options are reset on both set-up and tear-down, and tear-down drops the owner, and with
 * it any window it owns, before that reset.
 */
#include "SearchTestSupport.h"

#include "clsOptions.h"

namespace searchtest {

testsupport::TStationRow SampleRow(const TStationSample& sample) {
    const Cardinal uid = sample.UID;
    return {.UID = uid,
            .Name = QString::fromUtf8(sample.Name),
            .Locations = {QStringLiteral("http://stream.test/%1").arg(uid)},
            .FirstSourceUID = uid,
            .Genre = QString::fromUtf8(sample.Genre),
            .Country = QString::fromUtf8(sample.Country),
            .City = QString::fromUtf8(sample.City),
            .Network = QStringLiteral("Net %1").arg(uid),
            .Region = QStringLiteral("Region %1").arg(uid),
            .Area = QStringLiteral("Area %1").arg(uid),
            .Language = QStringLiteral("Language %1").arg(uid),
            .Tagline = QStringLiteral("Tagline %1").arg(uid)};
}

const std::vector<TStationSample>& SampleStations() {
    // Built once on first call and shared by every test; UIDs run from 1 to 7.
    static const std::vector<TStationSample> stations = {
        {1, "Jazz Cafe", "Jazz", "France", "Paris"},
        {2, "Radio Nova", "Pop", "France", "Lyon"},
        {3, "Rock Antenne", "Rock", "Germany", "Munich"},
        {4, "Classic Rock Radio", "Classic Rock", "United States", "Austin"},
        {5, "Smooth Jazz Lounge", "Jazz", "United States", "Chicago"},
        {6, "Blues Station", "Blues", "Canada", "Toronto"},
        {7, "Jazzy Nights", "Soul", "Italy", "Rome"},
    };
    return stations;
}

void CatalogueFixture::SetUp() {
    RadioOptions().ResetAll();
    const QString file = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    testsupport::GenerateCatalogue(file);
    rdb.DBOpen(file, false);
    Store(SampleStations());
    owner = std::make_unique<QWidget>();
}

void CatalogueFixture::TearDown() {
    // The owner goes first, so windows parented to it are destroyed before the options are reset.
    owner.reset();
    RadioOptions().ResetAll();
}

void CatalogueFixture::Store(const std::vector<TStationSample>& samples) {
    std::vector<testsupport::TStationRow> rows;
    for (const TStationSample& sample : samples)
        rows.push_back(SampleRow(sample));
    testsupport::StoreStations(rdb, rows);
}

} // namespace searchtest
