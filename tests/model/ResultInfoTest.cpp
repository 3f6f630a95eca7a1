/*
 * Checks TResultInfo, the record of how a task ended: a result kind, an error code, an optional
 * message and extra detail. When no message is stored, the message and result name are derived
 * from the kind and code through the status-text lookups. Exceptions can be recorded directly, and
 * Assign and Reset copy and clear the whole record.
 */
#include "clsResultInfo.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(ResultInfo, FreshInstanceIsSuccess) {
    const TResultInfo r;
    EXPECT_EQ(r.TaskResult(), trOK);
    EXPECT_EQ(r.ErrorCode(), 0);
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("Succeeded"));
    EXPECT_EQ(r.ResultName(), QStringLiteral("OK"));
    EXPECT_EQ(r.MoreInfo(), QString());
}

// With an empty message, each kind picks its own lookup. BASS, HTTP and socket codes use their
// tables, system errors use strerror, and internal errors have a short table of their own. An
// unknown kind gets a generic text and an empty name.
TEST(ResultInfo, MessageDerivedFromResultAndCodeUnlessStored) {
    const struct {
        TTaskResult tr;
        Integer code;
        QString message;
        QString name;
    } cases[] = {
        {trBassError, 8, QStringLiteral("BASS_Init has not been successfully called"),
         QStringLiteral("Bass error")},
        {trHttpError, 404, QStringLiteral("Not Found"), QStringLiteral("Http Error")},
        {trSocketError, 10061, QStringLiteral("Connection refused. (WSAECONNREFUSED)"),
         QStringLiteral("Socket error")},
        {trException, 0, QStringLiteral("Exception (Message was not stored)"),
         QStringLiteral("Exception")},
        {trOtherNetworkError, 5, QStringLiteral("Other network error"),
         QStringLiteral("Other network error")},
        {trRedirectionNotHandled, 302, QStringLiteral("Unhandled redirection response"),
         QStringLiteral("Redirection failure")},
        {trSystemError, ENOENT, QString::fromLocal8Bit(std::strerror(ENOENT)),
         QStringLiteral("System error")},
        {trInternalError, 1, QStringLiteral("Playlist contains no source URLs"),
         QStringLiteral("Internal error")},
        {trInternalError, 3, QStringLiteral("Unsupported playback protocol"),
         QStringLiteral("Internal error")},
        {trInternalError, 7, QStringLiteral("Undefined error code"),
         QStringLiteral("Internal error")},
        {TTaskResult(9), 0, QStringLiteral("Unknown result code or error message"), QString()},
    };
    for (const auto& c : cases) {
        TResultInfo r;
        // The message argument is left empty here so it is derived, while the detail is stored as
        // given.
        r.SetAs(c.tr, c.code, QString(), QStringLiteral("detail"));
        EXPECT_EQ(r.ErrorMessage(), c.message) << int(c.tr);
        EXPECT_EQ(r.ResultName(), c.name) << int(c.tr);
        EXPECT_EQ(r.MoreInfo(), QStringLiteral("detail"));
        // A stored message then takes over from the derived one.
        r.SetErrorMessage(QStringLiteral("x"));
        EXPECT_EQ(r.ErrorMessage(), QStringLiteral("x"));
    }
}

TEST(ResultInfo, SetAsExceptionRecordsClassAndMessage) {
    TResultInfo r;
    r.SetAs(ERadioError(QStringLiteral("boom")));
    EXPECT_EQ(r.TaskResult(), trException);
    // Recording an exception sets code -1 and builds the message from "Exception", the class name
    // and the exception's message.
    EXPECT_EQ(r.ErrorCode(), -1);
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("Exception ERadioError: boom"));

    // Placeholders inside the message are not expanded a second time.
    r.SetAs(ERadioThreadError(QStringLiteral("%1 and %2")));
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("Exception ERadioThreadError: %1 and %2"));

    // Caught through the standard base, our classes still name themselves.
    const ERadioDBError db(QStringLiteral("closed"));
    // The class name comes from the object itself, so passing it as std::exception still reports
    // ERadioDBError.
    r.SetAs(static_cast<const std::exception&>(db));
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("Exception ERadioDBError: closed"));

    r.SetAs(std::runtime_error("disk"));
    EXPECT_EQ(r.TaskResult(), trException);
    // Only the ending is checked, so the class name shown for a non-project exception is left
    // open.
    EXPECT_TRUE(r.ErrorMessage().endsWith(QStringLiteral(": disk")));

    const TResultInfo before = r;
    // A null exception pointer leaves every field as it was.
    r.SetAs(static_cast<const Exception*>(nullptr)); // no exception: nothing changes
    EXPECT_EQ(r.ErrorMessage(), before.ErrorMessage());
    EXPECT_EQ(r.ErrorCode(), -1);
}

TEST(ResultInfo, AssignCopiesAllFieldsAndResetClears) {
    TResultInfo source;
    source.SetAs(trHttpError, 503, QStringLiteral("busy"), QStringLiteral("more"));
    TResultInfo target;
    // Assign copies the kind, the code, the stored message and the detail.
    target.Assign(source);
    EXPECT_EQ(target.TaskResult(), trHttpError);
    EXPECT_EQ(target.ErrorCode(), 503);
    EXPECT_EQ(target.ErrorMessage(), QStringLiteral("busy"));
    EXPECT_EQ(target.MoreInfo(), QStringLiteral("more"));

    // Reset returns the record to the fresh state of the first test.
    target.Reset();
    EXPECT_EQ(target.TaskResult(), trOK);
    EXPECT_EQ(target.ErrorCode(), 0);
    EXPECT_EQ(target.ErrorMessage(), QStringLiteral("Succeeded"));
    EXPECT_EQ(target.MoreInfo(), QString());
    EXPECT_EQ(source.ErrorCode(), 503); // the source is untouched
}
