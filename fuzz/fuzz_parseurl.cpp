// Fuzz target: the address splitter. Input: the current path, a newline, the address.

#include "glbHttpUtils.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype nl = input.indexOf(u'\n');
    QString path = nl < 0 ? QString() : input.left(nl);
    const QString url = nl < 0 ? input : input.mid(nl + 1);
    QString proto, user, pass, host, port;
    ParseURL(url, proto, user, pass, host, port, path);
    // The separators never end up inside the parts they separate.
    if (host.contains(u'/') || host.contains(u'@') || port.contains(u':') || user.contains(u':'))
        __builtin_trap();
    return 0;
}
