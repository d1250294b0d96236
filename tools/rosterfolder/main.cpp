// Lets the user choose the folder that holds the roster files and stores it as
// value "Path" of the places key, where Quillfare reads its roster folder.
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

using namespace quillfare;

// Exit code 0 means the folder was stored, 1 that the dialog was cancelled, and 2 that storing
// failed.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The language of this build is fixed when it is compiled, which gives the separate German and
    // English editions.
    const bool german = QUILLFARE_SETUP_GERMAN;
    const QString title = QStringLiteral("Quillfare");

    QString start = registry::RosterFolder();
    // Starts the dialog in the stored folder when it still exists, otherwise in the home folder.
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr,
        german ? QStringLiteral("Ordner der Dienstpläne wählen") : QStringLiteral("Choose the roster folder"),
        start);
    if (folder.isEmpty())
        return 1;

    // The folder is stored with the platform's native separators.
    const bool ok = registry::RegSetValueEx(registry::HKEY_CURRENT_USER,
                                            QString::fromLatin1(registry::RosterFolderKey), QStringLiteral("Path"),
                                            registry::PathValue(QDir::toNativeSeparators(folder)));
    if (!ok) {
        // The message names the registry file the value could not be written to.
        QMessageBox::critical(nullptr, title,
                              german ? QStringLiteral("Der Ordner konnte nicht gespeichert werden:\n%1")
                                           .arg(registry::RegistryFile())
                                     : QStringLiteral("The folder could not be stored:\n%1")
                                           .arg(registry::RegistryFile()));
        return 2;
    }
    QMessageBox::information(nullptr, title,
                             german ? QStringLiteral("Dienstplan-Ordner:\n%1").arg(folder)
                                    : QStringLiteral("Roster folder:\n%1").arg(folder));
    return 0;
}
