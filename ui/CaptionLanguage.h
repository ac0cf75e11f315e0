#pragma once

class QMainWindow;
class QTabWidget;

// Sets the translated captions of `window` and the controls under it from the caption table,
// Dutch or English. The tabs of `pages` take the rows of their page widgets; new item texts of
// a radio group keep its selection and choose nothing.
void ApplyCaptions(QMainWindow* window, QTabWidget* pages, bool dutch);
