#pragma once
// Vocabulary shared by the subsystems: error classes and the small enumerations that travel
// between them. The enumerations carry run-time names (Q_ENUM_NS) so the settings engine can
// store them by name.

#include "Exception.h"

#include <QObject>
#include <cstdint>

using Cardinal = std::uint32_t;
using Integer = std::int32_t;

class EGFException : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EGFException"); }
    static EGFException CreateLoc(const QString& msg) { return EGFException(msg); }
};

QR_DECLARE_EXCEPTION(ERadioError, EGFException)
QR_DECLARE_EXCEPTION(ERadioInitError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioBassError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioDBError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioThreadError, ERadioError)
QR_DECLARE_EXCEPTION(EFieldConversionError, ERadioError)
QR_DECLARE_EXCEPTION(EFilesystemError, ERadioError)
QR_DECLARE_EXCEPTION(EXmlError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioInternalError, ERadioError)
QR_DECLARE_EXCEPTION(EVolumeError, ERadioError)
QR_DECLARE_EXCEPTION(EExpressionError, ERadioError)

namespace RadioDecl {
Q_NAMESPACE

enum TNotifyStatus { nsInfo, nsWarning, nsError };
Q_ENUM_NS(TNotifyStatus)

enum TTaskResult {
    trOK,
    trException,
    trSocketError,
    trHttpError,
    trOtherNetworkError,
    trBassError,
    trRedirectionNotHandled,
    trSystemError,
    trInternalError
};
Q_ENUM_NS(TTaskResult)

enum TSearchMode { smBasic, smAdvanced };
Q_ENUM_NS(TSearchMode)

enum THistoryPreference { hpMostRecent, hpMostPlayed, hpLongestPlayed };
Q_ENUM_NS(THistoryPreference)

enum TBitratePreference { bpHighest, bpMedium, bpLowest };
Q_ENUM_NS(TBitratePreference)

enum TTimerFunc { tmrTrackTime = 0x1, tmrVUMeter = 0x2 };
Q_DECLARE_FLAGS(TTimerFuncs, TTimerFunc)
Q_FLAG_NS(TTimerFuncs)

enum TPlaylistFormat { plNone, plM3u, plPls, plAsx, plWax, plWsx, plWpl };
Q_ENUM_NS(TPlaylistFormat)

enum TVolumeMode { vmGlobal, vmChannel };
Q_ENUM_NS(TVolumeMode)

} // namespace RadioDecl

Q_DECLARE_OPERATORS_FOR_FLAGS(RadioDecl::TTimerFuncs)

using RadioDecl::TBitratePreference;
using RadioDecl::THistoryPreference;
using RadioDecl::TNotifyStatus;
using RadioDecl::TPlaylistFormat;
using RadioDecl::TSearchMode;
using RadioDecl::TTaskResult;
using RadioDecl::TTimerFunc;
using RadioDecl::TTimerFuncs;
using RadioDecl::TVolumeMode;
using enum RadioDecl::TNotifyStatus;
using enum RadioDecl::TTaskResult;
using enum RadioDecl::TSearchMode;
using enum RadioDecl::THistoryPreference;
using enum RadioDecl::TBitratePreference;
using enum RadioDecl::TTimerFunc;
using enum RadioDecl::TPlaylistFormat;
using enum RadioDecl::TVolumeMode;
