#pragma once
// Fixtures of the search window's tests: a small catalogue in a temporary folder, the program's
// options back at their defaults, and a stand-in for the main window that owns the windows.

#include "CatalogueBuilder.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsRadioDB.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace searchtest {

struct TStationSample {
    Cardinal UID;
    const char* Name;
    const char* Genre;
    const char* Country;
    const char* City;
};

// The row of a station with the given texts, a few derived from its UID and one source.
testsupport::TStationRow SampleRow(const TStationSample& sample);

// The stations of the test catalogue.
const std::vector<TStationSample>& SampleStations();

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the stations of the samples.
    void Store(const std::vector<TStationSample>& samples);

    testsupport::TempDir dir;
    TRadioDB rdb;
    std::unique_ptr<QWidget> owner; // stands in for the main window
};

} // namespace searchtest
