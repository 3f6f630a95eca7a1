/*
 * Sets up logging from the configuration: a text file receiver and the visual receiver, both owned
 * by the dispatcher, followed by a dump of the configuration's state. The file receiver is also
 * reached through a non-owning pointer, which is checked against the dispatcher before use because
 * freeing the dispatcher frees the receiver.
 */
#include "glbLogging.h"

#include "clsConfig.h"

namespace {

TTextFileLogReceiver* GFileReceiver = nullptr;

} // namespace

TTextFileLogReceiver* FileLogReceiver() {
    // Only pointers are compared, so a freed receiver is never dereferenced here.
    if (GFileReceiver && !(LogDispatcher() && LogDispatcher()->Contains(GFileReceiver)))
        GFileReceiver = nullptr; // freed with its dispatcher
    return GFileReceiver;
}

void SetupFileLog(const TRadioConfig& config) {
    if (TTextFileLogReceiver* old = FileLogReceiver()) {
        // Cleared before removal so the pointer never outlives the receiver; if adding the new one
        // throws, it stays null.
        GFileReceiver = nullptr;
        RemoveLogReceiver(old);
    }
    auto receiver = std::make_unique<TTextFileLogReceiver>(config.EffectiveLogFilename(), true);
    // Diagnostic logs write every line at once; otherwise lines are written in groups of 25.
    receiver->SetFlushThreshold(config.DiagnosticLog() ? 1 : 25);
    receiver->SetOverwriteExisting(config.SingleSessionLog());
    GFileReceiver = AddLogReceiver(std::move(receiver));
}

void LogApplicationState(TRadioConfig& c) {
    Log(QStringLiteral("Application state:"), lvDebug);
    const auto text = [](const char* caption, const QString& value) {
        LogFmt(QLatin1String(caption) + QStringLiteral(": %s"), {value}, lvDebug);
    };
    const auto flag = [](const char* caption, bool value) {
        LogBoolean(QLatin1String(caption), value, lvDebug);
    };
    text("MasterConfigFilename", c.MasterConfigFilename());
    text("VendorID", c.VendorID());
    text("ConfigID", c.ConfigID());
    text("ApplicationID", c.ApplicationID());
    text("BaseConfigDir", c.BaseConfigDir());
    text("ConfigDirSuffix", c.ConfigDirSuffix());
    text("EffectiveConfigDir", c.EffectiveConfigDir());
    flag("ConfigDirExists", c.ConfigDirExists());
    text("EffectiveConfigFilename", c.EffectiveConfigFilename());
    flag("ConfigFileExists", c.ConfigFileExists());
    text("BaseDataDir", c.BaseDataDir());
    text("DataDirSuffix", c.DataDirSuffix());
    text("EffectiveDataDir", c.EffectiveDataDir());
    flag("DataDirExists", c.DataDirExists());
    text("DatabaseDirectory", c.DatabaseDirectory());
    text("DatabaseFilename", c.DatabaseFilename());
    flag("DatabaseExists", c.DatabaseExists());
    text("FormStateFilename", c.FormStateFilename());
    text("LogDirSuffix", c.LogDirSuffix());
    text("EffectiveLogFilename", c.EffectiveLogFilename());
    flag("CanWriteConfig", c.CanWriteConfig());
    flag("ConfigFileFoundOnStartup", c.ConfigFileFoundOnStartup());
    flag("ForceLocalConfigDir", c.ForceLocalConfigDir());
    flag("ForceNoConfigWrite", c.ForceNoConfigWrite());
    flag("PortableMode", c.PortableMode());
    flag("ReadOnlyDBAccess", c.ReadOnlyDBAccess());
    for (const QString& problem : c.Problems())
        Log(problem, lvWarning);
}

TVisualLogReceiver* InitLogging(TRadioConfig& config, const TLogErrorHandler& onError) {
    // With the log switched off no receiver is added here, and log calls do nothing until one is.
    if (!config.EnableLog())
        return nullptr;
    try {
        SetupFileLog(config);
    } catch (const std::exception& e) {
        // A file that cannot be set up is reported but does not stop logging; the visual receiver
        // is added all the same.
        if (onError)
            onError(e);
    }
    auto* visual = AddLogReceiver(std::make_unique<TVisualLogReceiver>(&config.Options()));
    // The receiver is created disabled; enabling it here makes it receive from the next message
    // on.
    visual->SetEnabled(true);
    Log(QStringLiteral("Debug log activated"), lvNotice);
    try {
        LogApplicationState(config);
    } catch (const std::exception& e) {
        if (onError)
            onError(e);
    }
    return visual;
}

void ShutdownLogging() {
    // Cleared first because the dispatcher frees the receiver it points to.
    GFileReceiver = nullptr;
    FreeLogDispatcher();
}
