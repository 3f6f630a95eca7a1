#pragma once
// Helpers for the audio-library tests: a library started for one test, and recorders for the
// callbacks, which arrive on the library's threads.

#include "LoopbackHttpServer.h"
#include "bassApi.h"

#include <gtest/gtest.h>

#include <QString>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace basstest {

// Starts the library on the no-sound output (or `device`) and frees it afterwards.
class BassLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BASS_Init(Device(), 44100, 0, 0, nullptr)) << BASS_ErrorGetCode();
        BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, 5000);
        BASS_SetConfig(BASS_CONFIG_NET_BUFFER, 5000);
        BASS_SetConfig(BASS_CONFIG_NET_PLAYLIST, 1);
    }
    void TearDown() override { BASS_Free(); }
    virtual int Device() const { return BASS_DEVICE_NOSOUND; }
};

// The library plus a loopback HTTP server, both for one test.
class BassServerTest : public BassLibraryTest {
protected:
    void SetUp() override {
        BassLibraryTest::SetUp();
        ASSERT_TRUE(FServer.Start());
    }
    void TearDown() override {
        BassLibraryTest::TearDown();
        FServer.Stop();
    }
    testsupport::LoopbackHttpServer FServer;
};

// Opens a stream the way the connect worker does (UTF-16 address, status texts); 0 and the
// error code on failure.
inline HSTREAM OpenStream(const std::string& url, int* error = nullptr, DOWNLOADPROC proc = nullptr,
                          void* user = nullptr) {
    QString address = QString::fromStdString(url);
    HSTREAM h =
        BASS_StreamCreateURL(address.utf16(), 0, BASS_UNICODE | BASS_STREAM_STATUS, proc, user);
    if (error)
        *error = h ? 0 : BASS_ErrorGetCode();
    return h;
}

// The texts of a tag list ("a\0b\0\0").
inline std::vector<std::string> SplitTagList(const char* list) {
    std::vector<std::string> texts;
    for (const char* p = list; p && *p; p += std::strlen(p) + 1)
        texts.emplace_back(p);
    return texts;
}

// Collects callback events from any thread.
class EventLog {
public:
    void Add(const std::string& event) {
        std::lock_guard lock(FMutex);
        FEvents.push_back(event);
        FChanged.notify_all();
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(FMutex);
        return FEvents;
    }
    // Waits until an event satisfies `pred`, at most `ms`.
    template <class Pred>
    bool WaitFor(Pred pred, int ms) {
        std::unique_lock lock(FMutex);
        return FChanged.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (const auto& e : FEvents)
                if (pred(e))
                    return true;
            return false;
        });
    }
    bool WaitForEvent(const std::string& event, int ms) {
        return WaitFor([&](const std::string& e) { return e == event; }, ms);
    }

private:
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<std::string> FEvents;
};

// Download callback: records the first status text, "data", and "end".
inline void RecordDownload(const void* buffer, DWORD length, void* user) {
    auto* log = static_cast<EventLog*>(user);
    if (!buffer)
        log->Add("end");
    else if (length == 0)
        log->Add("status:" + std::string(static_cast<const char*>(buffer)));
}

// Meta sync: records "meta:" + the current metadata text, read inside the callback as the
// player does.
inline void RecordMeta(HSYNC, DWORD channel, DWORD, void* user) {
    const char* text = BASS_ChannelGetTags(channel, BASS_TAG_META);
    static_cast<EventLog*>(user)->Add("meta:" + std::string(text ? text : "(null)"));
}

// End sync: records "ended:" + the reason.
inline void RecordEnd(HSYNC, DWORD, DWORD data, void* user) {
    static_cast<EventLog*>(user)->Add("ended:" + std::to_string(data));
}

inline int LeftLevel(DWORD level) {
    return int(level & 0xFFFF);
}
inline int RightLevel(DWORD level) {
    return int(level >> 16);
}

} // namespace basstest
