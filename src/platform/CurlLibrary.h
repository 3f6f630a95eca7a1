#pragma once
// libcurl is opened on first use rather than at start-up: the library and what it links (TLS,
// Kerberos, LDAP, SSH, about 5 MB of resident pages) stay out of a program that has not yet
// fetched anything. CurlLibrary.cpp defines the curl_* functions the program calls, each
// forwarding to the opened library; callers include <curl/curl.h> as usual.
// Threading: any thread; the library is opened once.

// Whether libcurl could be opened (opens it on the first call).
bool CurlLibraryAvailable();
