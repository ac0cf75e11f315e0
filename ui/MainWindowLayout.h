#pragma once

#include <array>
#include <span>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TextFontDialog;
class RadioGroup;
class SpinEdit;

// One degree's tab: the equation it solves above its coefficient fields, and a status line.
struct DegreeTab {
  int degree = 0;
  QWidget* page = nullptr;
  QFrame* inputPanel = nullptr;
  QPlainTextEdit* equation = nullptr;
  QLabel* status = nullptr;
  // Highest power first: a, b, c (and d).
  std::vector<QLabel*> labels;
  std::vector<QLineEdit*> coefficients;
  // The first this many fields clear the status line when edited; an input error stays shown
  // while the others are corrected.
  std::size_t fieldsClearingStatus = 0;
};

// The main window's widgets at their designed places, as a form builder would generate them.
// The object names are those the caption and accessible-name tables key on.
struct MainWindowLayout {
  // Builds every widget under `window` and sets the tab order; connects nothing.
  void SetUp(QMainWindow* window);

  TextFontDialog* fontDialog = nullptr;

  QMenuBar* menuBar = nullptr;
  QMenu* fileMenu = nullptr;
  QAction* exitAction = nullptr;
  QMenu* optionsMenu = nullptr;
  QAction* toolBarAction = nullptr;
  QAction* hintsAction = nullptr;
  QAction* fontAction = nullptr;
  // Checked: OK solves in the exact-roots mode. Its check mark is the mode's only state.
  QAction* exactAction = nullptr;
  // Checked: exact root lines also give each root's exact form. On only with exactAction.
  QAction* formsAction = nullptr;
  // Checked: exact blocks also give the working. On only with exactAction.
  QAction* workingAction = nullptr;
  QMenu* languageMenu = nullptr;
  QAction* englishAction = nullptr;
  QAction* dutchAction = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* graphAction = nullptr;  // opens the graph window
  QAction* aboutAction = nullptr;

  QFrame* toolBar = nullptr;
  QToolButton* exitButton = nullptr;
  QToolButton* hintsButton = nullptr;
  QToolButton* fontButton = nullptr;
  QToolButton* aboutButton = nullptr;
  QToolButton* englishButton = nullptr;
  QToolButton* dutchButton = nullptr;
  QButtonGroup* languageButtons = nullptr;

  QFrame* inputPanel = nullptr;
  QTabWidget* degreeTabs = nullptr;
  DegreeTab secondDegree;
  DegreeTab thirdDegree;

  QFrame* buttonPanel = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* closeButton = nullptr;
  QGroupBox* precisionBox = nullptr;
  SpinEdit* precision = nullptr;
  QLabel* precisionUnit = nullptr;
  RadioGroup* decimalPoint = nullptr;

  QPlainTextEdit* output = nullptr;

  // The tabs' coefficient fields, second degree first, highest power first in each.
  std::vector<QLineEdit*> AllCoefficients() const;
  // The fields and equation boxes that show the text font.
  std::vector<QWidget*> TextFontWidgets() const;

 private:
  void setUpActions(QMainWindow* window);
  void setUpMenus(QMainWindow* window);
  void setUpToolBar(QMainWindow* window);
  void setUpInputPanel(QMainWindow* window);
  void setUpButtonPanel();
  void setUpOutputPane(QMainWindow* window);
  void setUpTabOrder();
};
