/*
 * Gives the log and the user the message and class name of any std::exception. A dynamic_cast
 * picks out the program's own Exception, which reports its stored English and shown texts and its
 * overridden ClassName; any other exception falls back to its what() read as UTF-8 and to its
 * demangled type name.
 */
#include "Exception.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

QString ExceptionMessage(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

QString ExceptionShownMessage(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->ShownMessage();
    return QString::fromUtf8(e.what());
}

TLocalText ExceptionLocalMessage(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->LocalMessage();
    return TLocalText(QString::fromUtf8(e.what()));
}

TLocalText Exception::LocalMessage() const {
    return TLocalText::Pair(FMessage, FShownMessage);
}

QString ExceptionClassName(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->ClassName();
    int status = 0;
    // __cxa_demangle allocates the result with malloc and sets status to 0 on success; on failure
    // the raw mangled name is shown, and free on a null pointer does nothing.
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : typeid(e).name());
    std::free(name);
    return result;
}
