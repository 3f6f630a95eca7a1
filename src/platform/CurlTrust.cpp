#include "CurlTrust.h"

#include <QFile>

#include <curl/curl.h>

#include <mutex>

namespace {

std::mutex TrustMutex;
QByteArray ExtraCaFile; // encoded file name; empty: the system's store only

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
    const std::lock_guard<std::mutex> lock(TrustMutex);
    if (ExtraCaFile.isEmpty())
        return;
    // The bundle file is replaced by the extra one; the system's certificates stay trusted
    // through the certificate folder, which is left as it is. libcurl copies the string.
    curl_easy_setopt(easy, CURLOPT_CAINFO, ExtraCaFile.constData());
}
