#pragma once
// Where the program's windows open on the screen.

class QWidget;

// Moves Window to the middle of the available area (the screen without its panels) of the screen
// it opens on. A window without a screen (none attached) stays where it is.
void CentreOnScreen(QWidget &Window);
