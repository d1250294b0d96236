#include <QCoreApplication>

#include <gtest/gtest.h>

// The core's tests run on a QCoreApplication: readers, exports and platform
// layers need an event loop but never a window.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
