#pragma once
// The program's own wording of HTTP status codes, socket error codes and audio-library error
// codes. Pure lookups; safe on any thread.

#include "glbDecl.h"

QString HttpStatusText(Integer code);  // unknown codes: "Unknown response"
QString SocketErrorText(Integer code); // unknown codes: "Unrecognized socket error code"
QString BassErrorText(Integer code);   // unknown codes: "Not a BASS error code"
