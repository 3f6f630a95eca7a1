/*
 * Runs real icecast2 and ffmpeg processes on loopback for tests. Start picks a port and calls
 * StartOn, which writes a configuration into FDir, launches the server through FServer and polls
 * its status page. StartSource then uses FPort from that run to push a looped file to a mount
 * through FSource, and SetTitle goes through the admin interface on the same port. Stop ends the
 * source before the server. The two password constants are shared by the configuration, the source
 * address and the admin header.
 */
#include "IcecastServer.h"

#include "LoopbackHttpServer.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace testsupport {

namespace {
constexpr const char* kSourcePassword = "quorvanel-source";
constexpr const char* kAdminPassword = "quorvanel-admin";

// HTTP Basic credentials: the Base64 form of "admin:" followed by the admin password from the
// configuration.
std::string AdminAuthorization() {
    return "Basic " + QByteArray(QByteArray("admin:") + kAdminPassword).toBase64().toStdString();
}
} // namespace

IcecastServer::~IcecastServer() {
    Stop();
}

bool IcecastServer::Available() {
    return ProgramAvailable("icecast2") && ProgramAvailable("ffmpeg");
}

bool IcecastServer::Start() {
    // The port is free when picked, but another process may take it before the server binds
    // it; the server then exits at once, and another port is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        FPort = UnusedLoopbackPort();
        // At most five ports are tried. Failed ends at once, because it covers an unwritable
        // configuration, a program that would not start, and a server that keeps running without
        // answering.
        switch (StartOn(FPort)) {
        case TStart::Answered:
            return true;
        case TStart::Exited:
            continue;
        case TStart::Failed:
            return false;
        }
    }
    return false;
}

IcecastServer::TStart IcecastServer::StartOn(std::uint16_t port) {
    std::string dir = FDir.path().toStdString();
    // The server writes its logs as the icecast2 user after dropping root.
    ::chmod(dir.c_str(), 0755);
    std::string logDir = dir + "/log";
    ::mkdir(logDir.c_str(), 0777);
    ::chmod(logDir.c_str(), 0777);
    // The changeowner block is added only when running as root, since only then does the server
    // drop to that user.
    std::string owner = ::geteuid() == 0 ? "<changeowner><user>icecast2</user>"
                                           "<group>icecast</group></changeowner>"
                                         : "";
    std::string config =
        "<icecast>\n"
        "<location>loopback</location><admin>test@localhost</admin>\n"
        "<limits><clients>50</clients><sources>5</sources><queue-size>524288</queue-size>"
        "<client-timeout>30</client-timeout><header-timeout>15</header-timeout>"
        "<source-timeout>10</source-timeout><burst-on-connect>1</burst-on-connect>"
        "<burst-size>65535</burst-size></limits>\n"
        "<authentication><source-password>" +
        std::string(kSourcePassword) +
        "</source-password><admin-user>admin</admin-user><admin-password>" + kAdminPassword +
        "</admin-password></authentication>\n"
        "<hostname>127.0.0.1</hostname>\n"
        "<listen-socket><port>" +
        std::to_string(port) +
        "</port><bind-address>127.0.0.1</bind-address></listen-socket>\n"
        "<fileserve>1</fileserve>\n"
        "<paths><basedir>/usr/share/icecast2</basedir><logdir>" +
        logDir +
        "</logdir><webroot>/usr/share/icecast2/web</webroot>"
        "<adminroot>/usr/share/icecast2/admin</adminroot></paths>\n"
        "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
        "<loglevel>2</loglevel></logging>\n"
        "<security><chroot>0</chroot>" +
        owner +
        "</security>\n"
        "</icecast>\n";
    std::string configFile = dir + "/icecast.xml";
    QFile file(QString::fromStdString(configFile));
    if (!file.open(QIODevice::WriteOnly)) {
        FError = "cannot write the configuration";
        return TStart::Failed;
    }
    file.write(config.c_str());
    file.close();
    // The server's standard output and standard error go to icecast.out, which is later read for
    // the error message.
    if (!FServer.Start({"icecast2", "-c", configFile}, {}, false, dir + "/icecast.out")) {
        FError = "icecast2 did not start";
        return TStart::Failed;
    }
    // The result stays Failed when the polling times out with the server still running, so Start
    // does not retry then.
    TStart result = TStart::Failed;
    // Up to 250 polls 20 ms apart, about 5 seconds in all, until the status page returns 200.
    for (int i = 0; i < 250; ++i) {
        if (LoopbackGet(port, "/status-json.xsl") == 200)
            return TStart::Answered;
        if (!FServer.Running()) {
            result = TStart::Exited;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    QFile out(QString::fromStdString(dir + "/icecast.out"));
    out.open(QIODevice::ReadOnly);
    QFile errors(QString::fromStdString(logDir + "/error.log"));
    errors.open(QIODevice::ReadOnly);
    // The message joins the server's own output with at most the last 2000 bytes of its error log.
    FError = "icecast2 does not answer on port " + std::to_string(port) + ": " +
             out.readAll().toStdString() + errors.readAll().right(2000).toStdString();
    // The server is stopped on both failure paths, so a retry starts with no process left over.
    FServer.Stop();
    return result;
}

void IcecastServer::Stop() {
    FSource.Stop();
    FServer.Stop();
}

// A plain http address, without the TLS front.
std::string IcecastServer::Url(const std::string& mount) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + mount;
}

bool IcecastServer::StartSource(const std::string& mount, const std::string& file,
                                const std::string& contentType) {
    std::string target = "icecast://source:" + std::string(kSourcePassword) +
                         "@127.0.0.1:" + std::to_string(FPort) + mount;
    std::string format = contentType == "audio/mpeg" ? "mp3" : "ogg";
    // Streams the file in an endless loop at its real playback rate, copying its codec.
    // "audio/mpeg" sends mp3, and every other content type sends ogg.
    if (!FSource.Start({"ffmpeg", "-nostdin", "-v", "error", "-re", "-stream_loop", "-1", "-i",
                        file, "-c", "copy", "-content_type", contentType, "-ice_name",
                        "Loopback Icecast", "-f", format, target},
                       {}, false, FDir.path().toStdString() + "/ffmpeg.log"))
        return false;
    // Up to about 5 seconds: success once the status page lists a listenurl and names the mount.
    // It gives up early if ffmpeg exits.
    for (int i = 0; i < 250; ++i) {
        std::string body;
        if (LoopbackGet(FPort, "/status-json.xsl", {}, &body) == 200 &&
            body.find("\"listenurl\"") != std::string::npos &&
            body.find(mount) != std::string::npos)
            return true;
        if (!FSource.Running())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The mount and the title are percent-encoded so that spaces or '&' cannot split the query. A 200
// from the admin endpoint counts as success.
bool IcecastServer::SetTitle(const std::string& mount, const std::string& title) {
    QByteArray song = QUrl::toPercentEncoding(QString::fromStdString(title));
    QByteArray where = QUrl::toPercentEncoding(QString::fromStdString(mount));
    std::string path =
        "/admin/metadata?mount=" + where.toStdString() + "&mode=updinfo&song=" + song.toStdString();
    return LoopbackGet(FPort, path, {{"Authorization", AdminAuthorization()}}) == 200;
}

} // namespace testsupport
