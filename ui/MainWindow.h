#pragma once

#include <QMainWindow>
#include <cstdint>
#include <initializer_list>

#include "SolveRequest.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSessionManager;
class QTabWidget;
class QToolButton;
class OuterGeometry;
class TAboutBox;
class TFontDialog;
class TRadioGroup;
class TSpinEdit;
namespace zandrix::graph {
class GraphLink;
}

// The program's one window: two tabs of coefficient fields, the OK/Clear/Close buttons, the
// precision and decimal-point controls, a toolbar, the menus and the output pane. The window
// state (toolbar visibility, hint switch, font, precision, decimal point) lives in the controls.
class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainWindow(QWidget* parent = nullptr);
  ~TMainWindow() override;

  // Controls, public so that the settings code and the tests reach them by their names.
  QWidget* ToolBar = nullptr;
  TFontDialog* FontDialog = nullptr;
  QMenuBar* MainMenu = nullptr;
  QMenu* MnuFile = nullptr;
  QAction* MnuFileExit = nullptr;
  QMenu* MnuOptions = nullptr;
  QAction* MnuOptToolBar = nullptr;
  QAction* MnuOptHints = nullptr;
  QAction* MnuOptFont = nullptr;
  // Checked: OK solves in the exact-roots mode. Its check mark is the mode's only state.
  QAction* MnuOptExact = nullptr;
  QMenu* MnuOptLanguage = nullptr;
  QAction* MnuOptLangUS = nullptr;
  QAction* MnuOptLangNL = nullptr;
  QMenu* MnuHelp = nullptr;
  QAction* MnuHelpAbout = nullptr;
  QToolButton* BtnExit = nullptr;
  QToolButton* BtnHints = nullptr;
  QToolButton* BtnFont = nullptr;
  QToolButton* BtnHelp = nullptr;
  QPlainTextEdit* TxtOutput = nullptr;
  QFrame* PnlInput = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabSheet3 = nullptr;
  QFrame* PnlInput2 = nullptr;
  QLabel* LblA2 = nullptr;
  QLabel* LblB2 = nullptr;
  QLabel* LblC2 = nullptr;
  QPlainTextEdit* TxtEquation2 = nullptr;
  QLineEdit* TxtA2 = nullptr;
  QLineEdit* TxtB2 = nullptr;
  QLineEdit* TxtC2 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QFrame* PnlInput3 = nullptr;
  QLabel* LblA3 = nullptr;
  QLabel* LblB3 = nullptr;
  QLabel* LblC3 = nullptr;
  QLabel* LblD3 = nullptr;
  QPlainTextEdit* TxtEquation3 = nullptr;
  QLineEdit* TxtA3 = nullptr;
  QLineEdit* TxtB3 = nullptr;
  QLineEdit* TxtC3 = nullptr;
  QLineEdit* TxtD3 = nullptr;
  QFrame* PnlButtons = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnClose = nullptr;
  QPushButton* BtnClear = nullptr;
  QLabel* PnlStatus3 = nullptr;
  QLabel* PnlStatus2 = nullptr;
  QGroupBox* GrpPrecision = nullptr;
  TSpinEdit* TxtPrecision = nullptr;
  QLabel* LblPrecision = nullptr;
  TRadioGroup* GrpDecimal = nullptr;
  QToolButton* BtnUS = nullptr;
  QToolButton* BtnNL = nullptr;

  // The window's show-hint switch: whether the toolbar buttons show their tooltips.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool on) { showHint_ = on; }

  // Event handlers; each is connected to its controls through a guard that turns an escaping
  // exception into the error box.
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void MnuFileExitClick();
  void MnuOptionsClick();
  void MnuOptToolBarClick();
  void MnuOptHintsClick();
  void MnuOptFontClick();
  void MnuHelpAboutClick();
  void FontDialogApply();
  void BtnOKClick();
  void BtnClearClick();
  void GrpDecimalClick();
  void TxtFactor2Change();
  void TxtFactor3Change();
  void MnuOptLangUSClick();
  void MnuOptLangNLClick();

  // Stores `lang` in Language; for 0 (English) and 1 (Dutch) also sets the message texts,
  // the translated captions, the language check marks and the flag buttons.
  void ApplyLanguage(std::uint8_t lang);
  int ActiveDegree() const;
  void Solve2();
  void Solve3();
  bool ExactRoots() const;
  void ApplyFont();
  void UpdateHintsButton();
  // Sizes the window by its outer size, frame included (the minimum size holds).
  void SetOuterSize(const QSize& outer);
  // Places the window's frame; kept as asked for when a window manager frames the window later.
  void SetOuterPosition(const QPoint& topLeft);

  // In MainWindowSettings.cpp.
  void LoadSettings();
  bool SaveSettings();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createInputPanel();
  QWidget* createSecondDegreeTab();
  QWidget* createThirdDegreeTab();
  void createButtonsPanel();
  void createOutputPane();
  void createTabOrder();
  void connectHandlers();
  void commitData(QSessionManager& manager);
  // Shows the outcome of a request: input that did not read in the tab's status line with the
  // error beep, a fault in the error box.
  // Returns whether the request solved.
  bool report(const zandrix::RequestResult& result, QLabel* status);

  // A slot running `handler`; anything it throws ends in the error box and the program goes on.
  auto guarded(void (TMainWindow::*handler)());

  bool showHint_ = true;
  // Lines in TxtOutput: an empty document holds no line, while one empty line looks the same.
  int outputLines_ = 0;
  // The designed and stored sizes and places are outer ones, frame included.
  OuterGeometry* outerGeometry_ = nullptr;
  bool formShown_ = false;
  QButtonGroup* languageButtons_ = nullptr;
  // The graph window's menu item and the last solved request; the window is made when opened.
  zandrix::graph::GraphLink* graph_ = nullptr;
};

// The main window, assigned at the start of its construction so that everything its
// construction calls may use it.
extern TMainWindow* MainWindow;

// The about box, created hidden after the main window and shown modally on request.
extern TAboutBox* AboutBox;
