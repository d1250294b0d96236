/*
 * Implements the user-interface calls with Qt: message boxes and input boxes built from
 * Basic-style flag values, and form showing through the form registry. MsgBox splits the flags
 * into a button set, an icon and a default-button index, and maps the clicked standard button back
 * to its answer code. A modal showing uses QDialog::exec for dialogs; for other widgets it runs a
 * local event loop that ends when the widget hides or is destroyed. The progress calls reach the
 * progress form's slots by name through the meta-object system.
 */
#include "ui/kit/QtUserInterface.h"

#include "platform/dialogs/FormNames.h"
#include "platform/log/Log.h"
#include "ui/kit/FormRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace quillfare {
namespace {

// An empty title falls back to the program title.
QString titleOr(const QString& title)
{
    return title.isEmpty() ? QString::fromLatin1(programTitle) : title;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonSpec> buttonsFor(int flags)
{
    using B = QMessageBox;
    switch (flags & mb::buttonsMask) {
    case mb::vbOKCancel:
        return {{B::Ok, mb::vbOK}, {B::Cancel, mb::vbCancel}};
    case mb::vbAbortRetryIgnore:
        return {{B::Abort, mb::vbAbort}, {B::Retry, mb::vbRetry}, {B::Ignore, mb::vbIgnore}};
    case mb::vbYesNoCancel:
        return {{B::Yes, mb::vbYes}, {B::No, mb::vbNo}, {B::Cancel, mb::vbCancel}};
    case mb::vbYesNo:
        return {{B::Yes, mb::vbYes}, {B::No, mb::vbNo}};
    case mb::vbRetryCancel:
        return {{B::Retry, mb::vbRetry}, {B::Cancel, mb::vbCancel}};
    default:
        return {{B::Ok, mb::vbOK}};
    }
}

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & mb::iconMask) {
    case mb::vbCritical:
        return QMessageBox::Critical;
    case mb::vbQuestion:
        return QMessageBox::Question;
    case mb::vbExclamation:
        return QMessageBox::Warning;
    case mb::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

int QtUserInterface::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box(iconFor(buttons), titleOr(title), prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto specs = buttonsFor(buttons);
    // The bits from 8 up give the default button's index. A value of 1 there makes the second
    // button the default, and an index past the last button falls back to the first.
    int defaultIndex = (buttons & mb::defaultMask) >> 8;
    if (defaultIndex >= specs.size())
        defaultIndex = 0;
    for (int i = 0; i < specs.size(); ++i) {
        QPushButton* b = box.addButton(specs[i].button);
        if (i == defaultIndex)
            box.setDefaultButton(b);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Maps the clicked standard button back to the answer code paired with it.
    for (const auto& s : specs)
        if (s.button == clicked)
            return s.answer;
    // Closed with Escape or the close box: Basic answers Cancel where there is
    // one, otherwise the only button.
    for (const auto& s : specs)
        if (s.answer == mb::vbCancel)
            return mb::vbCancel;
    // Reached only when there is no Cancel button. A lone OK gives vbOK, while Yes/No and
    // Abort/Retry/Ignore still report vbCancel.
    return specs.size() == 1 ? specs.front().answer : mb::vbCancel;
}

QString QtUserInterface::InputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), prompt,
                                         QLineEdit::Normal, defaultText, &ok);
    // Cancel returns a null string. An accepted empty entry returns an empty but non-null one, so
    // callers can tell the two apart.
    if (!ok)
        return QString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

int execModal(QWidget* w)
{
    if (auto* dialog = qobject_cast<QDialog*>(w))
        return dialog->exec();
    // Tells whether the widget was deleted while the loop ran, for example by its own unload.
    QPointer<QWidget> guard(w);
    QEventLoop loop;
    HideWatcher watcher(loop);
    w->installEventFilter(&watcher);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    // A widget destroyed while the loop runs also ends it, whether or not the filter saw a Hide
    // first.
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    // A destroyed widget gives 0, because its formResult property is gone with it.
    if (!guard)
        return 0;
    w->removeEventFilter(&watcher);
    w->setWindowModality(Qt::NonModal);
    // The result is whatever the form stored in its formResult property, and 0 when it stored
    // none.
    return w->property("formResult").toInt();
}

int QtUserInterface::showForm(const QString& name, bool modal)
{
    // Loads the form on first use.
    QWidget* w = forms::form(name);
    if (!w) {
        qCWarning(lcUi, "Unknown form %s", qPrintable(name));
        return 0;
    }
    if (modal)
        return execModal(w);
    // A non-modal showing returns 0 at once.
    w->show();
    w->raise();
    return 0;
}

void QtUserInterface::hideForm(const QString& name)
{
    // Checked first so that hiding never loads a form.
    if (forms::isLoaded(name))
        forms::form(name)->hide();
}

namespace {
void callProgress(const char* slot, const QGenericArgument& arg = QGenericArgument())
{
    // Loads the progress form when needed. If it cannot be made, or the slot name or argument does
    // not match, the call does nothing beyond a logged warning.
    QWidget* w = forms::form(forms::frmOutlookimport);
    if (!w || !QMetaObject::invokeMethod(w, slot, arg))
        qCWarning(lcUi, "Progress window not available for %s", slot);
}
} // namespace

void QtUserInterface::progressShow(const QString& airlineCode)
{
    callProgress("progressShow", Q_ARG(QString, airlineCode));
}

void QtUserInterface::progressSetMaximum(int maximum)
{
    callProgress("progressSetMaximum", Q_ARG(int, maximum));
}

void QtUserInterface::progressSetValue(int value)
{
    callProgress("progressSetValue", Q_ARG(int, value));
}

void QtUserInterface::progressSetText(const QString& text)
{
    callProgress("progressSetText", Q_ARG(QString, text));
}

void QtUserInterface::progressHide()
{
    // Hiding skips the call when the progress form was never loaded, so the form is not created
    // just to be hidden.
    if (forms::isLoaded(forms::frmOutlookimport))
        callProgress("progressHide");
}

} // namespace quillfare
