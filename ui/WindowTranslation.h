#pragma once

class QMainWindow;
class QTabWidget;

// Sets the translated texts of `window` (its title, and the labels, buttons, menus, actions and
// group titles under it) from the caption table, Dutch or English. The tabs of `pages` take the
// rows of their page widgets; new item texts of a radio group keep its selection and choose
// nothing.
void RetranslateWindow(QMainWindow* window, QTabWidget* pages, bool dutch);
