#include "ui/kit/Relabel.h"

#include "platform/log/Log.h"
#include "shared/modSprache.h"
#include "ui/kit/FormRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QVariant>

#include <optional>

namespace quillfare::modSprache {
namespace {

const char* const tagProperty = "tag";
const char* const tabTagsProperty = "tabTags";

// The text for a tag in the current language, when the tag is a number the
// table holds; nothing for an empty, non-numeric or unknown tag.
std::optional<QString> textForTag(const QString& tag)
{
    const QString t = tag.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return FindResString(n + LanguageOffset());
}

void relabelTabs(QObject* o)
{
    const QVariant v = o->property(tabTagsProperty);
    if (!v.isValid())
        return;
    const QStringList tags = v.toStringList();
    auto* widget = qobject_cast<QTabWidget*>(o);
    auto* bar = qobject_cast<QTabBar*>(o);
    const int count = widget ? widget->count() : bar ? bar->count() : 0;
    for (int i = 0; i < count && i < tags.size(); ++i) {
        if (auto text = textForTag(tags[i])) {
            if (widget)
                widget->setTabText(i, *text);
            else
                bar->setTabText(i, *text);
        }
    }
}

void relabelControl(QObject* o)
{
    relabelTabs(o);
    const QVariant tag = o->property(tagProperty);
    if (!tag.isValid())
        return;
    const auto text = textForTag(tag.toString());
    if (!text)
        return;
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(*text);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(*text);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(*text);
    else if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(*text);
    else if (auto* group = qobject_cast<QGroupBox*>(o))
        group->setTitle(*text);
    // Any other kind has no caption of its own.
}

// Qt's own texts (the buttons of message boxes and input boxes) in the
// language of the offset, from the translations Qt installs beside itself.
void loadQtTranslations(int offset)
{
    static QPointer<QTranslator> installed;
    static QString installedLanguage;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QString language = offset == 0 ? QStringLiteral("de") : QStringLiteral("en");
    if (installed && installedLanguage == language)
        return;
    delete installed; // removes it from the application
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without them Qt's texts stay English.
        if (language != QLatin1String("en"))
            qCWarning(lcUi, "Qt's own texts are not installed in %s", qPrintable(language));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    installedLanguage = language;
}

} // namespace

void Relabel(QWidget* form)
{
    if (!form)
        return;
    // Actions need not be children of the form (a toolbar or menu may hold
    // actions owned elsewhere), so collect them from every widget as well.
    QList<QObject*> controls = form->findChildren<QObject*>();
    QSet<QObject*> seen(controls.begin(), controls.end());
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        for (QAction* a : w->actions())
            if (!seen.contains(a)) {
                seen.insert(a);
                controls.append(a);
            }
    for (QAction* a : form->actions())
        if (!seen.contains(a)) {
            seen.insert(a);
            controls.append(a);
        }
    for (QObject* o : controls)
        relabelControl(o);
}

void SetLanguage(int offset)
{
    setLanguageOffset(offset);
    loadQtTranslations(offset);
    for (QWidget* form : forms::loadedForms())
        Relabel(form);
}

void setTag(QObject* control, int number)
{
    if (control)
        control->setProperty(tagProperty, QString::number(number));
}

void setTabTags(QObject* tabs, const QList<int>& numbers)
{
    if (!tabs)
        return;
    QStringList tags;
    for (int n : numbers)
        tags << (n > 0 ? QString::number(n) : QString());
    tabs->setProperty(tabTagsProperty, tags);
}

} // namespace quillfare::modSprache
