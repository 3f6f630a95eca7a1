#include "CurlTrust.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex TrustMutex;
QByteArray ExtraCaFile; // encoded file name; empty: the system's store only

// The authorities, read once for every connection of the process: reading the system's
// bundle (some 150 certificates) takes tens of milliseconds, which libcurl would spend again
// on each connection it opens, before its handshake. Built on the first HTTPS connection, from
// the same files libcurl would read (its bundle, or the extra file in its place, and its
// certificate folder), with the same flags; rebuilt when the extra file changes.
X509_STORE* SharedStore = nullptr; // guarded by TrustMutex
QByteArray SharedStoreFile;        // the bundle it was built from

// Whether libcurl runs on the OpenSSL this program links (so that its context is an SSL_CTX
// and the store can be handed to it). Otherwise each connection reads the files as before.
bool CurlUsesOurOpenSsl() {
    static const bool uses = [] {
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        return info && info->ssl_version && std::strncmp(info->ssl_version, "OpenSSL/", 8) == 0;
    }();
    return uses;
}

struct TCurlDefaults {
    std::string Bundle;
    std::string Folder;
};

// libcurl's own bundle and certificate folder, as it would use them on a fresh handle.
const TCurlDefaults& CurlDefaults() {
    static const TCurlDefaults defaults = [] {
        TCurlDefaults d;
        if (CURL* easy = curl_easy_init()) {
            char* value = nullptr;
            if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &value) == CURLE_OK && value)
                d.Bundle = value;
            value = nullptr;
            if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &value) == CURLE_OK && value)
                d.Folder = value;
            curl_easy_cleanup(easy);
        }
        return d;
    }();
    return defaults;
}

// A new reference to the store for `bundle` (built when it is not yet), or null when it
// cannot be built; TrustMutex held.
X509_STORE* StoreFor(const QByteArray& bundle) {
    if (SharedStore && SharedStoreFile == bundle) {
        X509_STORE_up_ref(SharedStore);
        return SharedStore;
    }
    X509_STORE* store = X509_STORE_new();
    if (!store)
        return nullptr;
    const std::string& folder = CurlDefaults().Folder;
    if ((!bundle.isEmpty() && X509_STORE_load_file(store, bundle.constData()) != 1) ||
        (!folder.empty() && X509_STORE_load_path(store, folder.c_str()) != 1)) {
        X509_STORE_free(store);
        return nullptr;
    }
    // As libcurl sets on the stores it makes: an intermediate in the store may be the anchor.
    X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
    if (SharedStore)
        X509_STORE_free(SharedStore); // connections that use it hold their own references
    SharedStore = store;
    SharedStoreFile = bundle;
    X509_STORE_up_ref(store);
    return store;
}

// Runs on the transfer's thread when libcurl made the TLS context of a new connection.
CURLcode UseSharedStore(CURL*, void* sslContext, void*) {
    X509_STORE* store = nullptr;
    {
        const std::lock_guard<std::mutex> lock(TrustMutex);
        store = StoreFor(ExtraCaFile.isEmpty() ? QByteArray::fromStdString(CurlDefaults().Bundle)
                                               : ExtraCaFile);
    }
    if (!store)
        return CURLE_SSL_CACERT_BADFILE; // no authorities: no connection
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store); // takes our reference
    return CURLE_OK;
}

} // namespace

void SetExtraTrustedCaFile(const QString& pemFile) {
    const std::lock_guard<std::mutex> lock(TrustMutex);
    ExtraCaFile = pemFile.isEmpty() ? QByteArray() : QFile::encodeName(pemFile);
}

QString ExtraTrustedCaFile() {
    const std::lock_guard<std::mutex> lock(TrustMutex);
    return QFile::decodeName(ExtraCaFile);
}

void ApplyCurlTrust(void* easyHandle) {
    CURL* easy = static_cast<CURL*>(easyHandle);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (CurlUsesOurOpenSsl()) {
        (void)CurlDefaults(); // found here rather than inside a transfer
        // libcurl reads no file itself; each new connection's context gets the shared store.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseSharedStore);
        return;
    }
    const std::lock_guard<std::mutex> lock(TrustMutex);
    if (ExtraCaFile.isEmpty())
        return;
    // The bundle file is replaced by the extra one; the system's certificates stay trusted
    // through the certificate folder, which is left as it is. libcurl copies the string.
    curl_easy_setopt(easy, CURLOPT_CAINFO, ExtraCaFile.constData());
}
