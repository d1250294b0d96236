/*
 * Holds the single toolbar pointer that setMainToolbar stores and mainToolbar returns; nothing
 * here deletes it.
 */
#include "shared/MainToolbar.h"

namespace quillfare {
namespace {
MainToolbar* current = nullptr;
}

MainToolbar* mainToolbar()
{
    return current;
}

void setMainToolbar(MainToolbar* toolbar)
{
    current = toolbar;
}

} // namespace quillfare
