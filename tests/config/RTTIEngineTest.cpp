/*
 * Tests the RTTI-driven INI store and load engines and the RTTI mover against the sample classes.
 * They cover the stored layout, full round trips, accepted and rejected value forms, error
 * handlers that let a load continue, class keys that redirect child sections, string lists and
 * collections in sections of their own, the error texts for bad arguments and unsupported property
 * kinds, the guard that blocks changes during a property walk, and floats written in the current
 * locale. Each EngineTest runs under the C locale held by its fixture, so number formats do not
 * depend on the machine.
 */
#include "EngineFixtures.h"
#include "gfRTTIEngine.h"

#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using testsupport::WriteAll;

namespace {

// Shadows testsupport::ReadAll to return decoded text. The inner call is qualified because an
// unqualified one would call this function again.
QString ReadAll(const QString& path) {
    return QString::fromUtf8(testsupport::ReadAll(path));
}

// Runs a test under a fixed number format and restores the previous one.
class LocaleScope {
public:
    // FPrevious is initialised before the body runs, so it holds the old default before setDefault
    // replaces it. Nested scopes restore the locales in reverse order.
    explicit LocaleScope(const QLocale& locale) : FPrevious(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(FPrevious); }

private:
    QLocale FPrevious;
};

class EngineTest : public ::testing::Test {
protected:
    testsupport::TempDir FDir;
    QString FPath = FDir.File(QStringLiteral("sample.ini"));
    // The C locale makes a float such as 1.5 appear as "1.5" in the expected file text.
    LocaleScope FLocale{QLocale::c()};
};

// Returns the message of an exception of type E. Exceptions of other types propagate, and a call
// that throws nothing gives the "<no error>" marker the tests compare against.
template <class E, class F>
QString MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST_F(EngineTest, StoresPropertiesAlphabeticallyWithTheirValueForms) {
    TSample sample;
    TChildSample child;
    sample.SetChildObject(&child);
    // Keys are sorted without regard to case: "class.Child" falls between "Alpha" and "Color",
    // which plain ASCII order would not allow. The child's section follows after a blank line, the
    // char Letter is stored as its code 65, and strings are quoted.
    TRTTIIniStoreEngine store;
    store.QuoteStrings = true;
    store.IniStore(&sample, FPath, QStringLiteral("Root"));
    EXPECT_EQ(ReadAll(FPath), QString::fromUtf8("[Root]\n"
                                                "Alpha=True\n"
                                                "class.Child=Root.Child\n"
                                                "Color=clRed\n"
                                                "Hotkey=Shift+Ctrl+F5\n"
                                                "Letter=65\n"
                                                "Mode=vmChannel\n"
                                                "Name=\"sample\"\n"
                                                "Plugins=bplAac,bplWma\n"
                                                "Ratio=1.5\n"
                                                "Zeta=26\n"
                                                "\n"
                                                "[Root.Child]\n"
                                                "Count=1\n"
                                                "Label=\"child\"\n"));

    // without quoting, other values; an empty set is an empty value
    sample.SetChildObject(nullptr);
    // An empty set, a zero hotkey and an unnamed colour give "Plugins=", "Hotkey=" and
    // "Color=$00123456".
    sample.SetPlugins({});
    sample.SetColor(TColor(0x123456));
    sample.SetHotkey(TShortCut(0));
    sample.SetAlpha(false);
    TRTTIIniStoreEngine plain;
    // Storing into the same file removes the old [Root] and appends a new one at the end. The
    // [Root.Child] section from the first store stays, even though there is now no child object.
    plain.IniStore(&sample, FPath, QStringLiteral("Root"));
    EXPECT_EQ(ReadAll(FPath), QString::fromUtf8("[Root.Child]\n"
                                                "Count=1\n"
                                                "Label=\"child\"\n"
                                                "\n"
                                                "[Root]\n"
                                                "Alpha=False\n"
                                                "Color=$00123456\n"
                                                "Hotkey=\n"
                                                "Letter=65\n"
                                                "Mode=vmChannel\n"
                                                "Name=sample\n"
                                                "Plugins=\n"
                                                "Ratio=1.5\n"
                                                "Zeta=26\n"));
}

TEST_F(EngineTest, RoundTripRestoresEveryValue) {
    TSample source;
    TChildSample sourceChild;
    source.SetChildObject(&sourceChild);
    source.SetAlpha(false);
    // The spaces, double quotes and '=' must survive the quoting applied when QuoteStrings is on.
    source.SetName(QStringLiteral("  he said \"hi\" = ok  "));
    source.SetRatio(-0.25);
    source.SetMode(vmGlobal);
    source.SetPlugins(TBassPlugins(bplEnc));
    source.SetColor(TColor(0x00ABCDEF));
    source.SetHotkey(TShortCut(0x8000 | 'Q'));
    source.SetLetter(QChar(0x20AC));
    source.SetZeta(-7);
    sourceChild.SetCount(99);
    sourceChild.SetLabel(QStringLiteral("'single'"));

    TRTTIIniStoreEngine store;
    store.QuoteStrings = true;
    store.IniStore(&source, FPath, QStringLiteral("Root"));

    TSample dest;
    TChildSample destChild;
    // The destination needs its own child object, because loading fills the existing child and
    // does not create one.
    dest.SetChildObject(&destChild);
    TRTTIIniLoadEngine load;
    load.IniLoad(&dest, FPath, QStringLiteral("Root"));
    EXPECT_EQ(dest.Alpha(), false);
    EXPECT_EQ(dest.Name(), source.Name());
    EXPECT_EQ(dest.Ratio(), -0.25);
    EXPECT_EQ(dest.Mode(), vmGlobal);
    EXPECT_EQ(dest.Plugins(), TBassPlugins(bplEnc));
    EXPECT_EQ(dest.Color(), 0x00ABCDEF);
    EXPECT_EQ(dest.Hotkey(), 0x8000 | 'Q');
    EXPECT_EQ(dest.Letter(), QChar(0x20AC));
    EXPECT_EQ(dest.Zeta(), -7);
    EXPECT_EQ(destChild.Count(), 99);
    EXPECT_EQ(destChild.Label(), QStringLiteral("'single'"));
}

TEST_F(EngineTest, LoadsValueVariantsAndRejectsUnknownNames) {
    struct Case {
        const char* line;
        const char* error; // empty: accepted
    };
    // An empty error text means the load must succeed. Booleans, enums, sets and hotkeys are
    // matched without regard to case. A wrong enum or set element is named in the message, and
    // under the C locale a decimal comma is rejected. A non-number for an integer or colour raises
    // nothing and leaves the current value.
    const Case cases[] = {
        {"Alpha=true", ""},
        {"Alpha=TRUE", ""},
        {"Alpha=", "Invalid property element: "},
        {"Alpha=yes", "Invalid property element: yes"},
        {"Mode=VMGLOBAL", ""},
        {"Mode=Global", "Invalid property element: Global"},
        {"Plugins=[bplWma, BPLENC]", ""},
        {"Plugins=bplAac,bplMp3", "Invalid property element: bplMp3"},
        {"Ratio=2.5", ""},
        {"Ratio=2,5", "'2,5' is not a valid floating point value"},
        {"Zeta=0x10", ""},
        {"Zeta=many", ""}, // not a number: the current value stays
        {"Color=clLime", ""},
        {"Color=$00FF8000", ""},
        {"Color=nonsense", ""},
        {"Hotkey=alt+f12", ""},
        {"Hotkey=4096", ""},
    };
    for (const Case& c : cases) {
        WriteAll(FPath, QByteArray("[Root]\n") + c.line + "\n");
        TSample sample;
        TRTTIIniLoadEngine load;
        // A new sample and engine for each case keep the cases independent. Catching the base
        // Exception covers both property and float conversion errors.
        const QString error = MessageOf<Exception>([&] { load.IniLoad(&sample, FPath, "Root"); });
        EXPECT_EQ(error, *c.error ? QString::fromUtf8(c.error) : QStringLiteral("<no error>"))
            << c.line;
    }

    // All the accepted forms in one file, to check the values they produce.
    WriteAll(FPath, "[Root]\nAlpha=false\nMode=VMGLOBAL\nPlugins=[bplWma, BPLENC]\nRatio=2.5\n"
                    "Zeta=many\nColor=nonsense\nHotkey=alt+f12\nLetter=66\n");
    TSample sample;
    TRTTIIniLoadEngine load;
    load.IniLoad(&sample, FPath, QStringLiteral("Root"));
    EXPECT_FALSE(sample.Alpha());
    EXPECT_EQ(sample.Mode(), vmGlobal);
    EXPECT_EQ(sample.Plugins(), TBassPlugins(bplWma | bplEnc));
    EXPECT_EQ(sample.Ratio(), 2.5);
    // "many" left Zeta at the sample's starting 26.
    EXPECT_EQ(sample.Zeta(), 26);
    // "nonsense" left the colour at its starting clRed, which is 0x0000FF.
    EXPECT_EQ(sample.Color(), 0x0000FF);
    // alt+f12 is the Alt flag 0x8000 combined with the key code 0x7B.
    EXPECT_EQ(sample.Hotkey(), 0x8000 | 0x7B);
    EXPECT_EQ(sample.Letter(), QLatin1Char('B'));
}

TEST_F(EngineTest, ConversionErrorStopsTheLoadUnlessAHandlerTakesIt) {
    WriteAll(FPath, "[Root]\nAlpha=false\nMode=bogus\nName=kept\nPlugins=nope\nZeta=5\n");
    {
        // With no handler, the bad Mode aborts the load. Alpha, read before it, is set, while Name
        // and Zeta after it keep their starting values.
        TSample sample;
        TRTTIIniLoadEngine load;
        EXPECT_THROW(load.IniLoad(&sample, FPath, QStringLiteral("Root")), EPropertyConvertError);
        EXPECT_FALSE(sample.Alpha());                       // read before the bad key
        EXPECT_EQ(sample.Name(), QStringLiteral("sample")); // after it: not read
        EXPECT_EQ(sample.Zeta(), 26);
    }
    TSample sample;
    TRTTIIniLoadEngine load;
    QStringList reported;
    // With a handler, each bad key is reported as section.key and keeps its value (vmChannel and
    // bplAac|bplWma, the starting values). Every other key is loaded.
    load.OnConversionError = [&](const Exception& e, const QString& section, const QString& key) {
        reported << section + QLatin1Char('.') + key + QStringLiteral(": ") + e.Message();
    };
    load.IniLoad(&sample, FPath, QStringLiteral("Root"));
    EXPECT_EQ(reported, (QStringList{"Root.Mode: Invalid property element: bogus",
                                     "Root.Plugins: Invalid property element: nope"}));
    EXPECT_FALSE(sample.Alpha());
    EXPECT_EQ(sample.Mode(), vmChannel);
    EXPECT_EQ(sample.Name(), QStringLiteral("kept"));
    EXPECT_EQ(sample.Plugins(), TBassPlugins(bplAac | bplWma));
    EXPECT_EQ(sample.Zeta(), 5);
}

TEST_F(EngineTest, ObjectSectionsFollowTheClassKeys) {
    // the class key names another section; an empty one and a missing child are left alone
    WriteAll(FPath, "[Elsewhere]\nCount=7\n[Root]\nclass.Child=Elsewhere\n[Root.Child]\nCount=3\n");
    // The class key points to [Elsewhere], so Count becomes 7 rather than the 3 in [Root.Child].
    TSample sample;
    TChildSample child;
    sample.SetChildObject(&child);
    TRTTIIniLoadEngine load;
    load.IniLoad(&sample, FPath, QStringLiteral("Root"));
    EXPECT_EQ(child.Count(), 7);

    // An empty class key leaves the child untouched; [Root.Child] is not used in its place, so
    // Count stays 7.
    WriteAll(FPath, "[Root]\nclass.Child=\n[Root.Child]\nCount=3\n");
    load.IniLoad(&sample, FPath, QStringLiteral("Root"));
    EXPECT_EQ(child.Count(), 7);

    // no object: neither a class key nor a section
    TSample empty;
    // With no child object, the store writes neither a class key nor a child section.
    TRTTIIniStoreEngine store;
    store.IniStore(&empty, FPath, QStringLiteral("Solo"));
    TIniFile ini(FPath);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Solo"), QStringLiteral("class.Child")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Solo.Child")));
}

TEST_F(EngineTest, StringListsAndCollectionsUseSectionsOfTheirOwn) {
    TContainerSample source;
    source.Lines()->Add(QStringLiteral(" first "));
    source.Lines()->Add(QStringLiteral("second"));
    for (const char* url : {"http://a/", "http://b/"})
        static_cast<TItemSample*>(source.Items()->Add())->SetUrl(QString::fromLatin1(url));
    TRTTIIniStoreEngine store;
    store.QuoteStrings = true;
    // A string list goes into "<name>.strings" with keys numbered from 1. A collection gets a
    // "<name>.collection" section listing itemN keys, and each item gets a section of its own.
    store.IniStore(&source, FPath, QStringLiteral("C"));
    EXPECT_EQ(ReadAll(FPath), QString::fromUtf8("[C]\n"
                                                "class.Items=C.Items\n"
                                                "class.Lines=C.Lines\n"
                                                "\n"
                                                "[C.Items.collection]\n"
                                                "item1=C.Items.item1\n"
                                                "item2=C.Items.item2\n"
                                                "\n"
                                                "[C.Items.item1]\n"
                                                "Url=\"http://a/\"\n"
                                                "\n"
                                                "[C.Items.item2]\n"
                                                "Url=\"http://b/\"\n"
                                                "\n"
                                                "[C.Lines.strings]\n"
                                                "1=\" first \"\n"
                                                "2=\"second\"\n"));

    TContainerSample dest;
    dest.Lines()->Add(QStringLiteral("old"));
    dest.Items()->Add();
    TRTTIIniLoadEngine load;
    // Loading replaces the old contents: "old" is gone, and the one pre-existing item plus the two
    // stored ones leave a count of 2, not 3.
    load.IniLoad(&dest, FPath, QStringLiteral("C"));
    EXPECT_EQ(dest.Lines()->Lines(), (QStringList{" first ", "second"}));
    ASSERT_EQ(dest.Items()->Count(), 2);
    EXPECT_EQ(static_cast<TItemSample*>(dest.Items()->Item(1))->Url(), QStringLiteral("http://b/"));
}

TEST_F(EngineTest, ArgumentAndKindErrorsCarryTheirTexts) {
    TSample sample;
    TIniFile ini(FPath);
    TRTTIIniStoreEngine store;
    TRTTIIniLoadEngine load;
    // Each case pairs the message actually raised with the one expected. Store checks the section
    // name, the INI file and the instance; load checks the section name and the instance. A
    // qlonglong property and an object property whose class does not come from TPersistent are
    // rejected with the kind or class named.
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {MessageOf<ERTTIError>([&] { store.IniStore(&sample, &ini, QString()); }),
         "Cannot store instance using RTTI: Null section name"},
        {MessageOf<ERTTIError>([&] { store.IniStore(&sample, nullptr, QStringLiteral("S")); }),
         "Cannot store instance using RTTI: Null INI file"},
        {MessageOf<ERTTIError>([&] { store.IniStore(nullptr, &ini, QStringLiteral("S")); }),
         "Cannot store instance using RTTI: Null instance"},
        {MessageOf<ERTTIError>([&] { load.IniLoad(&sample, &ini, QString()); }),
         "Cannot load instance using RTTI: Null section name"},
        {MessageOf<ERTTIError>([&] { load.IniLoad(nullptr, &ini, QStringLiteral("S")); }),
         "Cannot load instance using RTTI: Null instance"},
        {MessageOf<ERTTIError>([&] {
             TWideSample wide;
             store.IniStore(&wide, &ini, QStringLiteral("W"));
         }),
         "Cannot store properties of type \"qlonglong\" (\"Big\")"},
        {MessageOf<ERTTIError>([&] {
             TForeignSample foreign;
             store.IniStore(&foreign, &ini, QStringLiteral("F"));
         }),
         "Cannot store class properties that do not inherit from TPersistent (Foreign - QObject)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));

    // 64-bit integers are not read; the rest is
    WriteAll(FPath, "[W]\nBig=5\nSmall=6\n");
    // On load the 64-bit Big is skipped without an error and keeps its value of 1, while Small is
    // read.
    TWideSample wide;
    TRTTIIniLoadEngine wideLoad;
    wideLoad.IniLoad(&wide, FPath, QStringLiteral("W"));
    EXPECT_EQ(wide.Big(), 1);
    EXPECT_EQ(wide.Small(), 6);
}

TEST_F(EngineTest, PropertyKindsCannotChangeDuringAWalk) {
    TSample sample;
    TRTTIIniStoreEngine store;
    QStringList seen;
    store.OnProperty = [&](TRTTIEngine& sender, TPersistent*, const TPropInfo& prop,
                           bool& handled) {
        // The callback runs for each property, in the same sorted order as the stored keys, while
        // the engine reports itself busy.
        seen << prop.Name;
        EXPECT_TRUE(sender.IsBusy());
        // Setting handled to true tells the engine to skip its own handling of that property.
        handled = prop.Name != QLatin1String("Zeta");
        // Changing the property kinds in the middle of the walk raises the "busy" error. The walk
        // therefore stops at Name, and IsBusy is false again afterwards.
        if (prop.Name == QLatin1String("Name"))
            sender.SetPropKinds(TTypeKinds{tkInteger});
    };
    EXPECT_EQ(MessageOf<ERTTIError>([&] { store.IniStore(&sample, FPath, QStringLiteral("S")); }),
              QStringLiteral("Cannot set or change property set: RTTI engine busy"));
    EXPECT_FALSE(store.IsBusy());
    EXPECT_EQ(seen, (QStringList{"Alpha", "Child", "Color", "Hotkey", "Letter", "Mode", "Name"}));
    // Outside a walk the kinds can be changed.
    store.SetPropKinds(TTypeKinds{tkInteger});

    // handled properties are skipped
    store.OnProperty = [](TRTTIEngine&, TPersistent*, const TPropInfo& prop, bool& handled) {
        // Every property except Zeta is marked handled, so Zeta is the only key written.
        handled = prop.Name != QLatin1String("Zeta");
    };
    store.IniStore(&sample, FPath, QStringLiteral("S"));
    EXPECT_EQ(TIniFile(FPath).ReadSection(QStringLiteral("S")), QStringList{"Zeta"});
}

TEST_F(EngineTest, FloatsFollowTheCurrentNumberFormat) {
    TSample sample;
    sample.SetRatio(1.5);
    {
        // This scope ends before the read below, so the file gets "1,5" while the check itself
        // runs under the C locale again.
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        TRTTIIniStoreEngine().IniStore(&sample, FPath, QStringLiteral("S"));
    }
    EXPECT_EQ(TIniFile(FPath).ReadString(QStringLiteral("S"), QStringLiteral("Ratio"), {}),
              QStringLiteral("1,5"));
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TRTTIIniLoadEngine load;
    // "1,5" is not a valid float under US English, so the load raises EConvertError.
    EXPECT_THROW(load.IniLoad(&sample, FPath, QStringLiteral("S")), EConvertError);
}

TEST(Mover, CopiesPropertiesByName) {
    TSample source;
    TChildSample sourceChild;
    source.SetChildObject(&sourceChild);
    source.SetName(QStringLiteral("copied"));
    source.SetMode(vmGlobal);
    source.SetPlugins(TBassPlugins(bplEnc));
    source.SetZeta(3);
    sourceChild.SetLabel(QStringLiteral("inner"));

    TSample dest;
    TChildSample destChild;
    dest.SetChildObject(&destChild);
    TRTTIMover mover;
    // Values are copied by property name, and the child is copied into the destination's existing
    // child object.
    mover.AssignRTTI(&source, &dest, true);
    EXPECT_EQ(dest.Name(), QStringLiteral("copied"));
    EXPECT_EQ(dest.Mode(), vmGlobal);
    EXPECT_EQ(dest.Plugins(), TBassPlugins(bplEnc));
    EXPECT_EQ(dest.Zeta(), 3);
    EXPECT_EQ(destChild.Label(), QStringLiteral("inner"));

    // another class: missing properties are an error unless compatibility errors are off
    TOtherSample other;
    // With the third argument true, the classes must match exactly. With it false, each source
    // property must exist in the destination, unless ReportCompatErrors is turned off.
    EXPECT_EQ(MessageOf<ERTTIError>([&] { mover.AssignRTTI(&source, &other, true); }),
              QStringLiteral("Cannot assign instance using RTTI: Instances not of same class "
                             "(TSample <> TOtherSample"));
    EXPECT_EQ(MessageOf<ERTTIError>([&] { mover.AssignRTTI(&source, &other, false); }),
              QStringLiteral("Cannot assign instance using RTTI: Source property not found in "
                             "destination instance (Alpha)"));
    mover.ReportCompatErrors = false;
    // With compatibility errors off, matching properties are copied and the missing ones are
    // skipped.
    mover.AssignRTTI(&source, &other, false);
    EXPECT_EQ(other.Name(), QStringLiteral("copied"));
    EXPECT_EQ(other.Zeta(), 3);

    EXPECT_EQ(MessageOf<ERTTIError>([&] { mover.AssignRTTI(nullptr, &other, false); }),
              QStringLiteral("Cannot assign instance using RTTI: Null source instance"));
    EXPECT_EQ(MessageOf<ERTTIError>([&] { mover.AssignRTTI(&source, nullptr, false); }),
              QStringLiteral("Cannot assign instance using RTTI: Null destination instance"));
    TWideSample wideSource;
    TWideSample wideDest;
    // The mover rejects the QStringList property and names its type and name.
    EXPECT_EQ(MessageOf<ERTTIError>([&] { mover.AssignRTTI(&wideSource, &wideDest, true); }),
              QStringLiteral("Cannot assign properties of type \"QStringList\" (\"Ignored\")"));
}

TEST(Mover, CopiesListsAndCollections) {
    TContainerSample source;
    source.Lines()->Add(QStringLiteral("a"));
    static_cast<TItemSample*>(source.Items()->Add())->SetUrl(QStringLiteral("http://x/"));
    TContainerSample dest;
    dest.Lines()->Add(QStringLiteral("old"));
    dest.Items()->Add();
    dest.Items()->Add();
    // The destination's list is replaced, and its collection shrinks from 2 items to the source's
    // 1.
    TRTTIMover().AssignRTTI(&source, &dest, true);
    EXPECT_EQ(dest.Lines()->Lines(), QStringList{"a"});
    ASSERT_EQ(dest.Items()->Count(), 1);
    EXPECT_EQ(static_cast<TItemSample*>(dest.Items()->Item(0))->Url(), QStringLiteral("http://x/"));
}
