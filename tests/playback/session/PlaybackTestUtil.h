#pragma once
// Helpers of the playback tests: the shared station maker, the audio library started on the
// no-sound output, loopback radio streams, and options put back after each test.

#include "AudioFixtures.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "StationMaker.h"
#include "bassApi.h"
#include "clsOptions.h"
#include "clsVolumeLink.h"
#include "gfLogEx.h"
#include "glbBassUtil.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace playbacktest {

using testsupport::MakeStation;
using testsupport::TSourceRow;

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Every option group back to its defaults before and after each test; the favicon download is
// off so that tests see only the workers they cause.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RadioOptions().ResetAll();
        RadioOptions().Display()->SetShowStationFavicons(false);
    }
    void TearDown() override { RadioOptions().ResetAll(); }
};

// The audio library running on the no-sound output, with the program's settings.
class BassTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        InitializeBass(0);
        ConfigureBass();
    }
    void TearDown() override {
        FreeBass(false);
        OptionsTest::TearDown();
    }
};

using testsupport::LogCapture;

// The streams the library holds open.
inline int LiveStreamCount() {
    return int(BASS_StreamCount());
}

using testsupport::ToneStream;

// A volume bar that is only a number.
class TestVolumeLink : public TVolumeLink {
public:
    Integer Value = 50;

protected:
    Integer GetPosition() const override { return Value; }
    void ApplyPosition(Integer value) override { Value = value; }
};

} // namespace playbacktest
