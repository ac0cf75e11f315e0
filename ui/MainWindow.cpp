#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AboutBox.h"
#include "Accessibility.h"
#include "Artwork.h"
#include "BackgroundSolve.h"
#include "ColorValue.h"
#include "EnteredExactRequest.h"
#include "ExactLoader.h"
#include "ExactRequest.h"
#include "ExactSolveProcess.h"
#include "FaultText.h"
#include "FontDialog.h"
#include "FormatNumber.h"
#include "GraphLink.h"
#include "GuardedApplication.h"
#include "LongField.h"
#include "MessageTexts.h"
#include "OuterGeometry.h"
#include "QtTranslation.h"
#include "RadioGroup.h"
#include "ReadNumber.h"
#include "RequestAdapters.h"
#include "Separators.h"
#include "SettingsConversions.h"
#include "SolveRequest.h"
#include "SpinEdit.h"
#include "StatusMessage.h"
#include "TextStyle.h"
#include "UserFeedback.h"
#include "WaitCursor.h"
#include "WindowTranslation.h"

namespace {

// Outer window sizes in pixels, frame included.
constexpr QSize kDesignedSize(308, 380);
constexpr QSize kMinimumSize(305, 380);

QString TextOf(zandrix::Message id, zandrix::Language language) {
  const std::string_view words = zandrix::MessageText(id, language);
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

}  // namespace

auto MainWindow::guarded(void (MainWindow::*handler)()) {
  return [this, handler]() { GuardedApplication::Guard([this, handler] { (this->*handler)(); }); };
}

zandrix::SettingsLocation MainWindow::SettingsFileOfThisProgram() {
  return zandrix::ChooseSettingsLocation(
      zandrix::ObserveSettingsPlace(QCoreApplication::applicationFilePath().toStdString()));
}

MainWindow::MainWindow(zandrix::SettingsLocation settingsFile, char regionalDecimal,
                       QWidget* parent)
    : QMainWindow(parent), settingsFile_(std::move(settingsFile)) {
  style_.decimalSeparator = regionalDecimal;
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("Solve 2nd or 3rd degree equation"));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(10);
  setFont(windowFont);

  ui_.SetUp(this);
  for (QLineEdit* field : ui_.AllCoefficients()) LongField::Watch(field, style_.language);
  graph_ = new zandrix::graph::GraphLink(this);
  graph_->SetTextStyle(style_);
  graph_->SetPrecision(ui_.precision->Value());
  connectHandlers();
  ui_.precision->SetDecimalSeparator(style_.decimalSeparator);
  exactSolve_ = new BackgroundSolve(this);
  ui_.secondDegree.coefficients.front()->setFocus();  // typing can start at once
  setMinimumSize(kMinimumSize);
  outerGeometry_ = new OuterGeometry(this, kMinimumSize);
  outerGeometry_->SetOuterSize(kDesignedSize);

  zandrix::SetUpAccessibility({this,
                               {ui_.secondDegree.status, ui_.thirdDegree.status},
                               ui_.precision,
                               ui_.toolBar,
                               ui_.decimalPoint,
                               ui_.output,
                               [this] { return style_.language; }});
  setWindowIcon(zandrix::ApplicationIcon());
  applyFont();
  aboutBox_ = new AboutBox(this);
}

MainWindow::~MainWindow() {
  cancelExactSolve();
}

void MainWindow::connectHandlers() {
  // The exact solver's libraries load in the background as soon as the mode is on, from the
  // settings or the menu, so that the first exact OK does not wait for them.
  connect(ui_.exactAction, &QAction::toggled, this, [](bool on) {
    if (on)
      zandrix::PreloadExactRoots();
  });
  // Forms exist only in the exact mode: forms on turns it on, the mode off turns forms off.
  connect(ui_.formsAction, &QAction::toggled, this, [this](bool on) {
    if (on)
      ui_.exactAction->setChecked(true);
    graph_->SetForms(on);
  });
  // The working, like the forms, exists only in the exact mode.
  connect(ui_.workingAction, &QAction::toggled, this, [this](bool on) {
    if (on)
      ui_.exactAction->setChecked(true);
    graph_->ShowWorking(on);
  });
  connect(ui_.exactAction, &QAction::toggled, this, [this](bool on) {
    if (!on) {
      ui_.formsAction->setChecked(false);
      ui_.workingAction->setChecked(false);
      // An exact block arriving after the mode is off would answer a request no longer made.
      cancelExactSolve();
    }
  });

  connect(ui_.exitButton, &QToolButton::clicked, this, &QWidget::close);
  connect(ui_.hintsButton, &QToolButton::clicked, this, guarded(&MainWindow::toggleHints));
  connect(ui_.fontButton, &QToolButton::clicked, this, guarded(&MainWindow::chooseFont));
  connect(ui_.aboutButton, &QToolButton::clicked, this, guarded(&MainWindow::showAbout));
  const auto languageHandler = [this](std::uint8_t language) {
    return [this, language] {
      GuardedApplication::Guard([this, language] { ApplyLanguage(language); });
    };
  };
  connect(ui_.englishButton, &QToolButton::clicked, this, languageHandler(0));
  connect(ui_.dutchButton, &QToolButton::clicked, this, languageHandler(1));

  for (const DegreeTab* tab : {&ui_.secondDegree, &ui_.thirdDegree}) {
    QLabel* status = tab->status;
    for (std::size_t i = 0; i < tab->fieldsClearingStatus; ++i)
      connect(tab->coefficients[i], &QLineEdit::textChanged, status,
              [status] { status->setText(QString()); });
  }

  connect(ui_.okButton, &QPushButton::clicked, this, guarded(&MainWindow::solveActiveTab));
  connect(ui_.clearButton, &QPushButton::clicked, this, guarded(&MainWindow::clearOutput));
  connect(ui_.closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(ui_.decimalPoint, &RadioGroup::currentIndexChanged, this,
          guarded(&MainWindow::changeDecimalPoint));
  connect(ui_.fontDialog, &TextFontDialog::applied, this, guarded(&MainWindow::applyFont));

  connect(ui_.exitAction, &QAction::triggered, this, &QWidget::close);
  connect(ui_.optionsMenu, &QMenu::aboutToShow, this, guarded(&MainWindow::syncOptionsMenu));
  connect(ui_.toolBarAction, &QAction::triggered, this, guarded(&MainWindow::toggleToolBar));
  connect(ui_.hintsAction, &QAction::triggered, this, guarded(&MainWindow::toggleHints));
  connect(ui_.fontAction, &QAction::triggered, this, guarded(&MainWindow::chooseFont));
  connect(ui_.englishAction, &QAction::triggered, this, languageHandler(0));
  connect(ui_.dutchAction, &QAction::triggered, this, languageHandler(1));
  connect(ui_.aboutAction, &QAction::triggered, this, guarded(&MainWindow::showAbout));
  connect(ui_.graphAction, &QAction::triggered, this, guarded(&MainWindow::openGraph));
  connect(ui_.precision, &SpinEdit::textChanged, this, guarded(&MainWindow::followPrecision));

  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    GuardedApplication::Guard([&] { commitData(manager); });
  });
}

// --- Settings -----------------------------------------------------------------------------

zandrix::WindowSettings MainWindow::CurrentSettings() const {
  zandrix::WindowSettings settings;
  const QRect outer = OuterRect(this);
  settings.left = outer.left();
  settings.top = outer.top();
  settings.width = outer.width();
  settings.height = outer.height();

  const QFont font = ui_.fontDialog->TextFont();
  settings.fontName = zandrix::CutFaceName(font.family()).toStdString();
  settings.fontPoints = zandrix::PointsFromPixels(font, zandrix::PixelsPerInch(this));
  settings.fontColor = ui_.fontDialog->TextColor();
  settings.bold = font.bold();
  settings.italic = font.italic();

  settings.language = storedLanguage_;
  // isHidden, not isVisible: the toolbar of a window not shown yet counts as shown.
  settings.toolbar = !ui_.toolBar->isHidden();
  settings.hints = showToolTips_;
  settings.precision = ui_.precision->Value();
  settings.decimalSeparator = ui_.decimalPoint->currentIndex();
  settings.exact = ui_.exactAction->isChecked();
  settings.forms = ui_.formsAction->isChecked();
  settings.working = ui_.workingAction->isChecked();
  settings.graph = zandrix::StoredGraphPlacementOf(graph_->Placement(), graph_->ShouldStore());
  return settings;
}

void MainWindow::ApplySettings(const zandrix::WindowSettings& settings) {
  // Four separate moves, each like a user's: the minimum size holds, a place off the screen is
  // kept. A window that is placed at all counts as placed by the user, and window managers
  // leave such a window where it is; so only a place the value gives is set.
  if (settings.left)
    outerGeometry_->SetOuterPosition(QPoint(*settings.left, frameGeometry().top()));
  if (settings.top)
    outerGeometry_->SetOuterPosition(QPoint(frameGeometry().left(), *settings.top));
  outerGeometry_->SetOuterSize(
      QSize(std::min(settings.width, MaximumOuterSize(this).width()), frameGeometry().height()));
  outerGeometry_->SetOuterSize(
      QSize(frameGeometry().width(), std::min(settings.height, MaximumOuterSize(this).height())));

  QFont font = ui_.fontDialog->TextFont();
  if (!settings.fontName.empty())
    font.setFamily(zandrix::CutFaceName(QString::fromStdString(settings.fontName)));
  if (const std::optional<int> pixels =
          zandrix::PixelsFromPoints(settings.fontPoints, zandrix::PixelsPerInch(this)))
    font.setPixelSize(*pixels);
  font.setBold(settings.bold);
  font.setItalic(settings.italic);
  font.setUnderline(false);
  font.setStrikeOut(false);
  ui_.fontDialog->SetTextFont(font);
  ui_.fontDialog->SetTextColor(settings.fontColor);
  applyFont();

  storedLanguage_ = settings.language;
  ui_.toolBar->setVisible(settings.toolbar);
  showToolTips_ = settings.hints;
  ui_.hintsButton->setChecked(showToolTips_);
  ui_.precision->SetValue(settings.precision);
  ui_.decimalPoint->setCurrentIndex(settings.decimalSeparator);
  ui_.exactAction->setChecked(settings.exact);
  // Forms without the exact mode stay off, as turning the mode off leaves them.
  ui_.formsAction->setChecked(settings.exact && settings.forms);
  ui_.workingAction->setChecked(settings.exact && settings.working);
  graph_->SetPlacement(zandrix::GraphPlacementFrom(settings.graph));
}

void MainWindow::LoadSettings() {
  const WaitCursor wait;
  const zandrix::SettingsAccessor file(settingsFile_.file);
  ApplySettings(zandrix::ReadWindowSettings(file, CurrentSettings()));
}

bool MainWindow::SaveSettings() {
  std::optional<QString> failure;
  {
    const WaitCursor wait;
    // A folder that cannot be made shows as the first write's failure.
    if (settingsFile_.makeFolderOnSave)
      zandrix::MakeSettingsFolder(settingsFile_.file);
    const zandrix::SettingsAccessor file(settingsFile_.file);
    try {
      zandrix::WriteWindowSettings(file, CurrentSettings());
    } catch (const zandrix::SettingsWriteError& error) {
      failure = QString::fromUtf8(error.what());
    } catch (const std::exception&) {
      // Anything else that stops the writing (memory running out, say) is a failed write as
      // well: it asks the same question, so the user can always close the window.
      failure = QString::fromUtf8(zandrix::SettingsWriteError(settingsFile_.file).what());
    }
  }
  // Asked only once the wait cursor is gone.
  return !failure || UserFeedback::AskOkCancel(QStringLiteral("Error"), *failure);
}

// --- Language -----------------------------------------------------------------------------

void MainWindow::ApplyLanguage(std::uint8_t language) {
  storedLanguage_ = language;
  const std::optional<zandrix::Language> known = zandrix::LanguageOfByte(language);
  if (!known)
    return;
  const bool dutch = *known == zandrix::Language::Dutch;

  ui_.englishAction->setChecked(!dutch);
  ui_.dutchAction->setChecked(dutch);
  // In the exclusive pair the button that is down cannot be raised; pressing the other one
  // down raises it.
  (dutch ? ui_.dutchButton : ui_.englishButton)->setChecked(true);

  style_.language = *known;
  aboutBox_->SetLanguage(style_.language);
  ui_.fontDialog->SetLanguage(style_.language);
  graph_->SetTextStyle(style_);
  RetranslateWindow(this, ui_.degreeTabs, dutch);
  for (QLineEdit* field : ui_.AllCoefficients()) LongField::SetLanguage(field, style_.language);
  UseQtTranslation(style_.language);
  for (QLabel* status : {ui_.secondDegree.status, ui_.thirdDegree.status})
    TranslateStatusMessage(status, style_.language);
  zandrix::ApplyAccessibleNames(this, style_.language);
  graph_->Refresh();
}

// --- Window events ------------------------------------------------------------------------

void MainWindow::firstShown() {
  LoadSettings();
  ApplyLanguage(storedLanguage_);
  const QString title = TextOf(zandrix::Message::Title, style_.language);
  UserFeedback::SetApplicationTitle(title);
  setWindowTitle(title);
  followDecimalPointGroup();
}

void MainWindow::commitData(QSessionManager& manager) {
  // A log-out asks the same question as a close, and is refused while closing is refused.
  const bool interactive = manager.allowsInteraction();
  if (!SaveSettings() && interactive)
    manager.cancel();
  if (interactive)
    manager.release();
}

void MainWindow::showEvent(QShowEvent* event) {
  // Qt sends the first show event before the window appears on the screen.
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    GuardedApplication::Guard([this] { firstShown(); });
    outerGeometry_->WatchForFrame();
  }
  QMainWindow::showEvent(event);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  outerGeometry_->Follow(*event);
  return handled;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool mayClose = false;  // a failure while saving keeps the window open
  GuardedApplication::Guard([&] { mayClose = SaveSettings(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Keys reach the window only when the focused control did not take them. The output pane
  // and the equation boxes are multi-line and keep Enter and Esc to themselves.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  const bool inMultiLine = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()) != nullptr;
  if (escape && exactSolve_->Busy()) {
    // Esc during an exact solve stops it and leaves the output pane as it is.
    event->accept();
    cancelExactSolve();
    return;
  }
  if ((enter || escape) && !inMultiLine) {
    event->accept();
    (enter ? ui_.okButton : ui_.clearButton)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The toolbar buttons' tooltips show only while the hint switch is on.
  if (event->type() == QEvent::ToolTip && !showToolTips_)
    return true;
  return QMainWindow::eventFilter(watched, event);
}

// --- Menus and toolbar --------------------------------------------------------------------

void MainWindow::syncOptionsMenu() {
  const bool toolBarShown = !ui_.toolBar->isHidden();
  ui_.toolBarAction->setChecked(toolBarShown);
  ui_.hintsAction->setEnabled(toolBarShown);
  ui_.hintsAction->setChecked(toolBarShown && showToolTips_);
}

void MainWindow::toggleToolBar() {
  ui_.toolBar->setVisible(ui_.toolBar->isHidden());
}

void MainWindow::toggleHints() {
  showToolTips_ = !showToolTips_;
  if (!showToolTips_)
    QToolTip::hideText();
  ui_.hintsButton->setChecked(showToolTips_);
}

void MainWindow::chooseFont() {
  if (ui_.fontDialog->exec() == QDialog::Accepted)
    applyFont();
}

void MainWindow::applyFont() {
  const QFont font = ui_.fontDialog->TextFont();
  const QColor color = zandrix::ColorFromValue(ui_.fontDialog->TextColor(), palette());
  for (QWidget* control : ui_.TextFontWidgets()) {
    control->setFont(font);
    QPalette colors = control->palette();
    colors.setColor(QPalette::Text, color);
    control->setPalette(colors);
  }
}

void MainWindow::showAbout() {
  aboutBox_->exec();
}

void MainWindow::openGraph() {
  graph_->Open();
}

// --- Requests -----------------------------------------------------------------------------

void MainWindow::solveActiveTab() {
  // One solve at a time: OK or Enter during an exact solve is not kept for later.
  if (exactSolve_->Busy())
    return;
  solve(ui_.degreeTabs->currentWidget() == ui_.secondDegree.page ? ui_.secondDegree
                                                                 : ui_.thirdDegree);
}

void MainWindow::solve(const DegreeTab& tab) {
  if (ui_.exactAction->isChecked()) {
    startExactSolve(tab);
    return;
  }
  std::vector<LineEditField> adapters(tab.coefficients.begin(), tab.coefficients.end());
  std::vector<zandrix::CoefficientField*> fields;
  for (LineEditField& adapter : adapters) fields.push_back(&adapter);
  OutputTranscript transcript(ui_.output, outputLines_);
  const SpinEditPrecision precision(ui_.precision);
  const zandrix::RequestResult result =
      tab.degree == 2
          ? zandrix::Solve2(std::span<zandrix::CoefficientField* const, 3>(fields.data(), 3),
                            transcript, precision, style_)
          : zandrix::Solve3(std::span<zandrix::CoefficientField* const, 4>(fields.data(), 4),
                            transcript, precision, style_);
  transcript.Finish();  // the new lines are shown, and announced, before any error box
  if (report(result, tab.status))
    graph_->Solved({graphRequestOf(tab), std::nullopt});
}

zandrix::graph::GraphRequest MainWindow::graphRequestOf(const DegreeTab& tab) const {
  zandrix::graph::GraphRequest request;
  request.degree = tab.degree;
  request.decimalSeparator = style_.decimalSeparator;
  for (std::size_t i = 0; i < tab.coefficients.size(); ++i)
    request.fields[i] = LongField::Text(tab.coefficients[i]);
  return request;
}

bool MainWindow::report(const zandrix::RequestResult& result, QLabel* status) {
  switch (result.outcome) {
    case zandrix::RequestOutcome::InputError:
      ShowStatusMessage(status, result.inputMessage, style_.language);
      zandrix::AnnounceStatus(status);
      UserFeedback::ErrorBeep();
      return false;
    case zandrix::RequestOutcome::Fault:
      status->setText(QString());
      UserFeedback::ShowError(
          QString::fromUtf8(zandrix::FaultText(result.fault, style_.language).data()));
      return false;
    case zandrix::RequestOutcome::Solved:
      status->setText(QString());
      return true;
  }
  return false;
}

void MainWindow::startExactSolve(const DegreeTab& tab) {
  // The block is written as the request was made at Enter: its digits, forms, language and
  // separator, whatever the controls show by the time it arrives.
  const EnteredExactRequest request = TakeExactRequest(
      tab, ui_.precision->Value(), style_.decimalSeparator,
      ui_.formsAction->isChecked() ? zandrix::WithForms::Yes : zandrix::WithForms::No,
      ui_.workingAction->isChecked() ? zandrix::WithWorking::Yes : zandrix::WithWorking::No);
  // Short fields read in well under a millisecond: their refusal shows at once, as in the classic
  // mode. Long ones are read on the solve thread.
  std::optional<ExactAnswer> read;
  if (!request.hasLongField) {
    read = ReadExactRequest(request, nullptr);
    if (!read->reading) {
      exactSolved(*read, style_, tab.status);
      return;
    }
  }
  solveWait_ = std::make_unique<WaitCursor>();
  exactSolve_->Start(
      [this, request, read = std::move(read), style = style_, status = tab.status](
          const zandrix::ExactCancel& cancel) mutable -> BackgroundSolve::Delivery {
        if (!read)
          read = ReadExactRequest(request, &cancel);
        if (!read)
          return {};
        auto answer = std::make_shared<ExactAnswer>(std::move(*read));
        // A long problem's single big-number steps take longer than a stop may: it is solved
        // in a process of its own, which a cancel ends at once.
        if (answer->reading &&
            !SolveExactAnswer(*answer, zandrix::SolveExactProblemStoppingAtOnce, cancel))
          return {};
        return [this, answer, style, status] {
          GuardedApplication::Guard([&] { exactSolved(*answer, style, status); });
        };
      },
      [this](const QString& message) {
        solveWait_.reset();
        UserFeedback::ShowError(message);
      });
}

void MainWindow::exactSolved(const ExactAnswer& answer, const zandrix::TextStyle& style,
                             QLabel* status) {
  solveWait_.reset();
  if (!answer.reading) {
    report({zandrix::RequestOutcome::InputError, zandrix::Fault::None,
            zandrix::MessageOfRefusal(answer.reading.refusal)},
           status);
    return;
  }
  OutputTranscript transcript(ui_.output, outputLines_);
  // A form's integers of many thousand digits would take the pane seconds to lay out.
  zandrix::WriteExactBlock(answer.problem, answer.solution, transcript, style,
                           zandrix::LongIntegers::Shortened);
  transcript.Finish();  // the new lines are shown, and announced, before any error box
  if (report({zandrix::RequestOutcome::Solved, zandrix::Fault::None}, status))
    graph_->Solved({answer.graph, {{answer.problem, answer.solution}}});
}

void MainWindow::cancelExactSolve() {
  exactSolve_->Cancel();
  solveWait_.reset();
}

void MainWindow::clearOutput() {
  cancelExactSolve();
  OutputTranscript transcript(ui_.output, outputLines_);
  transcript.Clear();
  graph_->Cleared();
}

void MainWindow::changeDecimalPoint() {
  // Read everything under the old separator first, then rewrite under the new one, each tab's
  // fields lowest power first. The classic mode writes each value that reads at the precision
  // shown; the exact mode solves the value typed, so there a field keeps its digits and only
  // its separator changes.
  const char oldSeparator = style_.decimalSeparator;
  const bool exact = ui_.exactAction->isChecked();
  std::vector<QLineEdit*> fields;
  for (const DegreeTab* tab : {&ui_.secondDegree, &ui_.thirdDegree})
    fields.insert(fields.end(), tab->coefficients.rbegin(), tab->coefficients.rend());
  std::vector<std::string> texts;
  std::vector<std::optional<long double>> values;
  for (QLineEdit* field : fields) {
    texts.push_back(LongField::Text(field));
    long double value = 0;
    values.push_back(zandrix::ReadNumber(texts.back(), oldSeparator, value)
                         ? std::optional<long double>(value)
                         : std::nullopt);
  }
  followDecimalPointGroup();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!values[i])
      continue;
    if (exact) {
      // A number that reads holds one separator at most, and never the other one.
      std::replace(texts[i].begin(), texts[i].end(), oldSeparator, style_.decimalSeparator);
      LineEditField(fields[i]).SetText(texts[i]);
    } else {
      LineEditField(fields[i]).SetText(
          zandrix::FormatNumber(*values[i], ui_.precision->Value(), style_.decimalSeparator));
    }
  }
  graph_->Refresh();
}

void MainWindow::followPrecision() {
  graph_->SetPrecision(ui_.precision->Value());
  graph_->Refresh();
}

void MainWindow::followDecimalPointGroup() {
  const std::optional<char> separator =
      zandrix::DecimalSeparatorOfItem(ui_.decimalPoint->currentIndex());
  if (!separator)
    return;
  style_.decimalSeparator = *separator;
  ui_.precision->SetDecimalSeparator(*separator);
  graph_->SetTextStyle(style_);
}
