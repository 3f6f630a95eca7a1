#pragma once
// Operators of search expressions, with run-time names so that the options can store the
// default operator by name. Declared here, below the options, so that the options need not reach
// up into the catalogue layer.

#include <QObject>

namespace SearchDecl {
Q_NAMESPACE

enum TOperator { opAND, opOR, opNOT, opXOR };
Q_ENUM_NS(TOperator)

// The operators that may join adjacent search terms: the first two of TOperator, with the same
// names and ordinals.
enum class TDefaultOperator { opAND = TOperator::opAND, opOR = TOperator::opOR };
Q_ENUM_NS(TDefaultOperator)

constexpr TOperator ToOperator(TDefaultOperator op) {
    return static_cast<TOperator>(op);
}

} // namespace SearchDecl

using SearchDecl::TDefaultOperator;
using SearchDecl::TOperator;
using enum SearchDecl::TOperator;
