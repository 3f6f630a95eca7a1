#include "uiPending.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::fprintf(stderr, "%s\n", qPrintable(PendingUserInterfaceText()));
    return 1;
}
