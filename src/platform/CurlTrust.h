#pragma once
// Whom the HTTPS transfers of this process trust. Every libcurl handle gets its settings from
// ApplyCurlTrust: the peer's certificate and its host name are always verified against the
// system's certificate store. The program never calls SetExtraTrustedCaFile; only the test
// programs do, to add the authority of their loopback TLS servers (made at test time) to that
// store. Nothing read from outside the process (files, environment, options) can add trust.
// The authorities are read once and shared by all connections (where libcurl runs on OpenSSL).
// Threading: any thread.

#include <QString>

// Adds the certificate authorities of a PEM file to the system's for later transfers; an empty
// name removes them again.
void SetExtraTrustedCaFile(const QString& pemFile);
QString ExtraTrustedCaFile();

// Sets verification and trust on a libcurl easy handle (a CURL*) before its transfer.
void ApplyCurlTrust(void* easyHandle);
