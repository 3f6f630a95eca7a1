// An import that runs out of disk space: it fails, stores nothing, and the catalogue file stays
// usable. The full disk is a file size limit in a child process.

#include "DbTestSupport.h"

#include "clsXMLExchange.h"

#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

namespace {

TEST(DiskFull, ImportRollsBackAndTheCatalogueStaysUsable) {
    testsupport::TempDir dir;
    const QString catalogue = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    GenerateCatalogue(catalogue);
    const QString xml = dir.File(QStringLiteral("list.xml"));
    {
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<quorvanelradio><stations>\n");
        // Writes 3000 stations with one source each, enough that the import must outgrow the
        // child's size allowance.
        for (int i = 1; i <= 3000; ++i)
            f.write("<station name=\"Station " + QByteArray::number(i) +
                    "\" genre=\"Genre\" country=\"Country\"><sources><source location=\"http://"
                    "full/" +
                    QByteArray::number(i) + "\"/></sources></station>\n");
        f.write("</stations></quorvanelradio>\n");
    }
    // The size of the freshly generated catalogue is the base for the child's file size limit.
    const qint64 sizeBefore = QFileInfo(catalogue).size();

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The import runs in a forked child, so the file size limit applies only there; the pipe
    // carries the caught exception's text back to the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Ignoring SIGXFSZ turns a write past the limit into a failed call instead of a killed
        // process, so the import can raise its error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the current size plus 64 KiB, e.g. a 100000-byte file may grow to 165536
        // bytes.
        const rlim_t limit = rlim_t(sizeBefore + 64 * 1024);
        const rlimit rl{limit, limit};
        // Exit code 0 means the import threw, 1 that it succeeded and 3 that setrlimit failed; the
        // parent accepts only 0.
        int code = 3;
        QByteArray message;
        if (::setrlimit(RLIMIT_FSIZE, &rl) == 0) {
            try {
                TXmlDistributionDBImport importer;
                importer.XMLFilename = xml;
                importer.SqliteFilename = catalogue;
                importer.Execute();
                code = 1;
            } catch (const Exception& e) {
                message = (e.ClassName() + QStringLiteral(": ") + e.Message()).toUtf8();
                code = 0;
            }
        }
        // The message is written even when it is empty, then _exit ends the child without running
        // the copied destructors or exit handlers.
        [[maybe_unused]] auto written = ::write(pipeFds[1], message.constData(), message.size());
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    QByteArray message;
    char buffer[512];
    // read returns 0 once the child exits, because the parent closed its own write end before
    // reading.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the import must fail on the full disk";
    EXPECT_TRUE(message.startsWith("ESQLiteError: ")) << message.constData();

    // The earlier file: opens, holds its header and no stations, passes the engine's check, and
    // takes a new import.
    TRadioDB rdb;
    rdb.DBOpen(catalogue, false);
    // The failed import left no stations and no sources, and the version header is still the one
    // the generator wrote.
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 0);
    EXPECT_EQ(rdb.Reader().Counts().Sources(), 0);
    EXPECT_EQ(rdb.Version(), (TVersion{1, 0, 0, 0}));
    EXPECT_EQ(Scalar(rdb.Connection(), QStringLiteral("PRAGMA integrity_check;")),
              QStringLiteral("ok"));
    rdb.DBClose();
    // A second import in this process, with no size limit, must succeed on the same file.
    TXmlDistributionDBImport importer;
    importer.XMLFilename = xml;
    importer.SqliteFilename = catalogue;
    importer.Execute();
    EXPECT_EQ(importer.ImportedStationsCount(), 3000);
}

} // namespace
