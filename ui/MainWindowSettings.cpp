// Placeholder until the settings file is read and written here: the window keeps its
// designed state and every close is allowed.
#include "MainWindow.h"

void TMainWindow::LoadSettings() { UpdateHintsButton(); }

bool TMainWindow::SaveSettings() { return true; }
