#pragma once
// Modifier keys of keyboard shortcuts, with run-time names so that the options can store a set
// of them by name.

#include <QObject>

namespace KeyboardDecl {
Q_NAMESPACE

enum TModifierKey { mkShift = 0x1, mkCtrl = 0x2, mkAlt = 0x4, mkWin = 0x8 };
Q_DECLARE_FLAGS(TModifierKeys, TModifierKey)
Q_FLAG_NS(TModifierKeys)

} // namespace KeyboardDecl

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyboardDecl::TModifierKeys)

using KeyboardDecl::TModifierKey;
using KeyboardDecl::TModifierKeys;
using enum KeyboardDecl::TModifierKey;
