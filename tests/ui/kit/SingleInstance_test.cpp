/*
 * Checks that only one instance runs per name: the first to claim the name finds nobody and runs,
 * while a second start reports success and the first one's activation callback fires. Once the
 * first one is destroyed, the name is free again. Each test uses a fresh UUID in the name, so
 * parallel or earlier runs cannot collide.
 */
#include "ui/kit/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quillfare;

TEST(SingleInstance, SecondStartActivatesTheFirstAndEnds)
{
    const QString name = QStringLiteral("quillfare-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    int activations = 0;
    first.onActivate([&] { ++activations; });
    // False means no running instance answered within 200 ms, so this one becomes the running
    // instance.
    ASSERT_FALSE(first.activateRunningInstance(200)); // nobody there: this one runs

    SingleInstance second(name);
    EXPECT_TRUE(second.activateRunningInstance(1000));

    QDeadlineTimer deadline(5000);
    // The activation arrives through the event loop, so events are pumped until the callback runs
    // or 5 seconds pass.
    while (activations == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, AfterTheFirstEndsTheNextStartRuns)
{
    const QString name = QStringLiteral("quillfare-test-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        SingleInstance first(name);
        // Leaving the block destroys the first instance and gives up the name.
        ASSERT_FALSE(first.activateRunningInstance(200));
    }
    SingleInstance later(name);
    EXPECT_FALSE(later.activateRunningInstance(200));
}
