#pragma once
// Certificates for loopback TLS servers, made at test time with OpenSSL: a test authority and
// server certificates it signs (for 127.0.0.1 and localhost, for another host name only, or
// expired), plus one signed by an authority nobody trusts. The private keys exist only in
// memory and in the PEM texts handed to the servers.
// Threading: plain values.

#include <string>

namespace testsupport {

struct TlsIdentity {
    std::string CertificatePem;
    std::string KeyPem;
};

struct TestCertificates {
    std::string AuthorityPem; // the test authority's certificate, for the client to trust
    TlsIdentity Loopback;     // valid now, for IP 127.0.0.1 and DNS localhost
    TlsIdentity OtherHost;    // valid now, for DNS other.invalid only
    TlsIdentity Expired;      // for 127.0.0.1, expired a day ago
    TlsIdentity Untrusted;    // for 127.0.0.1, signed by an authority not given to anyone

    // Makes a fresh set (elliptic-curve keys: quick). Aborts the test program on failure.
    static TestCertificates Make();
};

} // namespace testsupport
