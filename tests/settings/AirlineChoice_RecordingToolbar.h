#pragma once

#include "shared/MainToolbar.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillfare::test {

// A main toolbar in memory that behaves like the real one (acting on a
// button that is gone does nothing) and records every call.
class RecordingToolbar final : public MainToolbar {
public:
    struct Button {
        QString key;
        int picture = 0;
    };

    // Design pictures are numbered apart from the airlines' ones (25..58).
    static constexpr int rosterDesign = 901, portalDesign = 902, mailDesign = 903, exitDesign = 904;

    // The toolbar as designed: roster, separator, "AIMS", "Mail", exit.
    RecordingToolbar()
        : buttons{{QStringLiteral("mnuoutlook"), rosterDesign},
                  {QStringLiteral("mnusep1"), 0},
                  {QStringLiteral("AIMS"), portalDesign},
                  {QStringLiteral("Mail"), mailDesign},
                  {QStringLiteral("mnuexit"), exitDesign}}
    {
    }
    explicit RecordingToolbar(QList<Button> start) : buttons(std::move(start)) {}

    QStringList buttonKeys() const override
    {
        QStringList keys;
        for (const Button& b : buttons)
            keys << b.key;
        return keys;
    }
    int picture(int index) const override
    {
        return index >= 1 && index <= buttons.size() ? buttons[index - 1].picture : 0;
    }
    int pictureOf(const QString& key) const
    {
        const int i = int(buttonKeys().indexOf(key));
        return i < 0 ? 0 : buttons[i].picture;
    }
    void setPicture(int index, int picture) override
    {
        calls << QStringLiteral("setPicture %1 %2").arg(index).arg(picture);
        if (index >= 1 && index <= buttons.size())
            buttons[index - 1].picture = picture;
    }
    void removeButton(const QString& key) override
    {
        calls << QStringLiteral("removeButton ") + key;
        const int i = int(buttonKeys().indexOf(key));
        if (i >= 0)
            buttons.removeAt(i);
    }
    void insertButton(int index, const QString& key, int picture) override
    {
        calls << QStringLiteral("insertButton %1 %2 %3").arg(index).arg(key).arg(picture);
        buttons.insert(qBound(0, index - 1, int(buttons.size())), Button{key, picture});
    }

    QList<Button> buttons;
    QStringList calls;
};

} // namespace quillfare::test
