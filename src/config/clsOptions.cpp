/*
 * Builds the single options object, which owns one instance per group, and moves it to and from
 * the options INI file through the RTTI engines. Groups are created in TOptionGroup order and
 * reached by index, so the factory table, the enum and the typed accessors in the header must stay
 * in step. Loading and saving first walk the root section, whose published properties are every
 * group except the extras. The extras follow in their own section.
 */
#include "clsOptions.h"

#include "IniFile.h"

#include <QFile>

#include <exception>
#include <functional>

namespace {

using TGroupFactory = std::function<std::unique_ptr<TOptions>(TRadioOptions*)>;

template <class T>
TGroupFactory Factory() {
    return [](TRadioOptions* owner) { return std::make_unique<T>(owner); };
}

// The class of each group, in TOptionGroup order.
const std::array<TGroupFactory, OptionGroupCount>& GroupFactories() {
    // Position i must create the class that Get casts entry i to; a mismatch gives a wrong
    // static_cast, not an error.
    static const std::array<TGroupFactory, OptionGroupCount> factories = {
        Factory<TAutoUpdateOptions>(),  Factory<TBassOptions>(),
        Factory<TDatabaseOptions>(),    Factory<TDebugOptions>(),
        Factory<TDisplayOptions>(),     Factory<TFavoriteMenuOptions>(),
        Factory<THistoryMenuOptions>(), Factory<TKeyboardOptions>(),
        Factory<TNetworkOptions>(),     Factory<TPlaybackOptions>(),
        Factory<TSearchOptions>(),      Factory<TStartupOptions>(),
        Factory<TStateMemory>(),        Factory<TVolumeOptions>(),
        Factory<TExtraOptions>(),
    };
    return factories;
}

} // namespace

TRadioOptions::TRadioOptions(QObject* parent) : TPersistent(parent) {
    for (int i = 0; i < OptionGroupCount; ++i) {
        // FOptionList keeps ownership while FOptionsTable gives index access; both hold the same
        // pointer.
        FOptionList.push_back(GroupFactories()[i](this));
        FOptionsTable[i] = FOptionList.back().get();
    }
}

TRadioOptions::~TRadioOptions() = default;

TOptions* TRadioOptions::Group(TOptionGroup group) const {
    return FOptionsTable[static_cast<std::size_t>(group)];
}

void TRadioOptions::ResetAll() {
    for (const auto& group : FOptionList)
        group->Reset();
}

void TRadioOptions::Assign(const TPersistent* source) {
    if (const auto* options = qobject_cast<const TRadioOptions*>(source)) {
        AssignAll(options);
        return;
    }
    TPersistent::Assign(source);
}

void TRadioOptions::AssignAll(const TRadioOptions* source) {
    for (int i = 0; i < OptionGroupCount; ++i)
        FOptionsTable[i]->Assign(source->FOptionsTable[i]);
}

void TRadioOptions::LoadFromFile(const QString& optFilename,
                                 const TRTTIConversionErrorEvent& onError) {
    TRTTIIniLoadEngine engine;
    std::exception_ptr firstError;
    if (onError) {
        engine.OnConversionError = onError;
    } else {
        // This runs inside the engine's catch block, so current_exception holds the conversion
        // error. Later errors are dropped, and the load goes on to the end of both sections.
        engine.OnConversionError = [&firstError](const Exception&, const QString&, const QString&) {
            if (!firstError)
                firstError = std::current_exception();
        };
    }
    if (QFile::exists(optFilename)) {
        TIniFile ini(optFilename);
        engine.IniLoad(this, &ini, OptionsRootSection);
        // Extras is not a published property of this object, so the root walk skips it.
        engine.IniLoad(Extras(), &ini, OptionsExtrasSection);
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void TRadioOptions::SaveToFile(const QString& optFilename) {
    TRTTIIniStoreEngine engine;
    engine.QuoteStrings = true;
    UpdateIniFile(optFilename, [&](TIniFile& ini) {
        engine.IniStore(this, &ini, OptionsRootSection);
        engine.IniStore(Extras(), &ini, OptionsExtrasSection);
    });
}

TRadioOptions& RadioOptions() {
    static TRadioOptions options;
    return options;
}
