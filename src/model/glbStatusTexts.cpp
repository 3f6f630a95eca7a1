/*
 * Turns HTTP status codes, Windows Sockets error codes and BASS audio library error codes into
 * English messages, and translates status texts in the context "TStatusTexts". Each code family
 * has a constant table of code and text pairs, searched by binary search in Lookup. A code missing
 * from its table gives that family's fallback text. The tables hold English only, marked for
 * translation extraction; callers that need the shown form pass the English through
 * ShownStatusText or LocalStatusText, which also serve other texts marked with this context.
 */
#include "glbStatusTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// A single table entry; Text points at a string literal, so the tables are built at compile time.
struct TCodeText {
    // The sort key. Each table is ascending by Code with no repeats; if a code were repeated,
    // Lookup would return only its first entry.
    Integer Code;
    // English source text, never translated here; it is also the key ShownStatusText looks up.
    const char* Text;
};

// Each table is sorted by code.
constexpr TCodeText HttpTexts[] = {
    {100, QT_TRANSLATE_NOOP("TStatusTexts", "Continue")},
    {101, QT_TRANSLATE_NOOP("TStatusTexts", "Switching Protocols")},
    {200, QT_TRANSLATE_NOOP("TStatusTexts", "OK")},
    {201, QT_TRANSLATE_NOOP("TStatusTexts", "Created")},
    {202, QT_TRANSLATE_NOOP("TStatusTexts", "Accepted")},
    {203, QT_TRANSLATE_NOOP("TStatusTexts", "Non-Authoritative Information")},
    {204, QT_TRANSLATE_NOOP("TStatusTexts", "No Content")},
    {205, QT_TRANSLATE_NOOP("TStatusTexts", "Reset Content")},
    {206, QT_TRANSLATE_NOOP("TStatusTexts", "Partial Content")},
    {300, QT_TRANSLATE_NOOP("TStatusTexts", "Multiple Choices")},
    {301, QT_TRANSLATE_NOOP("TStatusTexts", "Moved Permanently")},
    {302, QT_TRANSLATE_NOOP("TStatusTexts", "Found")},
    {303, QT_TRANSLATE_NOOP("TStatusTexts", "See Other")},
    {304, QT_TRANSLATE_NOOP("TStatusTexts", "Not Modified")},
    {305, QT_TRANSLATE_NOOP("TStatusTexts", "Use Proxy")},
    {307, QT_TRANSLATE_NOOP("TStatusTexts", "Temporary Redirect")},
    {400, QT_TRANSLATE_NOOP("TStatusTexts", "Bad Request")},
    {401, QT_TRANSLATE_NOOP("TStatusTexts", "Unauthorized")},
    {402, QT_TRANSLATE_NOOP("TStatusTexts", "Payment Required")},
    {403, QT_TRANSLATE_NOOP("TStatusTexts", "Forbidden")},
    {404, QT_TRANSLATE_NOOP("TStatusTexts", "Not Found")},
    {405, QT_TRANSLATE_NOOP("TStatusTexts", "Method Not Allowed")},
    {406, QT_TRANSLATE_NOOP("TStatusTexts", "Not Acceptable")},
    {407, QT_TRANSLATE_NOOP("TStatusTexts", "Proxy Authentication Required")},
    {408, QT_TRANSLATE_NOOP("TStatusTexts", "Request Timeout")},
    {409, QT_TRANSLATE_NOOP("TStatusTexts", "Conflict")},
    {410, QT_TRANSLATE_NOOP("TStatusTexts", "Gone")},
    {411, QT_TRANSLATE_NOOP("TStatusTexts", "Length Required")},
    {412, QT_TRANSLATE_NOOP("TStatusTexts", "Precondition Failed")},
    {413, QT_TRANSLATE_NOOP("TStatusTexts", "Request Entity Too Large")},
    {414, QT_TRANSLATE_NOOP("TStatusTexts", "Request-URI Too Long")},
    {415, QT_TRANSLATE_NOOP("TStatusTexts", "Unsupported Media Type")},
    {416, QT_TRANSLATE_NOOP("TStatusTexts", "Requested Range Not Satisfiable")},
    {417, QT_TRANSLATE_NOOP("TStatusTexts", "Expectation Failed")},
    {501, QT_TRANSLATE_NOOP("TStatusTexts", "Not Implemented")},
    {502, QT_TRANSLATE_NOOP("TStatusTexts", "Bad Gateway")},
    {503, QT_TRANSLATE_NOOP("TStatusTexts", "Service Unavailable")},
    {504, QT_TRANSLATE_NOOP("TStatusTexts", "Gateway Timeout")},
    {505, QT_TRANSLATE_NOOP("TStatusTexts", "HTTP Version Not Supported")},
};

// Windows Sockets error numbers, with their constant names in brackets. Kept ascending like the
// other tables, because Lookup relies on that order.
constexpr TCodeText SocketTexts[] = {
    {6, QT_TRANSLATE_NOOP("TStatusTexts",
                          "Specified event object handle is invalid. (WSA_INVALID_HANDLE)")},
    {8,
     QT_TRANSLATE_NOOP("TStatusTexts", "Insufficient memory available. (WSA_NOT_ENOUGH_MEMORY)")},
    {87, QT_TRANSLATE_NOOP("TStatusTexts",
                           "One or more parameters are invalid. (WSA_INVALID_PARAMETER)")},
    {995,
     QT_TRANSLATE_NOOP("TStatusTexts", "Overlapped operation aborted. (WSA_OPERATION_ABORTED)")},
    {996,
     QT_TRANSLATE_NOOP("TStatusTexts",
                       "Overlapped I/O event object not in signaled state. (WSA_IO_INCOMPLETE)")},
    {997, QT_TRANSLATE_NOOP("TStatusTexts",
                            "Overlapped operations will complete later. (WSA_IO_PENDING)")},
    {10004, QT_TRANSLATE_NOOP("TStatusTexts", "Interrupted function call. (WSAEINTR)")},
    {10009, QT_TRANSLATE_NOOP("TStatusTexts", "File handle is not valid. (WSAEBADF)")},
    {10013, QT_TRANSLATE_NOOP("TStatusTexts", "Permission denied. (WSAEACCES)")},
    {10014, QT_TRANSLATE_NOOP("TStatusTexts", "Bad address. (WSAEFAULT)")},
    {10022, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid argument. (WSAEINVAL)")},
    {10024, QT_TRANSLATE_NOOP("TStatusTexts", "Too many open files. (WSAEMFILE)")},
    {10035,
     QT_TRANSLATE_NOOP("TStatusTexts", "Resource temporarily unavailable. (WSAEWOULDBLOCK)")},
    {10036, QT_TRANSLATE_NOOP("TStatusTexts", "Operation now in progress. (WSAEINPROGRESS)")},
    {10037, QT_TRANSLATE_NOOP("TStatusTexts", "Operation already in progress. (WSAEALREADY)")},
    {10038, QT_TRANSLATE_NOOP("TStatusTexts", "Socket operation on nonsocket. (WSAENOTSOCK)")},
    {10039, QT_TRANSLATE_NOOP("TStatusTexts", "Destination address required. (WSAEDESTADDRREQ)")},
    {10040, QT_TRANSLATE_NOOP("TStatusTexts", "Message too long. (WSAEMSGSIZE)")},
    {10041, QT_TRANSLATE_NOOP("TStatusTexts", "Protocol wrong type for socket. (WSAEPROTOTYPE)")},
    {10042, QT_TRANSLATE_NOOP("TStatusTexts", "Bad protocol option. (WSAENOPROTOOPT)")},
    {10043, QT_TRANSLATE_NOOP("TStatusTexts", "Protocol not supported. (WSAEPROTONOSUPPORT)")},
    {10044, QT_TRANSLATE_NOOP("TStatusTexts", "Socket type not supported. (WSAESOCKTNOSUPPORT)")},
    {10045, QT_TRANSLATE_NOOP("TStatusTexts", "Operation not supported. (WSAEOPNOTSUPP)")},
    {10046, QT_TRANSLATE_NOOP("TStatusTexts", "Protocol family not supported. (WSAEPFNOSUPPORT)")},
    {10047,
     QT_TRANSLATE_NOOP("TStatusTexts",
                       "Address family not supported by protocol family. (WSAEAFNOSUPPORT)")},
    {10048, QT_TRANSLATE_NOOP("TStatusTexts", "Address already in use. (WSAEADDRINUSE)")},
    {10049,
     QT_TRANSLATE_NOOP("TStatusTexts", "Cannot assign requested address. (WSAEADDRNOTAVAIL)")},
    {10050, QT_TRANSLATE_NOOP("TStatusTexts", "Network is down. (WSAENETDOWN)")},
    {10051, QT_TRANSLATE_NOOP("TStatusTexts", "Network is unreachable. (WSAENETUNREACH)")},
    {10052,
     QT_TRANSLATE_NOOP("TStatusTexts", "Network dropped connection on reset. (WSAENETRESET)")},
    {10053,
     QT_TRANSLATE_NOOP("TStatusTexts", "Software caused connection abort. (WSAECONNABORTED)")},
    {10054, QT_TRANSLATE_NOOP("TStatusTexts", "Connection reset by peer. (WSAECONNRESET)")},
    {10055, QT_TRANSLATE_NOOP("TStatusTexts", "No buffer space available. (WSAENOBUFS)")},
    {10056, QT_TRANSLATE_NOOP("TStatusTexts", "Socket is already connected. (WSAEISCONN)")},
    {10057, QT_TRANSLATE_NOOP("TStatusTexts", "Socket is not connected. (WSAENOTCONN)")},
    {10058, QT_TRANSLATE_NOOP("TStatusTexts", "Cannot send after socket shutdown. (WSAESHUTDOWN)")},
    {10059, QT_TRANSLATE_NOOP("TStatusTexts", "Too many references. (WSAETOOMANYREFS)")},
    {10060, QT_TRANSLATE_NOOP("TStatusTexts", "Connection timed out. (WSAETIMEDOUT)")},
    {10061, QT_TRANSLATE_NOOP("TStatusTexts", "Connection refused. (WSAECONNREFUSED)")},
    {10062, QT_TRANSLATE_NOOP("TStatusTexts", "Cannot translate name. (WSAELOOP)")},
    {10063, QT_TRANSLATE_NOOP("TStatusTexts", "Name too long. (WSAENAMETOOLONG)")},
    {10064, QT_TRANSLATE_NOOP("TStatusTexts", "Host is down. (WSAEHOSTDOWN)")},
    {10065, QT_TRANSLATE_NOOP("TStatusTexts", "No route to host. (WSAEHOSTUNREACH)")},
    {10066, QT_TRANSLATE_NOOP("TStatusTexts", "Directory not empty. (WSAENOTEMPTY)")},
    {10067, QT_TRANSLATE_NOOP("TStatusTexts", "Too many processes. (WSAEPROCLIM)")},
    {10068, QT_TRANSLATE_NOOP("TStatusTexts", "User quota exceeded. (WSAEUSERS)")},
    {10069, QT_TRANSLATE_NOOP("TStatusTexts", "Disk quota exceeded. (WSAEDQUOT)")},
    {10070, QT_TRANSLATE_NOOP("TStatusTexts", "Stale file handle reference. (WSAESTALE)")},
    {10071, QT_TRANSLATE_NOOP("TStatusTexts", "Item is remote. (WSAEREMOTE)")},
    {10091,
     QT_TRANSLATE_NOOP("TStatusTexts", "Network subsystem is unavailable. (WSASYSNOTREADY)")},
    {10092,
     QT_TRANSLATE_NOOP("TStatusTexts", "Winsock.dll version out of range. (WSAVERNOTSUPPORTED)")},
    {10093, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Successful WSAStartup not yet performed. (WSANOTINITIALISED)")},
    {10101, QT_TRANSLATE_NOOP("TStatusTexts", "Graceful shutdown in progress. (WSAEDISCON)")},
    {10102, QT_TRANSLATE_NOOP("TStatusTexts", "No more results. (WSAENOMORE)")},
    {10103, QT_TRANSLATE_NOOP("TStatusTexts", "Call has been canceled. (WSAECANCELLED)")},
    {10104,
     QT_TRANSLATE_NOOP("TStatusTexts", "Procedure call table is invalid. (WSAEINVALIDPROCTABLE)")},
    {10105,
     QT_TRANSLATE_NOOP("TStatusTexts", "Service provider is invalid. (WSAEINVALIDPROVIDER)")},
    {10106, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Service provider failed to initialize. (WSAEPROVIDERFAILEDINIT)")},
    {10107, QT_TRANSLATE_NOOP("TStatusTexts", "System call failure. (WSASYSCALLFAILURE)")},
    {10108, QT_TRANSLATE_NOOP("TStatusTexts", "Service not found. (WSASERVICE_NOT_FOUND)")},
    {10109, QT_TRANSLATE_NOOP("TStatusTexts", "Class type not found. (WSATYPE_NOT_FOUND)")},
    {10110, QT_TRANSLATE_NOOP("TStatusTexts", "No more results. (WSA_E_NO_MORE)")},
    {10111, QT_TRANSLATE_NOOP("TStatusTexts", "Call was canceled. (WSA_E_CANCELLED)")},
    {10112, QT_TRANSLATE_NOOP("TStatusTexts", "Database query was refused. (WSAEREFUSED)")},
    {11001, QT_TRANSLATE_NOOP("TStatusTexts", "Host not found. (WSAHOST_NOT_FOUND)")},
    {11002, QT_TRANSLATE_NOOP("TStatusTexts", "Nonauthoritative host not found. (WSATRY_AGAIN)")},
    {11003, QT_TRANSLATE_NOOP("TStatusTexts", "This is a nonrecoverable error. (WSANO_RECOVERY)")},
    {11004, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Valid name, no data record of requested type. (WSANO_DATA)")},
    {11005, QT_TRANSLATE_NOOP("TStatusTexts", "QOS receivers. (WSA_QOS_RECEIVERS)")},
    {11006, QT_TRANSLATE_NOOP("TStatusTexts", "QOS senders. (WSA_QOS_SENDERS)")},
    {11007, QT_TRANSLATE_NOOP("TStatusTexts", "No QOS senders. (WSA_QOS_NO_SENDERS)")},
    {11008, QT_TRANSLATE_NOOP("TStatusTexts", "QOS no receivers. (WSA_QOS_NO_RECEIVERS)")},
    {11009,
     QT_TRANSLATE_NOOP("TStatusTexts", "QOS request confirmed. (WSA_QOS_REQUEST_CONFIRMED)")},
    {11010, QT_TRANSLATE_NOOP("TStatusTexts", "QOS admission error. (WSA_QOS_ADMISSION_FAILURE)")},
    {11011, QT_TRANSLATE_NOOP("TStatusTexts", "QOS policy failure. (WSA_QOS_POLICY_FAILURE)")},
    {11012, QT_TRANSLATE_NOOP("TStatusTexts", "QOS bad style. (WSA_QOS_BAD_STYLE)")},
    {11013, QT_TRANSLATE_NOOP("TStatusTexts", "QOS bad object. (WSA_QOS_BAD_OBJECT)")},
    {11014,
     QT_TRANSLATE_NOOP("TStatusTexts", "QOS traffic control error. (WSA_QOS_TRAFFIC_CTRL_ERROR)")},
    {11015, QT_TRANSLATE_NOOP("TStatusTexts", "QOS generic error. (WSA_QOS_GENERIC_ERROR)")},
    {11016, QT_TRANSLATE_NOOP("TStatusTexts", "QOS service type error. (WSA_QOS_ESERVICETYPE)")},
    {11017, QT_TRANSLATE_NOOP("TStatusTexts", "QOS flowspec error. (WSA_QOS_EFLOWSPEC)")},
    {11018,
     QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS provider buffer. (WSA_QOS_EPROVSPECBUF)")},
    {11019, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS filter style. (WSA_QOS_EFILTERSTYLE)")},
    {11020, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS filter type. (WSA_QOS_EFILTERTYPE)")},
    {11021,
     QT_TRANSLATE_NOOP("TStatusTexts", "Incorrect QOS filter count. (WSA_QOS_EFILTERCOUNT)")},
    {11022, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS object length. (WSA_QOS_EOBJLENGTH)")},
    {11023, QT_TRANSLATE_NOOP("TStatusTexts", "Incorrect QOS flow count. (WSA_QOS_EFLOWCOUNT)")},
    {11024, QT_TRANSLATE_NOOP("TStatusTexts", "Unrecognized QOS object. (WSA_QOS_EUNKOWNPSOBJ)")},
    {11025, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS policy object. (WSA_QOS_EPOLICYOBJ)")},
    {11026, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS flow descriptor. (WSA_QOS_EFLOWDESC)")},
    {11027, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Invalid QOS provider-specific flowspec. (WSA_QOS_EPSFLOWSPEC)")},
    {11028, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Invalid QOS provider-specific filterspec. (WSA_QOS_EPSFILTERSPEC)")},
    {11029, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Invalid QOS shape discard mode object. (WSA_QOS_ESDMODEOBJ)")},
    {11030,
     QT_TRANSLATE_NOOP("TStatusTexts", "Invalid QOS shaping rate object. (WSA_QOS_ESHAPERATEOBJ)")},
    {11031, QT_TRANSLATE_NOOP("TStatusTexts",
                              "Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)")},
};

// The entry for -1 comes first so the table stays ascending. A code absent from it, such as 10,
// gives the fallback text.
constexpr TCodeText BassTexts[] = {
    {-1, QT_TRANSLATE_NOOP("TStatusTexts", "Some other mystery problem")},
    {0, QT_TRANSLATE_NOOP("TStatusTexts", "Succeeded")},
    {1, QT_TRANSLATE_NOOP("TStatusTexts", "Memory error")},
    {2, QT_TRANSLATE_NOOP("TStatusTexts", "Cannot open the file")},
    {3, QT_TRANSLATE_NOOP("TStatusTexts", "Cannot find a free sound driver")},
    {4, QT_TRANSLATE_NOOP("TStatusTexts", "The sample buffer was lost")},
    {5, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid handle")},
    {6, QT_TRANSLATE_NOOP("TStatusTexts", "Unsupported sample format")},
    {7, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid position")},
    {8, QT_TRANSLATE_NOOP("TStatusTexts", "BASS_Init has not been successfully called")},
    {9, QT_TRANSLATE_NOOP("TStatusTexts", "BASS_Start has not been successfully called")},
    {14, QT_TRANSLATE_NOOP("TStatusTexts", "Already initialized/paused/whatever")},
    {18, QT_TRANSLATE_NOOP("TStatusTexts", "Can't get a free channel")},
    {19, QT_TRANSLATE_NOOP("TStatusTexts", "An illegal type was specified")},
    {20, QT_TRANSLATE_NOOP("TStatusTexts", "An illegal parameter was specified")},
    {21, QT_TRANSLATE_NOOP("TStatusTexts", "No 3D support")},
    {22, QT_TRANSLATE_NOOP("TStatusTexts", "No EAX support")},
    {23, QT_TRANSLATE_NOOP("TStatusTexts", "Illegal device number")},
    {24, QT_TRANSLATE_NOOP("TStatusTexts", "Not playing")},
    {25, QT_TRANSLATE_NOOP("TStatusTexts", "Illegal sample rate")},
    {27, QT_TRANSLATE_NOOP("TStatusTexts", "The stream is not a file stream")},
    {29, QT_TRANSLATE_NOOP("TStatusTexts", "No hardware voices available")},
    {31, QT_TRANSLATE_NOOP("TStatusTexts", "The MOD music has no sequence data")},
    {32, QT_TRANSLATE_NOOP("TStatusTexts", "No internet connection could be opened")},
    {33, QT_TRANSLATE_NOOP("TStatusTexts", "Couldn't create the file")},
    {34, QT_TRANSLATE_NOOP("TStatusTexts", "Effects are not enabled")},
    {37, QT_TRANSLATE_NOOP("TStatusTexts", "Requested data is not available")},
    {38, QT_TRANSLATE_NOOP("TStatusTexts", "The channel is a \"decoding channel\"")},
    {39, QT_TRANSLATE_NOOP("TStatusTexts", "A sufficient DirectX version is not installed")},
    {40, QT_TRANSLATE_NOOP("TStatusTexts", "Connection timeout")},
    {41, QT_TRANSLATE_NOOP("TStatusTexts", "Unsupported file format")},
    {42, QT_TRANSLATE_NOOP("TStatusTexts", "Unavailable speaker")},
    {43, QT_TRANSLATE_NOOP("TStatusTexts", "Invalid BASS version (used by add-ons)")},
    {44, QT_TRANSLATE_NOOP("TStatusTexts", "Codec is not available/supported")},
    {45, QT_TRANSLATE_NOOP("TStatusTexts", "The channel/file has ended")},
    {46, QT_TRANSLATE_NOOP("TStatusTexts", "The device is busy")},
};
// Returns the English text for code, or fallback when the code is absent. The table must be sorted
// ascending by Code, or lower_bound may pass over an entry that is present and return the
// fallback.
template <std::size_t N>
QString Lookup(const TCodeText (&table)[N], Integer code, const char* fallback) {
    // lower_bound finds the first entry whose code is not below the one sought. For HTTP 404 that
    // is the 404 entry, for 306 it is the 307 entry, and for 600 it is the end of the table.
    const auto it = std::lower_bound(std::begin(table), std::end(table), code,
                                     [](const TCodeText& e, Integer c) { return e.Code < c; });
    // The found entry counts only on an exact code match, so 306 and 600 both give the fallback.
    // fromLatin1 is enough because every text is plain ASCII.
    return QString::fromLatin1(it != std::end(table) && it->Code == code ? it->Text : fallback);
}

} // namespace

// The result is untranslated, and the caller passes it through ShownStatusText to show it. 404
// gives "Not Found"; 418 gives "Unknown response".
QString HttpStatusText(Integer code) {
    // The fallback is marked for extraction as well, so it can have a translation like the table
    // texts.
    return Lookup(HttpTexts, code, QT_TRANSLATE_NOOP("TStatusTexts", "Unknown response"));
}

// 10061 gives "Connection refused. (WSAECONNREFUSED)"; 0 is absent and gives the fallback.
QString SocketErrorText(Integer code) {
    return Lookup(SocketTexts, code,
                  QT_TRANSLATE_NOOP("TStatusTexts", "Unrecognized socket error code"));
}

// -1 and 0 are real entries here, so BassErrorText(0) is "Succeeded" and not the fallback.
QString BassErrorText(Integer code) {
    // A code missing from the table, such as 10 or 47, gives "Not a BASS error code".
    return Lookup(BassTexts, code, QT_TRANSLATE_NOOP("TStatusTexts", "Not a BASS error code"));
}

TLocalText LocalStatusText(const QString& english) {
    // ShownStatusText runs here, at construction, so the pair holds the translation loaded at that
    // moment beside the English text.
    return TLocalText::Pair(english, ShownStatusText(english));
}

// Translates in the context the tables and fallbacks are marked with. When no translation is
// loaded, Qt returns the English unchanged.
QString ShownStatusText(const QString& english) {
    // translate takes a const char*, so the UTF-8 bytes are kept in a local array that lives until
    // the call returns.
    const QByteArray source = english.toUtf8();
    // The context string must match the one given to QT_TRANSLATE_NOOP in the tables, or no
    // translation is found.
    return QCoreApplication::translate("TStatusTexts", source.constData());
}
