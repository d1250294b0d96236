#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// The numbered string table and the language offset.
//
// Every text the user sees has a number: n (1 to 341, and 401 up for texts
// added since) is the German text, n + 1000 the English text of the same
// meaning. Code loads text n of the current language as n + LanguageOffset(),
// most simply through Text(n).
//
// The table is resources/strings.tsv, compiled into the program as the Qt
// resource ":/quillfare/strings.tsv". Its format, one text pair per line:
//
//     <number> TAB <German> TAB <English>
//
// Lines that are empty or start with '#' are comments. Inside a text, a
// backslash escapes: "\n" is a line break (the Windows texts' vbCrLf becomes
// "\n"), "\t" a tab, "\r" a carriage return and "\\" one backslash; any other
// backslash stands for itself. Blanks at either end of a text belong to it
// (some texts are joined to their neighbours by them), so nothing is trimmed.
//
// Relabelling the loaded windows (SetLanguage) needs Widgets and lives in the
// UI library: ui/Relabel.h.
namespace quillfare::modSprache {

// 0 for German, 1000 for English; 0 until the first SetLanguage.
std::int16_t LanguageOffset();

// Only SetLanguage (ui/Relabel.h) changes the offset; everything else reads it.
void setLanguageOffset(int offset);

// SetLanguage as core code reaches it: sets the offset and, when the UI has
// installed its relabelling (main program, UI tests), relabels every loaded
// form. Without a UI only the offset changes.
void ApplyLanguage(int offset);
void setRelabelHook(std::function<void(int offset)> hook);

// The text with the table number `id` (already including any offset), or an
// empty text with a warning when the table has no such number.
QString LoadResString(int id);

// The text with the table number `id`, when the table has it.
std::optional<QString> FindResString(int id);

// Text n in the current language: LoadResString(n + LanguageOffset()).
QString Text(int n);

// Another program's own words (a converter's, a library's), which the program
// cannot put into the chosen language: marked with who said them, for a line
// of their own below the program's sentence.
QString QuotedWords(const QString& source, const QString& words);

// What the loader makes of a table file: the texts by number (German n,
// English n + 1000), and one message per line it could not take.
struct ParsedTable {
    QHash<int, QString> texts;
    QStringList errors;
};
ParsedTable parseStringTable(const QByteArray& tsv);

// "\n", "\t", "\r", "\\" back to their characters.
QString unescapeText(QStringView escaped);

// Every number of the compiled-in table, German and English.
const QHash<int, QString>& stringTable();

} // namespace quillfare::modSprache
