#pragma once

class QWidget;

namespace quillfare {

// Puts a top-level window in the middle of the screen it is on (the primary
// screen when it has none yet), as the forms that open "centred" need.
void centreOnScreen(QWidget* window);

} // namespace quillfare
