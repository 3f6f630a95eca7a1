/*
 * Wraps a QTemporaryDir under the system temporary folder and gives out its path with a trailing
 * slash, so that File() can build paths inside it by simple concatenation.
 */
#include "TempDir.h"

namespace testsupport {

// QTemporaryDir replaces the trailing XXXXXX with unique characters, so parallel tests get
// separate folders.
TempDir::TempDir() : FDir(QDir::tempPath() + QStringLiteral("/quorvanel-test-XXXXXX")) {}

QString TempDir::Path() const {
    return FDir.path() + QLatin1Char('/');
}

QString TempDir::File(const QString& name) const {
    return Path() + name;
}

} // namespace testsupport
