#pragma once

#include <QString>
#include <QStringList>

// The main window's toolbar (tlbMDI) as the settings' airline choice and the
// main window's own start-up step change it: buttons by key and by 1-based
// position, pictures by their number in the toolbar's picture list. Acting on
// a button that is no longer there does nothing.
namespace quillfare {

class MainToolbar {
public:
    virtual ~MainToolbar() = default;

    // Keys of the buttons in order ("mnuoutlook", "mnusep1", "AIMS", "Mail", ...).
    virtual QStringList buttonKeys() const = 0;
    // Picture number of the button at `index` (1-based); 0 when there is none.
    virtual int picture(int index) const = 0;

    virtual void setPicture(int index, int picture) = 0;
    virtual void removeButton(const QString& key) = 0;
    // Inserts a button before position `index` (1-based; past the end appends).
    virtual void insertButton(int index, const QString& key, int picture) = 0;
};

// The toolbar of the loaded main window; nullptr when there is none (then the
// steps that change it skip those actions).
MainToolbar* mainToolbar();
void setMainToolbar(MainToolbar* toolbar);

} // namespace quillfare
