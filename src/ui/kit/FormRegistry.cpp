/*
 * Keeps two process-wide tables: the factories by form name and the loaded instances in load
 * order. form() returns a live instance or creates one through its factory, and names it after the
 * form if it has no name yet. Entries are QPointers, so forms that delete themselves drop out;
 * every lookup prunes them first. Unloading closes and deletes an instance, so the next form()
 * call builds a new one.
 */
#include "ui/kit/FormRegistry.h"

#include <QHash>
#include <QPointer>

#include <vector>

namespace quillfare::forms {
namespace {

struct Loaded {
    QString name;
    QPointer<QWidget> widget;
};

QHash<QString, Factory>& factories()
{
    // A function-local static, created on first use whatever order the registrations run in.
    static QHash<QString, Factory> table;
    return table;
}

std::vector<Loaded>& loaded()
{
    static std::vector<Loaded> list;
    return list;
}

// Drops entries whose widget was destroyed behind our back (deleted on close).
void prune()
{
    auto& list = loaded();
    std::erase_if(list, [](const Loaded& l) { return l.widget.isNull(); });
}

Loaded* find(const QString& name)
{
    prune();
    for (auto& l : loaded())
        if (l.name == name)
            return &l;
    return nullptr;
}

} // namespace

void registerForm(const QString& name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

bool isRegistered(const QString& name)
{
    return factories().contains(name);
}

QWidget* form(const QString& name)
{
    if (Loaded* l = find(name))
        return l->widget;
    auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    QWidget* w = (*it)();
    // A factory that returns nullptr adds nothing to the loaded list.
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    loaded().push_back({name, w});
    return w;
}

bool isLoaded(const QString& name)
{
    return find(name) != nullptr;
}

void unload(const QString& name)
{
    prune();
    auto& list = loaded();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->name != name)
            continue;
        // Copied before erase, which invalidates the iterator. The entry is gone from the list
        // before the form closes.
        QPointer<QWidget> w = it->widget;
        list.erase(it);
        if (w) {
            w->close();
            delete w.data();
        }
        return;
    }
}

void unloadAll()
{
    // Last loaded first, the way dependent windows go before their owners.
    while (true) {
        prune();
        if (loaded().empty())
            return;
        // After pruning, unload always removes the last entry, so each pass shortens the list and
        // the loop ends.
        unload(loaded().back().name);
    }
}

QList<QWidget*> loadedForms()
{
    prune();
    QList<QWidget*> result;
    for (const auto& l : loaded())
        result.append(l.widget);
    return result;
}

} // namespace quillfare::forms
