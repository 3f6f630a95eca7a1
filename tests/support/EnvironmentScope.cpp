/*
 * Changes environment variables for a test and puts the values from before the scope back when the
 * scope ends. Set records each name's original state once, and the destructor replays those
 * records.
 */
#include "EnvironmentScope.h"

#include <QtGlobal>

namespace testsupport {

EnvironmentScope::~EnvironmentScope() {
    // A saved nullopt means the variable did not exist, so it is removed instead of being set to
    // empty.
    for (const auto& [name, value] : FSaved) {
        if (value)
            qputenv(name.c_str(), *value);
        else
            qunsetenv(name.c_str());
    }
}

void EnvironmentScope::Set(const char* name, const QString& value) {
    // Only the first Set of a name records it, so setting a name twice still restores the value
    // from before the scope.
    if (!FSaved.count(name))
        FSaved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                       : std::nullopt;
    qputenv(name, value.toUtf8());
}

void EnvironmentScope::UseHome(const QString& root) {
    Set("HOME", root + QStringLiteral("home"));
    Set("XDG_CONFIG_HOME", root + QStringLiteral("home/.config"));
    // The root's etc/xdg is listed before the system /etc/xdg, so it is searched first.
    Set("XDG_CONFIG_DIRS", root + QStringLiteral("etc/xdg:/etc/xdg"));
    Set("XDG_DATA_HOME", root + QStringLiteral("home/.local/share"));
}

} // namespace testsupport
