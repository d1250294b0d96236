#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

// The language switch: SetLanguage sets the language offset and puts the
// texts of that language into every loaded form.
//
// How a control carries its text number (its "tag"), for every form:
//
// - Widgets and QActions: the Qt dynamic property "tag", a QVariant string
//   holding the German text number in decimal digits, e.g. "306". Use
//   setTag(). An empty tag, or one that is not a number, marks a fixed
//   caption that the switch never touches; so does a number the table lacks.
// - What the switch sets, by kind: QAbstractButton (push, check, radio, tool
//   buttons) and QLabel their text, QGroupBox its title, QMenu its title,
//   QAction its text. Menus and menu items therefore carry the tag on the
//   QMenu or on the QAction; toolbar buttons on their QAction. A control with
//   no caption of its own (a text box, a list) keeps what it shows.
// - Tab pages: the dynamic property "tabTags" on the QTabWidget (or on a
//   free-standing QTabBar), a QStringList with one tag per tab in tab order;
//   an empty entry, or a missing one, keeps that tab's caption. Use
//   setTabTags().
//
// Every loaded form is relabelled, hidden ones included (the form registry's
// loadedForms()); forms loaded later call SetLanguage while loading.
namespace quillfare::modSprache {

// Sets LanguageOffset to `offset` (0 German, 1000 English), loads Qt's own
// texts in that language (message box and input box buttons) and relabels
// every loaded form. Nothing is reported: a bad tag leaves the caption as it
// was.
void SetLanguage(int offset);

// Relabels the controls of one form in the current language.
void Relabel(QWidget* form);

// Marks `control` (a widget or a QAction) with text number `number`.
void setTag(QObject* control, int number);

// Gives the tabs of `tabs` (a QTabWidget or QTabBar) their text numbers, tab
// by tab; 0 leaves that tab with a fixed caption.
void setTabTags(QObject* tabs, const QList<int>& numbers);

} // namespace quillfare::modSprache
