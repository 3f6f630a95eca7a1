/*
 * Formats each accepted packet into a buffered line and writes the buffer to the file when it
 * reaches the threshold, when the threshold is lowered and at finalisation. The file is created or
 * truncated at initialisation unless an existing one is kept.
 */
#include "gfLogReceiversEx.h"

#include <QFile>

#include <algorithm>

TTextFileLogReceiver::TTextFileLogReceiver(const QString& filename, bool useUTF8)
    : FFilename(filename), FUseUTF8(useUTF8) {}

TTextFileLogReceiver::~TTextFileLogReceiver() {
    try {
        Finalize();
    } catch (...) {
        // the remaining lines cannot be written; nothing else to do at this point
    }
}

void TTextFileLogReceiver::SetFlushThreshold(int value) {
    // Zero or less becomes 1, which writes each line as it arrives.
    FFlushThreshold = std::max(1, value);
    FlushIfDue();
}

void TTextFileLogReceiver::FlushIfDue() {
    // A disabled receiver keeps its lines buffered.
    if (Enabled() && FMessages.size() >= FFlushThreshold)
        FlushMessages();
}

void TTextFileLogReceiver::CreateLogFile() {
    QFile file(FFilename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFilesystemError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(FFilename, file.errorString()));
    if (FUseUTF8 && file.write("\xEF\xBB\xBF", 3) != 3)
        throw EFilesystemError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(FFilename, file.errorString()));
}

void TTextFileLogReceiver::FlushMessages() {
    if (FMessages.isEmpty())
        return;
    if (!QFile::exists(FFilename))
        CreateLogFile();
    QFile file(FFilename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EFilesystemError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(FFilename, file.errorString()));
    QByteArray bytes;
    for (const QString& line : std::as_const(FMessages)) {
        bytes += FUseUTF8 ? line.toUtf8() : line.toLocal8Bit();
        bytes += "\r\n";
    }
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EFilesystemError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(FFilename, file.errorString()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EFilesystemError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(FFilename, file.errorString()));
    // Emptied only after writing and closing succeeded. An exception before this keeps the lines,
    // and when it is raised from DoReceivePacket it counts as a failed packet in ReceiveMsgPacket.
    FMessages.clear();
}

void TTextFileLogReceiver::DoInitializeReceiver() {
    // With OverwriteExisting off, an existing file is kept and appended to.
    if (FOverwriteExisting || !QFile::exists(FFilename))
        CreateLogFile();
}

void TTextFileLogReceiver::DoFinalizeReceiver() {
    // Once disabled, including after four failed packets in a row, the buffered lines are not
    // written.
    if (Enabled())
        FlushMessages();
}

void TTextFileLogReceiver::DoReceivePacket(const TLogMsgPacket& packet) {
    FMessages.append(Formatter().FormatText(packet));
    FlushIfDue();
}
