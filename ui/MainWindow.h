#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "MainWindowLayout.h"
#include "SettingsLocation.h"
#include "TextStyle.h"
#include "WindowSettings.h"

class QSessionManager;
class BackgroundSolve;
class OuterGeometry;
class WaitCursor;
class AboutBox;
struct ExactAnswer;
namespace zandrix {
struct RequestResult;
}
namespace zandrix::graph {
class GraphLink;
struct GraphRequest;
}  // namespace zandrix::graph

// The program's one window: two tabs of coefficient fields, the OK/Clear/Close buttons, the
// precision and decimal-point controls, a toolbar, the menus and the output pane. Its widgets
// are built by MainWindowLayout; this class handles their events and solves.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `settingsFile`: where the settings are loaded from when the window is first shown, and
  // saved to at every close request. `regionalDecimal`: the user's own decimal separator, in
  // force until the "Decimal point" group first chooses one.
  explicit MainWindow(zandrix::SettingsLocation settingsFile = SettingsFileOfThisProgram(),
                      char regionalDecimal = '.', QWidget* parent = nullptr);
  ~MainWindow() override;

  // The settings file beside the running executable, or in the user's configuration folder.
  static zandrix::SettingsLocation SettingsFileOfThisProgram();

  // The window's settings as it would store them now.
  zandrix::WindowSettings CurrentSettings() const;
  // Applies `settings` through the controls' own setters, so that their range limits and
  // notifications apply as for the user's own changes. The language's texts switch only with
  // ApplyLanguage.
  void ApplySettings(const zandrix::WindowSettings& settings);

  // The two passes over the settings file, each under the wait cursor: the load before the
  // window first appears, the save at every close request. A save that fails asks whether to
  // close anyway; the answer is returned.
  void LoadSettings();
  bool SaveSettings();

  // Stores `language`; for 0 (English) and 1 (Dutch) also sets the message texts, the
  // translated captions, the language check marks and the flag buttons.
  void ApplyLanguage(std::uint8_t language);
  // The language byte as the settings file keeps it: any value 0..255.
  std::uint8_t StoredLanguage() const { return storedLanguage_; }
  // The language of the texts written and shown now, and the decimal separator in force.
  const zandrix::TextStyle& Style() const { return style_; }

  // Whether the toolbar buttons show their tooltips.
  bool ShowsToolTips() const { return showToolTips_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Event handlers; each is connected to its controls through a guard that turns an escaping
  // exception into the error box.
  void connectHandlers();
  void firstShown();
  void commitData(QSessionManager& manager);
  void syncOptionsMenu();
  void toggleToolBar();
  void toggleHints();
  void chooseFont();
  void showAbout();
  void openGraph();
  void solveActiveTab();
  void clearOutput();
  void changeDecimalPoint();
  // Takes the separator of the "Decimal point" group's selected item; none selected keeps it.
  void followDecimalPointGroup();
  // The graph's texts follow the precision field as it is typed.
  void followPrecision();

  void solve(const DegreeTab& tab);
  // The tab's equation as the graph takes it: the fields' whole texts and the separator now.
  zandrix::graph::GraphRequest graphRequestOf(const DegreeTab& tab) const;
  // The exact mode's solve runs on a thread of its own; the block is written when it ends.
  void startExactSolve(const DegreeTab& tab);
  // Writes the block of an exact request, or its refusal, as the request was made.
  void exactSolved(const ExactAnswer& answer, const zandrix::TextStyle& style, QLabel* status);
  void cancelExactSolve();
  // Shows the outcome of a request: input that did not read in the tab's status line with the
  // error beep, a fault in the error box. Returns whether the request solved.
  bool report(const zandrix::RequestResult& result, QLabel* status);
  void applyFont();
  // A slot running `handler`; anything it throws ends in the error box and the program goes on.
  auto guarded(void (MainWindow::*handler)());

  MainWindowLayout ui_;
  zandrix::SettingsLocation settingsFile_;
  bool showToolTips_ = true;
  // The stored language byte may name no language; the texts then stay in the last one.
  std::uint8_t storedLanguage_ = 0;
  zandrix::TextStyle style_;
  // Lines in the output pane: an empty document holds no line, while one empty line looks the
  // same.
  int outputLines_ = 0;
  // The designed and stored sizes and places are outer ones, frame included.
  OuterGeometry* outerGeometry_ = nullptr;
  bool shown_ = false;
  // Made hidden with the window, shown modally on request.
  AboutBox* aboutBox_ = nullptr;
  BackgroundSolve* exactSolve_ = nullptr;
  // Shown while an exact solve runs.
  std::unique_ptr<WaitCursor> solveWait_;
  // The graph of the last block; its window is made when first opened.
  zandrix::graph::GraphLink* graph_ = nullptr;
};
