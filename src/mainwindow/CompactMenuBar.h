#pragma once

class QMenuBar;

// Makes a menu bar hold all its menus' titles within its width, so that none hides behind the bar's
// extension button: the space around each title shrinks first, then the bar's font, never below a
// readable size. The menus themselves keep the desktop's look. Titles added or renamed later are
// fitted again. Alt alone puts the keyboard on the bar, whatever the desktop's style.
void makeMenuBarCompact(QMenuBar *bar, int width);
