// Fuzz target: the playlist readers. The first byte picks the format, the rest is the file.

#include "clsPlaylistReader.h"
#include "glbDecl.h"
#include "glbPlaylist.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const TPlaylistFormat formats[] = {plM3u, plPls, plAsx, plWax, plWsx};
    const TPlaylistFormat format = formats[data[0] % 5];
    const QByteArray body(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    auto reader = CreatePlaylistReader(format);
    reader->LoadFromBytes(body, QString());
    while (reader->Next()) {
        // Only stream addresses become entries.
        if (!IsStreamUrl(reader->Location()))
            __builtin_trap();
    }
    return 0;
}
