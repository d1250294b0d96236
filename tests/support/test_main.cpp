#include <QCoreApplication>

#include <gtest/gtest.h>

// Read by the leak sanitizer alone (a plain build never calls it): poppler's
// font set-up, which the PDF conversion starts, keeps a fontconfig object to
// the end of the process. That finding lies inside the library, so it passes;
// every other check stays on.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The core's tests run on a QCoreApplication: readers, exports and platform
// layers need an event loop but never a window.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
