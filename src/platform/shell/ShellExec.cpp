/*
 * Decides how a path is handed to the desktop and starts it through a replaceable launcher.
 * ShellExec checks the verb and the path, then sends a scheme address to xdg-open as a fully
 * encoded URL, starts an executable file directly, and sends any other existing file or folder to
 * xdg-open. Every start goes through launch, which uses the launcher set by setLauncher when there
 * is one and QProcess::startDetached otherwise, and logs a warning when nothing started.
 */
#include "platform/shell/ShellExec.h"

#include "platform/log/Log.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace quillfare::shell {
namespace {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

Launcher& launcher()
{
    // A function-local static, so setLauncher and launch share one instance; an empty function
    // tests false in launch, which then falls back to startDetached.
    static Launcher current;
    return current;
}

bool launch(const QString& program, const QStringList& arguments)
{
    const bool started = launcher() ? launcher()(program, arguments) : startDetached(program, arguments);
    if (!started)
        qCWarning(lcPlatform, "shell: could not start %s", qPrintable(program));
    return started;
}

// "https://host/path", "mailto:crew@example.org": a scheme of two or more
// letters followed by a colon. A bare file path never has one.
bool isAddress(const QString& path)
{
    // At least two characters before the colon, so a one-letter prefix such as "c:" is not taken
    // for a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(path).hasMatch();
}

const QString opener = QStringLiteral("xdg-open");

} // namespace

void setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

bool ShellExec(const QString& Path, int WindowStyle, const QString& Operation)
{
    // The desktop decides how windows appear, so the show command is ignored.
    Q_UNUSED(WindowStyle);
    if (!Operation.isEmpty() && Operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcPlatform, "shell: verb %s is not supported", qPrintable(Operation));
        return false;
    }
    if (Path.isEmpty())
        return false;

    if (isAddress(Path)) {
        // StrictMode makes a malformed address invalid instead of repairing it, so it is refused
        // here.
        const QUrl url(Path, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty()) {
            qCWarning(lcPlatform, "shell: not a usable address: %s", qPrintable(Path));
            return false;
        }
        return launch(opener, {url.toString(QUrl::FullyEncoded)});
    }

    const QFileInfo file(Path);
    if (!file.exists())
        return false;
    // An absolute path begins with "/", so the opener never takes it for an option.
    if (file.isFile() && file.isExecutable())
        return launch(file.absoluteFilePath(), {});
    // Folders and files without the executable bit go to the opener.
    return launch(opener, {file.absoluteFilePath()});
}

} // namespace quillfare::shell
