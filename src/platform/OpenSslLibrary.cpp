// Forwarders for the few OpenSSL functions the program calls itself (the authorities shared by
// libcurl's connections, CurlTrust.cpp). They run only inside libcurl's TLS set-up, when libcurl
// has brought OpenSSL into the process; OpenSSL is not linked, so an idle program holds none of
// it. Without the library every store call fails, and a connection needing one is refused.
// Threading: any thread; the library is opened once.
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <dlfcn.h>

#include <mutex>

namespace {

struct TOpenSslFunctions {
    decltype(&X509_STORE_new) StoreNew = nullptr;
    decltype(&X509_STORE_free) StoreFree = nullptr;
    decltype(&X509_STORE_up_ref) StoreUpRef = nullptr;
    decltype(&X509_STORE_load_file) StoreLoadFile = nullptr;
    decltype(&X509_STORE_load_path) StoreLoadPath = nullptr;
    decltype(&X509_STORE_set_flags) StoreSetFlags = nullptr;
    decltype(&SSL_CTX_set_cert_store) SetCertStore = nullptr;
    bool Complete = false;
};

template <typename F>
void Resolve(void* library, const char* name, F& target, bool& complete) {
    target = reinterpret_cast<F>(dlsym(library, name));
    complete = complete && target;
}

const TOpenSslFunctions& OpenSsl() {
    static TOpenSslFunctions functions;
    static std::once_flag once;
    std::call_once(once, [] {
        // libssl, and through it libcrypto; kept open for the life of the process.
        void* library = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        TOpenSslFunctions& f = functions;
        bool ok = true;
        Resolve(library, "X509_STORE_new", f.StoreNew, ok);
        Resolve(library, "X509_STORE_free", f.StoreFree, ok);
        Resolve(library, "X509_STORE_up_ref", f.StoreUpRef, ok);
        Resolve(library, "X509_STORE_load_file", f.StoreLoadFile, ok);
        Resolve(library, "X509_STORE_load_path", f.StoreLoadPath, ok);
        Resolve(library, "X509_STORE_set_flags", f.StoreSetFlags, ok);
        Resolve(library, "SSL_CTX_set_cert_store", f.SetCertStore, ok);
        f.Complete = ok;
    });
    return functions;
}

bool Ready() {
    return OpenSsl().Complete;
}

} // namespace

extern "C" {

X509_STORE* X509_STORE_new() {
    return Ready() ? OpenSsl().StoreNew() : nullptr;
}

void X509_STORE_free(X509_STORE* store) {
    if (Ready())
        OpenSsl().StoreFree(store);
}

int X509_STORE_up_ref(X509_STORE* store) {
    return Ready() ? OpenSsl().StoreUpRef(store) : 0;
}

int X509_STORE_load_file(X509_STORE* store, const char* file) {
    return Ready() ? OpenSsl().StoreLoadFile(store, file) : 0;
}

int X509_STORE_load_path(X509_STORE* store, const char* path) {
    return Ready() ? OpenSsl().StoreLoadPath(store, path) : 0;
}

int X509_STORE_set_flags(X509_STORE* store, unsigned long flags) {
    return Ready() ? OpenSsl().StoreSetFlags(store, flags) : 0;
}

void SSL_CTX_set_cert_store(SSL_CTX* context, X509_STORE* store) {
    if (Ready())
        OpenSsl().SetCertStore(context, store);
}

} // extern "C"
