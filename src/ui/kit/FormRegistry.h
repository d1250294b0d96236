#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The forms' lifecycle as the program uses it everywhere: a form is loaded on
// first touch, stays loaded (with its values) while hidden, and is destroyed
// only by unloading it. The language switch walks every loaded form.
namespace quillfare::forms {

using Factory = std::function<QWidget*()>;

// Makes `name` loadable. A later registration of the same name replaces the
// factory (already loaded instances stay).
void registerForm(const QString& name, Factory factory);
bool isRegistered(const QString& name);

// The loaded form, loading it first when needed; nullptr for an unknown name.
QWidget* form(const QString& name);

bool isLoaded(const QString& name);

// Closes and destroys the form; the next touch creates a new one.
void unload(const QString& name);
void unloadAll();

// Every loaded form, in load order.
QList<QWidget*> loadedForms();

// Typed access for a form class F with Q_OBJECT; registered under its class
// name on first use.
template <class F>
F& form()
{
    const QString name = QString::fromLatin1(F::staticMetaObject.className());
    if (!isRegistered(name))
        registerForm(name, [] { return new F; });
    return *static_cast<F*>(form(name));
}

template <class F>
bool isLoaded()
{
    return isLoaded(QString::fromLatin1(F::staticMetaObject.className()));
}

template <class F>
void unload()
{
    unload(QString::fromLatin1(F::staticMetaObject.className()));
}

} // namespace quillfare::forms
