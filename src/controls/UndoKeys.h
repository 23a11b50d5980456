// Ctrl+Z and Ctrl+Shift+Z in a text box of a window that keeps its own undo (the planner's):
// the box takes them while its text has something to undo or redo, and the window's Undo and
// Redo take them otherwise, so that the keys undo the last change where the user types.
#pragma once

class QLineEdit;

namespace skylore {

void shareUndoKeys(QLineEdit* box);

} // namespace skylore
