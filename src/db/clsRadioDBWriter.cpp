#include "clsRadioDBWriter.h"

#include "dbPending.h"

// ---------------------------------------------------------------------------------------------
// TRadioDBHeaderWriter

TRadioDBHeaderWriter::TRadioDBHeaderWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBHeaderWriter") {
    FStmtHeaderLineInsertFmt =
        PrepareStatement(QStringLiteral("INSERT OR REPLACE INTO [radio] ( [key], [value] ) "
                                        "VALUES (?, ?);"));
}

void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, const QString& value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindText(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

void TRadioDBHeaderWriter::SetValueOf(THeaderKey key, Integer value) {
    TStatementResetter resetter(FStmtHeaderLineInsertFmt);
    FStmtHeaderLineInsertFmt->BindText(1, HeaderKeyName(key));
    FStmtHeaderLineInsertFmt->BindInteger(2, value);
    FStmtHeaderLineInsertFmt->Step();
}

void TRadioDBHeaderWriter::DBVersion() {
    SetValueOf(hkDBVersion,
               QStringLiteral("%1.%2").arg(CurrentDBVersionMajor).arg(CurrentDBVersionMinor));
}

void TRadioDBHeaderWriter::LastPlayedStationUID(Integer uid) {
    SetValueOf(hkLastStationUID, uid);
}

void TRadioDBHeaderWriter::WriteDefaultValues() {
    const QString now = DateTimeToHeaderStr(NowAsDayNumber());
    RunInTransaction(FDB, [&] {
        for (THeaderKey key : AllHeaderKeys()) {
            switch (key) {
            case hkDatabaseID:
                SetValueOf(key, QString::fromUtf16(DefaultDatabaseID));
                break;
            case hkDateCreated:
            case hkDateUpdated:
                SetValueOf(key, now);
                break;
            case hkDBVersion:
                DBVersion();
                break;
            case hkNote:
                SetValueOf(key, QString::fromUtf16(DefaultDatabaseNote));
                break;
            case hkLastStationUID:
                SetValueOf(key, Integer(0));
                break;
            }
        }
    });
}
