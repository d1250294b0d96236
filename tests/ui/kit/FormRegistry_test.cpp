/*
 * Checks the registry of named forms: a form is built on first request and reused while it stays
 * loaded, hiding keeps it, unloading destroys it and the next request builds a new one, deleting a
 * form from outside takes it off the list, and an unregistered name gives null. frmProbe counts
 * its constructions and destructions in static counters, which SetUp resets after registering the
 * factory. TearDown unloads every form so no instance carries over.
 */
#include "ui/kit/FormRegistry.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

class frmProbe : public QWidget {
public:
    frmProbe()
    {
        // Counted in statics because the registry, not the test, creates the instances.
        ++created;
        text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("txtProbe"));
    }
    ~frmProbe() override { ++destroyed; }
    QLineEdit* text;
    static inline int created = 0;
    static inline int destroyed = 0;
};

QWidget* probe()
{
    return forms::form(QStringLiteral("frmProbe"));
}

class FormRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::registerForm(QStringLiteral("frmProbe"), [] { return new frmProbe; });
        frmProbe::created = frmProbe::destroyed = 0;
    }
    void TearDown() override { forms::unloadAll(); }
};

} // namespace

TEST_F(FormRegistryTest, LoadedOnFirstTouchOnly)
{
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmProbe")));
    QWidget* a = probe();
    QWidget* b = probe();
    EXPECT_EQ(a, b);
    EXPECT_EQ(frmProbe::created, 1);
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmProbe")));
    // The registry gives each form it builds the name it was registered under.
    EXPECT_EQ(a->objectName(), QStringLiteral("frmProbe"));
}

TEST_F(FormRegistryTest, HiddenFormKeepsItsValues)
{
    auto* f = static_cast<frmProbe*>(probe());
    f->show();
    f->text->setText(QStringLiteral("LOWW"));
    f->hide();
    ASSERT_TRUE(forms::isLoaded(QStringLiteral("frmProbe")));
    auto* again = static_cast<frmProbe*>(probe());
    again->show();
    // Hiding does not unload, so the same instance comes back with the text typed into it.
    EXPECT_EQ(again->text->text(), QStringLiteral("LOWW"));
    EXPECT_EQ(frmProbe::created, 1);
}

TEST_F(FormRegistryTest, UnloadDestroysAndNextTouchRecreates)
{
    static_cast<frmProbe*>(probe())->text->setText(QStringLiteral("LOWW"));
    forms::unload(QStringLiteral("frmProbe"));
    EXPECT_EQ(frmProbe::destroyed, 1);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmProbe")));
    auto* fresh = static_cast<frmProbe*>(probe());
    EXPECT_EQ(frmProbe::created, 2);
    // The new instance starts with an empty field, so nothing from the destroyed one survives.
    EXPECT_TRUE(fresh->text->text().isEmpty());
}

TEST_F(FormRegistryTest, WalksEveryLoadedFormAndForgetsDeletedOnes)
{
    forms::registerForm(QStringLiteral("frmOther"), [] { return new QWidget; });
    QWidget* p = probe();
    QWidget* o = forms::form(QStringLiteral("frmOther"));
    // Lists the loaded forms in the order they were loaded.
    EXPECT_EQ(forms::loadedForms(), (QList<QWidget*>{p, o}));
    // Deleting the widget outside the registry must still take it off the list and out of
    // isLoaded.
    delete o; // a form that deleted itself on close
    EXPECT_EQ(forms::loadedForms(), QList<QWidget*>{p});
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmOther")));
}

TEST_F(FormRegistryTest, UnknownFormIsNull)
{
    EXPECT_EQ(forms::form(QStringLiteral("frmNothing")), nullptr);
}
