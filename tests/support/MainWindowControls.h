/*
 * Looks up a main window's child objects by object name and holds them as typed pointers, so tests
 * can drive the window without access to its members. Constructing the struct does all the work:
 * the window reference is stored first, then each field's initializer searches the window's tree.
 * The first name that does not resolve throws, so a struct that exists has no null pointers. The
 * window keeps ownership, and the pointers last only as long as its controls do.
 */
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "FontDialog.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

namespace zandrix::testing {

// The main window's controls, found by their object names as a user's tools find them: the
// window keeps its widgets to itself.
struct MainWindowControls {
  explicit MainWindowControls(QWidget& window) : window_(window) {}

  // The search goes through all descendants and needs both the name and the type to match.
  // Find<QLabel>("TxtA2") would throw "no control TxtA2" even with a line edit of that name
  // present, so the message covers a wrong type as well as a missing name.
  template <typename Widget>
  Widget* Find(const char* name) const {
    auto* found = window_.findChild<Widget*>(QLatin1String(name));
    if (found == nullptr)
      throw std::logic_error(std::string("no control ") + name);
    return found;
  }

 private:
  // Must stay declared above the pointers: members are initialized in declaration order, and each
  // initializer below calls Find, which reads this reference.
  QWidget& window_;

 public:
  QFrame* const ToolBar = Find<QFrame>("ToolBar");
  TextFontDialog* const FontDialog = Find<TextFontDialog>("FontDialog");
  QMenuBar* const MainMenu = Find<QMenuBar>("MainMenu");
  QMenu* const MnuFile = Find<QMenu>("MnuFile");
  // Actions are not widgets, but findChild covers any QObject, provided the action has the window
  // among its ancestors.
  QAction* const MnuFileExit = Find<QAction>("MnuFileExit");
  QMenu* const MnuOptions = Find<QMenu>("MnuOptions");
  QAction* const MnuOptToolBar = Find<QAction>("MnuOptToolBar");
  QAction* const MnuOptHints = Find<QAction>("MnuOptHints");
  QAction* const MnuOptFont = Find<QAction>("MnuOptFont");
  QAction* const MnuOptExact = Find<QAction>("MnuOptExact");
  QAction* const MnuOptForms = Find<QAction>("MnuOptForms");
  QAction* const MnuOptWorking = Find<QAction>("MnuOptWorking");
  QMenu* const MnuOptLanguage = Find<QMenu>("MnuOptLanguage");
  QAction* const MnuOptLangUS = Find<QAction>("MnuOptLangUS");
  QAction* const MnuOptLangNL = Find<QAction>("MnuOptLangNL");
  QMenu* const MnuHelp = Find<QMenu>("MnuHelp");
  QAction* const MnuHelpAbout = Find<QAction>("MnuHelpAbout");
  QToolButton* const BtnExit = Find<QToolButton>("BtnExit");
  QToolButton* const BtnHints = Find<QToolButton>("BtnHints");
  QToolButton* const BtnFont = Find<QToolButton>("BtnFont");
  QToolButton* const BtnHelp = Find<QToolButton>("BtnHelp");
  QToolButton* const BtnUS = Find<QToolButton>("BtnUS");
  QToolButton* const BtnNL = Find<QToolButton>("BtnNL");
  QPlainTextEdit* const TxtOutput = Find<QPlainTextEdit>("TxtOutput");
  QFrame* const PnlInput = Find<QFrame>("PnlInput");
  QTabWidget* const PageControl = Find<QTabWidget>("PageControl");
  // Asked for as plain QWidget, which accepts a page of any widget class.
  QWidget* const TabSheet3 = Find<QWidget>("TabSheet3");
  QWidget* const TabSheet4 = Find<QWidget>("TabSheet4");
  QLabel* const LblA2 = Find<QLabel>("LblA2");
  QPlainTextEdit* const TxtEquation2 = Find<QPlainTextEdit>("TxtEquation2");
  QPlainTextEdit* const TxtEquation3 = Find<QPlainTextEdit>("TxtEquation3");
  QLineEdit* const TxtA2 = Find<QLineEdit>("TxtA2");
  QLineEdit* const TxtB2 = Find<QLineEdit>("TxtB2");
  QLineEdit* const TxtC2 = Find<QLineEdit>("TxtC2");
  QLineEdit* const TxtA3 = Find<QLineEdit>("TxtA3");
  QLineEdit* const TxtB3 = Find<QLineEdit>("TxtB3");
  QLineEdit* const TxtC3 = Find<QLineEdit>("TxtC3");
  QLineEdit* const TxtD3 = Find<QLineEdit>("TxtD3");
  QFrame* const PnlButtons = Find<QFrame>("PnlButtons");
  QPushButton* const BtnOK = Find<QPushButton>("BtnOK");
  QPushButton* const BtnClose = Find<QPushButton>("BtnClose");
  QPushButton* const BtnClear = Find<QPushButton>("BtnClear");
  QLabel* const PnlStatus2 = Find<QLabel>("PnlStatus2");
  QLabel* const PnlStatus3 = Find<QLabel>("PnlStatus3");
  QGroupBox* const GrpPrecision = Find<QGroupBox>("GrpPrecision");
  SpinEdit* const TxtPrecision = Find<SpinEdit>("TxtPrecision");
  QLabel* const LblPrecision = Find<QLabel>("LblPrecision");
  RadioGroup* const GrpDecimal = Find<RadioGroup>("GrpDecimal");
};

// Each call repeats every lookup, so the pointers reflect the window as it is now. A pointer taken
// from the temporary stays usable afterwards, since it points at the window's own control.
inline MainWindowControls Controls(QWidget& window) {
  return MainWindowControls(window);
}

}  // namespace zandrix::testing
