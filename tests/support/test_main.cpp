#include "support/ModalWatchdog.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test runs inside a QApplication on the offscreen platform, and no test
// can hang on a modal window: the watchdog fails and closes it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quillfare::test::ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
