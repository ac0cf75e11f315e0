#pragma once

#include <array>
#include <functional>

#include "MessageTexts.h"

class QLabel;
class QPlainTextEdit;
class QWidget;
class RadioGroup;
class SpinEdit;

// What a screen reader learns of the program's windows: a name and, where the caption does not
// say enough, a description for every control, in the language in force; the custom controls'
// roles and states; and a word when a request has written something new. None of it changes
// what the windows show.
namespace zandrix {

// What of the main window a screen reader is told about beyond its names.
struct AccessibleParts {
  QWidget* window;
  std::array<QLabel*, 2> statusLines;
  SpinEdit* precision;
  QWidget* toolBar;
  RadioGroup* decimalPoint;
  QPlainTextEdit* output;
  // The window's language at the moment a name is set again.
  std::function<Language()> language;
};

// Once, at the end of the main window's construction: our interfaces for its custom controls,
// its status lines marked as such, the names in the language in force, the decimal-point
// group's description kept in step with its selection, and an announcer that speaks each new
// block of the output pane.
void SetUpAccessibility(const AccessibleParts& parts);

// Sets the accessible names and descriptions of `root` and the controls under it from the
// table of accessible names in `language`. Controls that do not exist (yet) are skipped; a dialog
// applies its rows again when it builds or shows them.
void ApplyAccessibleNames(QWidget* root, Language language);

// Tells a screen reader that `status` now shows a message: as text inserted into the line, and
// through the window's announcer.
void AnnounceStatus(QLabel* status);

}  // namespace zandrix
