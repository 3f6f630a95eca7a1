#pragma once
// A private Icecast 2 server on 127.0.0.1 for tests, with ffmpeg as source client and titles
// set through the server's admin interface. As root the server drops to the icecast2 user.
// Threading: main thread.

#include "ChildProcess.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

namespace testsupport {

class IcecastServer {
public:
    ~IcecastServer(); // Stop()

    // Whether icecast2 and ffmpeg are installed.
    static bool Available();
    // Starts the server on an ephemeral port (another one when the server cannot have it);
    // false (with Error()) when it does not answer.
    bool Start();
    void Stop();
    const std::string& Error() const { return FError; }

    std::uint16_t Port() const { return FPort; }
    // "http://127.0.0.1:<port>" + mount.
    std::string Url(const std::string& mount) const;
    // Streams `file` in a loop (at its own pace, without re-encoding) to `mount` ("/x.mp3");
    // returns once the mount is listed by the server.
    bool StartSource(const std::string& mount, const std::string& file,
                     const std::string& contentType = "audio/mpeg");
    // Sets the mount's title through the admin interface.
    bool SetTitle(const std::string& mount, const std::string& title);

private:
    enum class TStart { Answered, Exited, Failed };
    TStart StartOn(std::uint16_t port);

    QTemporaryDir FDir;
    std::uint16_t FPort = 0;
    std::string FError;
    ChildProcess FServer;
    ChildProcess FSource;
};

} // namespace testsupport
