#include "SearchTestSupport.h"

#include "clsDatabaseGenerator.h"
#include "clsOptions.h"

namespace searchtest {

std::unique_ptr<TStation> MakeStation(const TStationSample& sample) {
    auto station = std::make_unique<TStation>(sample.UID);
    station->SetName(QString::fromUtf8(sample.Name));
    station->SetGenre(QString::fromUtf8(sample.Genre));
    station->SetCountry(QString::fromUtf8(sample.Country));
    station->SetCity(QString::fromUtf8(sample.City));
    station->SetNetwork(QStringLiteral("Net %1").arg(sample.UID));
    station->SetRegion(QStringLiteral("Region %1").arg(sample.UID));
    station->SetArea(QStringLiteral("Area %1").arg(sample.UID));
    station->SetLanguage(QStringLiteral("Language %1").arg(sample.UID));
    station->SetTagline(QStringLiteral("Tagline %1").arg(sample.UID));
    station->Sources().DirectAdd(sample.UID,
                                 QStringLiteral("http://stream.test/%1").arg(sample.UID), 128, 0);
    return station;
}

const std::vector<TStationSample>& SampleStations() {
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
    TDatabaseGenerator(file).CreateNewDatabase(false);
    rdb.DBOpen(file, false);
    Store(SampleStations());
    owner = std::make_unique<QWidget>();
}

void CatalogueFixture::TearDown() {
    owner.reset();
    RadioOptions().ResetAll();
}

void CatalogueFixture::Store(const std::vector<TStationSample>& samples) {
    TRadioDBWriter& writer = rdb.Writer();
    auto* stationWriter = writer.AttachWriter<TDistribRadioDBStationWriter>();
    rdb.StartTransaction();
    for (const TStationSample& sample : samples)
        stationWriter->StationComplete(*MakeStation(sample));
    rdb.Commit();
    writer.DetachWriter(stationWriter);
}

} // namespace searchtest
