// Fuzz target: the INI reader of the options and form-state files, which users may edit. Input:
// the file. Reading must agree with itself, and saving one value must lose no other value.

#include "FuzzSupport.h"
#include "IniFile.h"

#include <QFile>
#include <QHash>

#include <cstddef>
#include <cstdint>

namespace {

const QString OwnSection = QStringLiteral("QuorvanelFuzzWritten");

// Every value the reader gives for a section and key named in the file, by folded names.
QHash<QString, QString> AllValues(const TCustomIniFile& ini) {
    QHash<QString, QString> values;
    for (const QString& section : ini.ReadSections()) {
        FUZZ_CHECK(ini.SectionExists(section), "a listed section does not exist");
        if (section.trimmed().toCaseFolded() == OwnSection.toCaseFolded())
            continue;
        for (const QString& key : ini.ReadSection(section)) {
            FUZZ_CHECK(ini.ValueExists(section, key), "a listed key has no value");
            const QString id =
                section.trimmed().toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
            if (!values.contains(id))
                values.insert(id, ini.ReadString(section, key, QStringLiteral("<absent>")));
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = fuzzsupport::ScratchDir() + QStringLiteral("/options.ini");
    {
        QFile out(file);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write input");
        FUZZ_CHECK(out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size),
                   "cannot write input");
    }

    QHash<QString, QString> before;
    {
        TIniFile ini(file);
        before = AllValues(ini);
        for (const QString& section : ini.ReadSections())
            for (const QString& key : ini.ReadSection(section))
                (void)ini.ReadInteger(section, key, 0);
        // One value written by the program: the file is rewritten in full.
        ini.WriteString(OwnSection, QStringLiteral("Saved"), QStringLiteral("yes"));
    }

    TIniFile again(file);
    FUZZ_CHECK(again.ReadString(OwnSection, QStringLiteral("Saved"), QString()) ==
                   QLatin1String("yes"),
               "the written value did not come back");
    FUZZ_CHECK(AllValues(again) == before, "saving one value changed others");

    // The in-memory form the playlist readers use: lines as they are; erasing works.
    const TDecodedText decoded = DecodeText(fuzzsupport::Bytes(data, size));
    TMemIniFile mem(decoded.Text.split(QLatin1Char('\n')));
    const QStringList sections = mem.ReadSections();
    for (const QString& section : sections) {
        const QStringList keys = mem.ReadSection(section);
        if (!keys.isEmpty()) {
            mem.DeleteKey(section, keys.front());
            FUZZ_CHECK(mem.ReadSection(section).size() == keys.size() - 1, "key not deleted");
        }
        mem.EraseSection(section);
        FUZZ_CHECK(!mem.SectionExists(section), "section not erased");
    }
    return 0;
}
