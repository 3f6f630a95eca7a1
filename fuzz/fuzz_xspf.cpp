// Fuzz target: the XSPF playlist reader.

#include "clsXspfPlaylistReader.h"
#include "glbDecl.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TXspfPlaylistReader reader;
    reader.LoadFromBytes(body, QString());
    int entries = 0;
    // Each entry Next yields is counted, so the total can be checked against Items afterwards.
    while (reader.Next()) {
        // Only stream addresses become entries.
        if (!IsStreamUrl(reader.Location()))
            __builtin_trap();
        ++entries;
    }
    // The walk must see exactly as many entries as Items holds, and the skipped count must not be
    // negative; either breach traps.
    if (entries != int(reader.Items().size()) || reader.SkippedCount() < 0)
        __builtin_trap();
    return 0;
}
