/*
 * Generates a test certificate authority and server certificates with OpenSSL, entirely in memory,
 * and returns them as PEM texts. Key and Cert own the OpenSSL objects through unique_ptr deleters,
 * so everything is freed on return. Every OpenSSL step goes through Require, which aborts the
 * process on the first failure instead of returning a partial set. Make creates the authority
 * first, then signs the Loopback, OtherHost and Expired certificates with it, and signs Untrusted
 * with a second self-signed authority whose certificate is not returned.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testsupport {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Aborts instead of reporting an error, so callers never have to handle a half-built certificate
// or key.
void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "TestCertificates: %s failed\n", what);
        std::abort();
    }
}

Key NewKey() {
    // Each call creates a fresh P-256 elliptic-curve key.
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    // Sets up the extension context with the issuer and the subject, which the subject- and
    // authority-key-identifier values need. nodb means no configuration database is used, so the
    // values must be literal.
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "certificate extension");
    // X509_add_ext stores a copy of the extension, so the local one is freed right after.
    Require(X509_add_ext(cert, ext, -1) == 1, "adding an extension");
    X509_EXTENSION_free(ext);
}

// A certificate for `key`, valid from `fromSeconds` to `toSeconds` relative to now, signed by
// `issuerKey` (with `issuer` as issuer; itself when null). `names`: subjectAltName entries, or
// null for an authority.
Cert NewCertificate(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                    long fromSeconds, long toSeconds, const char* names) {
    // Serial numbers count up across every certificate made in this process, starting at 1, so the
    // certificates of one run all have different serials.
    static long serial = 1;
    Cert cert(X509_new());
    Require(cert != nullptr, "certificate allocation");
    X509* c = cert.get();
    // Version value 2 means X.509 v3, which the extensions added below require.
    Require(X509_set_version(c, 2) == 1, "certificate version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(c), serial++) == 1, "serial number");
    // The validity dates are offsets from the current time. Negative offsets lie in the past,
    // which is how Make produces the expired certificate.
    Require(X509_gmtime_adj(X509_getm_notBefore(c), fromSeconds) != nullptr, "start date");
    Require(X509_gmtime_adj(X509_getm_notAfter(c), toSeconds) != nullptr, "end date");
    Require(X509_set_pubkey(c, key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(c);
    Require(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("Loopback tests"), -1,
                                       -1, 0) == 1,
            "subject");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                       0) == 1,
            "subject");
    // With no issuer the certificate names itself as issuer, which makes it self-signed.
    X509* signer = issuer ? issuer : c;
    Require(X509_set_issuer_name(c, X509_get_subject_name(signer)) == 1, "issuer");
    // A non-null `names` makes a server certificate: not an authority, usable only for signatures
    // and server authentication, and valid for the listed subjectAltName entries.
    if (names) {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(c, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(c, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(c, signer, NID_subject_alt_name, names);
    } else {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        // The "hash" subject key identifier needs the public key set above. It is also what the
        // keyid:always authority key identifier of the certificates this authority signs refers
        // to.
        AddExtension(c, signer, NID_subject_key_identifier, "hash");
    }
    // Only certificates signed by another authority carry an authority key identifier pointing at
    // that authority's key.
    if (issuer)
        AddExtension(c, signer, NID_authority_key_identifier, "keyid:always");
    // When no issuerKey is given the certificate signs itself with its own key, which matches the
    // self-naming above.
    Require(X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

std::string CertificatePem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    Require(PEM_write_bio_X509(bio, cert) == 1, "writing a certificate");
    char* data = nullptr;
    // BIO_get_mem_data returns a pointer into the BIO together with its length, without a
    // terminating NUL. The bytes are therefore copied into the string before BIO_free releases
    // them.
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

std::string KeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // Passing no cipher writes the key unencrypted, so the TLS front can load it without a
    // password.
    Require(PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "writing a key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

// 24 × 3600 = 86400 seconds.
constexpr long Day = 24L * 3600L;

} // namespace

TestCertificates TestCertificates::Make() {
    TestCertificates set;
    const Key authorityKey = NewKey();
    // The authority is valid from one day back to 30 days ahead.
    const Cert authority = NewCertificate("Loopback test authority", authorityKey.get(), nullptr,
                                          nullptr, -Day, 30 * Day, nullptr);
    set.AuthorityPem = CertificatePem(authority.get());

    // Each identity gets its own new key, and its PEM texts are taken before the key and
    // certificate objects are freed at the end of the lambda.
    auto identity = [&](const char* cn, X509* issuer, EVP_PKEY* issuerKey, long from, long to,
                        const char* names) {
        const Key key = NewKey();
        const Cert cert = NewCertificate(cn, key.get(), issuer, issuerKey, from, to, names);
        return TlsIdentity{CertificatePem(cert.get()), KeyPem(key.get())};
    };
    const char* loopback = "IP:127.0.0.1,DNS:localhost";
    set.Loopback =
        identity("127.0.0.1", authority.get(), authorityKey.get(), -Day, 30 * Day, loopback);
    set.OtherHost = identity("other.invalid", authority.get(), authorityKey.get(), -Day, 30 * Day,
                             "DNS:other.invalid");
    // Valid from 30 days ago until one day ago, so it has already expired when it is made.
    set.Expired =
        identity("127.0.0.1", authority.get(), authorityKey.get(), -30 * Day, -Day, loopback);

    // A second, self-signed authority whose certificate is never exported, so no client can be
    // given it to trust.
    const Key strangerKey = NewKey();
    const Cert stranger = NewCertificate("Unknown authority", strangerKey.get(), nullptr, nullptr,
                                         -Day, 30 * Day, nullptr);
    // Signed by the stranger authority, with the same subject and names as Loopback. It can
    // therefore only fail on trust, not on name or dates.
    set.Untrusted =
        identity("127.0.0.1", stranger.get(), strangerKey.get(), -Day, 30 * Day, loopback);
    return set;
}

} // namespace testsupport
