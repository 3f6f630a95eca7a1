#include "glbDecl.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

TEST(Decl, ErrorClassesKnowTheirNames) {
    try {
        throw ERadioDBError(QStringLiteral("TRadioDB.GetDBReader: Database is not open"));
    } catch (const EGFException& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("ERadioDBError"));
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioDB.GetDBReader: Database is not open"));
        EXPECT_STREQ(e.what(), "TRadioDB.GetDBReader: Database is not open");
    }
}

TEST(Decl, EnumerationsHaveRunTimeNames) {
    const QMetaEnum me = QMetaEnum::fromType<TVolumeMode>();
    EXPECT_STREQ(me.valueToKey(vmChannel), "vmChannel");
    EXPECT_EQ(me.keyToValue("trBassError"), -1); // a name of another enumeration
    EXPECT_EQ(QMetaEnum::fromType<TTaskResult>().keyToValue("trBassError"), trBassError);
}
