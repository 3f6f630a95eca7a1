#pragma once
// Sets environment variables for one test and restores them afterwards.

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>

namespace testsupport {

class EnvironmentScope {
public:
    EnvironmentScope() = default;
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void Set(const char* name, const QString& value);
    // HOME and the XDG folders below `root` (which ends with "/").
    void UseHome(const QString& root);

private:
    std::map<std::string, std::optional<QByteArray>> FSaved;
};

} // namespace testsupport
