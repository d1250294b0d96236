#pragma once

class QWidget;

namespace quillfare {

// Puts a top-level window in the middle of the screen it is on (the primary
// screen when it has none yet), as the forms that open "centred" need.
void centreOnScreen(QWidget* window);

// Puts a dialog in the middle of its owner (its parent, else the active
// window), as the dialogs that open over the window that called them need.
void centreOverOwner(QWidget* window);

} // namespace quillfare
