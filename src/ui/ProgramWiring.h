#pragma once

// Registers every form under its name and connects the entry points that the
// main window, the browser window and the inbox search share (roster import,
// crew portal, mail search). The readers and calendar exports need no wiring:
// airlines/Airlines.h knows them. The program start calls it once; end-to-end
// tests call it to run the real path.
namespace quillfare {

void WireProgram();

} // namespace quillfare
