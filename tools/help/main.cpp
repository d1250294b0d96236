// Quillfare's help: the user part of the README (everything before the line
// "<!-- end of user help -->"), shown as formatted text.
#include <QApplication>
#include <QFile>
#include <QTextBrowser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFile file(QStringLiteral(":/help/README.md"));
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                  : QStringLiteral("# Quillfare\n\nNo help is available.");
    const int end = text.indexOf(QStringLiteral("<!-- end of user help -->"));
    if (end >= 0)
        text.truncate(end);

    QTextBrowser view;
    view.setWindowTitle(QStringLiteral("Quillfare Help"));
    view.setOpenExternalLinks(true);
    view.setMarkdown(text);
    view.resize(720, 560);
    view.show();
    return QApplication::exec();
}
