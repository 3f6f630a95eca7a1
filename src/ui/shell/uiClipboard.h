#pragma once
// The clipboard as the address prompt uses it.
// Threading: main thread only.

#include <QString>

// The clipboard's text (trimmed) when it is a stream address (IsStreamUrl: http, https or mms),
// otherwise the empty string.
QString ClipboardStreamUrl();
