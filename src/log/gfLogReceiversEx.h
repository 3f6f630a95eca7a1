#pragma once
// The log file receiver: buffers lines and appends them to the log file in groups.
// Threading: main thread.

#include "gfLogEx.h"

class TTextFileLogReceiver : public TLogReceiver {
public:
    // Empty buffer, FlushThreshold 100, OverwriteExisting on.
    TTextFileLogReceiver(const QString& filename, bool useUTF8);
    ~TTextFileLogReceiver() override; // finalises: writes what is still buffered

    const QStringList& Messages() const { return FMessages; }
    QString Filename() const { return FFilename; }
    bool UseUTF8() const { return FUseUTF8; }
    int FlushThreshold() const { return FFlushThreshold; }
    // At least 1; flushes at once when the buffer already holds that many lines.
    void SetFlushThreshold(int value);
    bool OverwriteExisting() const { return FOverwriteExisting; }
    void SetOverwriteExisting(bool value) { FOverwriteExisting = value; }

    // Creates or truncates the file, with the UTF-8 byte-order mark when UseUTF8.
    void CreateLogFile();
    // Appends the buffered lines, each ended with CR LF, and empties the buffer. When writing
    // fails the error is raised and the lines stay buffered.
    void FlushMessages();

protected:
    void DoInitializeReceiver() override;
    void DoFinalizeReceiver() override;
    void DoReceivePacket(const TLogMsgPacket& packet) override;

private:
    void FlushIfDue();

    QString FFilename;
    int FFlushThreshold = 100;
    bool FUseUTF8;
    QStringList FMessages;
    bool FOverwriteExisting = true;
};
