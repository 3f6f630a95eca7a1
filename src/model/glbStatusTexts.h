#pragma once
// The program's own wording of HTTP status codes, socket error codes and audio-library error
// codes, in English (the log's form). Pure lookups; safe on any thread.

#include "glbDecl.h"

QString HttpStatusText(Integer code);  // unknown codes: "Unknown response"
QString SocketErrorText(Integer code); // unknown codes: "Unrecognized socket error code"
QString BassErrorText(Integer code);   // unknown codes: "Not a BASS error code"

// One of the program's fixed status texts (the ones above, the task result names, the internal
// error texts) in the program's language; any other text comes back as it is.
QString ShownStatusText(const QString& english);
// Both forms of one of those texts.
TLocalText LocalStatusText(const QString& english);
