#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starting programs and handing documents and web addresses to the desktop,
// in place of the Windows shell's ShellExecuteA. Nothing goes through a
// command shell: a program and its arguments are always a list.
namespace quillfare::shell {

// Windows show commands the callers pass; the desktop decides how windows
// appear, so they are accepted and not acted on.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;

// Applies `Operation` to `Path` and reports whether something was started:
// - "open" (any letter case; an empty verb means "open") is the one verb;
//   any other verb starts nothing.
// - An address with a scheme (https://..., mailto:...) goes to the desktop's
//   opener, xdg-open.
// - An executable file is started directly, without arguments.
// - Any other existing file or folder goes to xdg-open as an absolute path.
// - A path that does not exist starts nothing.
bool ShellExec(const QString& Path, int WindowStyle, const QString& Operation);

// How a program is started: `program` with `arguments`, detached; true when it
// started. Tests replace it to see what would be started; an empty function
// restores the real one.
using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
void setLauncher(Launcher launcher);

} // namespace quillfare::shell
