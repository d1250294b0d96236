#include "support/ui/ModalWatchdog.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

// Every test runs inside a QApplication on the offscreen platform, and no test
// can hang on a modal window: the watchdog fails and closes it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read by Qt WebEngine alone (the browser tests), before it starts: no GPU
    // on the offscreen platform, no sandbox as root, where Chromium refuses to
    // start with one, and the test portal's own certificate on 127.0.0.1
    // taken as it is.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", geteuid() == 0
                                                  ? "--no-sandbox --disable-gpu --ignore-certificate-errors"
                                                  : "--disable-gpu --ignore-certificate-errors");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quillfare::test::ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
