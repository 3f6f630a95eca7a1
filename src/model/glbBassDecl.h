#pragma once
// The audio library add-ons that may be loaded at start-up, with run-time names so that the
// options can store a set of them by name. Declared here, below the options, so that the options
// need not reach up into the audio layer.

#include <QObject>

namespace BassDecl {
Q_NAMESPACE

enum TBassPlugin { bplAac = 0x1, bplEnc = 0x2, bplWma = 0x4 };
Q_DECLARE_FLAGS(TBassPlugins, TBassPlugin)
Q_FLAG_NS(TBassPlugins)

} // namespace BassDecl

Q_DECLARE_OPERATORS_FOR_FLAGS(BassDecl::TBassPlugins)

using BassDecl::TBassPlugin;
using BassDecl::TBassPlugins;
using enum BassDecl::TBassPlugin;
