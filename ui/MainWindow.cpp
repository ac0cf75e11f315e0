#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "AboutBox.h"
#include "Accessibility.h"
#include "Artwork.h"
#include "ColorValue.h"
#include "ExactLoader.h"
#include "ExactRequest.h"
#include "FontDialog.h"
#include "FormatNumber.h"
#include "GraphLink.h"
#include "IniFileName.h"
#include "LanguageTable.h"
#include "MessageTexts.h"
#include "OuterGeometry.h"
#include "RadioGroup.h"
#include "ReadNumber.h"
#include "Separators.h"
#include "SettingsLocation.h"
#include "SolveRequest.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

TMainWindow* MainWindow = nullptr;
TAboutBox* AboutBox = nullptr;

namespace {

// Outer window sizes in pixels, frame included.
constexpr QSize kDesignedSize(308, 380);
constexpr QSize kMinimumSize(305, 380);

template <typename Body>
void RunGuarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    UserFeedback::ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    UserFeedback::ShowError(QStringLiteral("Unknown error"));
  }
}

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// A coefficient field as the solve request sees it.
class LineEditField final : public zandrix::CoefficientField {
 public:
  explicit LineEditField(QLineEdit* edit) : edit_(edit) {}

  std::string Text() const override { return edit_->text().toStdString(); }

  void SetText(const std::string& text) override {
    const QString value = FromStd(text);
    // Only a different text counts as a change: the status lines are cleared by changes.
    if (edit_->text() != value)
      edit_->setText(value);
  }

 private:
  QLineEdit* edit_;
};

// The precision is whatever the spin edit holds at the moment a number is written, even a value
// typed out of range and not yet corrected.
class SpinEditPrecision final : public zandrix::PrecisionSource {
 public:
  explicit SpinEditPrecision(const TSpinEdit* spin) : spin_(spin) {}
  int Precision() const override { return spin_->Value(); }

 private:
  const TSpinEdit* spin_;
};

// The output pane as a transcript: lines are only appended, and the end stays in view.
// The lines appended until Finish form one change of the pane's text, so that a screen reader
// hears of a new block once, as a whole.
class OutputTranscript final : public zandrix::Transcript {
 public:
  OutputTranscript(QPlainTextEdit* pane, int& lines)
      : pane_(pane), lines_(lines), change_(pane->document()) {}
  ~OutputTranscript() override { Finish(); }

  void AppendLine(std::string_view line) override {
    if (!changing_) {
      change_.beginEditBlock();
      changing_ = true;
    }
    change_.movePosition(QTextCursor::End);
    if (lines_ > 0)
      change_.insertBlock();
    change_.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    ++lines_;
  }

  void Clear() override {
    pane_->clear();
    lines_ = 0;
  }

  void Finish() {
    if (!changing_)
      return;
    change_.endEditBlock();
    changing_ = false;
    pane_->moveCursor(QTextCursor::End);
    pane_->ensureCursorVisible();
  }

 private:
  QPlainTextEdit* pane_;
  int& lines_;
  QTextCursor change_;
  bool changing_ = false;
};

// A panel with a raised outer and a lowered inner bevel, one pixel each.
void MakeBevelledPanel(QFrame* frame) {
  frame->setFrameStyle(QFrame::Box | QFrame::Raised);
  frame->setLineWidth(1);
  frame->setMidLineWidth(0);
}

// A panel with only the raised outer bevel.
void MakeRaisedPanel(QFrame* frame) {
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

auto TMainWindow::guarded(void (TMainWindow::*handler)()) {
  return [this, handler]() { RunGuarded([this, handler] { (this->*handler)(); }); };
}

TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent) {
  MainWindow = this;
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("Solve 2nd or 3rd degree equation"));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(10);
  setFont(windowFont);

  FontDialog = Named(new TFontDialog(this), "FontDialog");
  createActions();
  createMenus();
  createToolBar();
  createInputPanel();
  createOutputPane();

  auto* central = Named(new QWidget(this), "ClientArea");
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(ToolBar);
  column->addWidget(PnlInput);
  column->addWidget(TxtOutput, 1);
  setCentralWidget(central);

  createTabOrder();
  connectHandlers();
  graph_ = new zandrix::graph::GraphLink(this, MnuOptions, TxtPrecision, GrpDecimal);
  TxtA2->setFocus();  // typing can start at once
  setMinimumSize(kMinimumSize);
  outerGeometry_ = new OuterGeometry(this, kMinimumSize);
  SetOuterSize(kDesignedSize);

  zandrix::SetUpAccessibility(this);
  FormCreate();
}

TMainWindow::~TMainWindow() {
  if (AboutBox != nullptr && AboutBox->parent() == this)
    AboutBox = nullptr;
  if (MainWindow == this)
    MainWindow = nullptr;
}

void TMainWindow::createActions() {
  MnuFileExit = Named(new QAction(QStringLiteral("E&xit"), this), "MnuFileExit");
  MnuFileExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

  MnuOptToolBar = Named(new QAction(QStringLiteral("&ToolBar"), this), "MnuOptToolBar");
  MnuOptToolBar->setCheckable(true);
  MnuOptHints = Named(new QAction(QStringLiteral("&Hints"), this), "MnuOptHints");
  MnuOptHints->setCheckable(true);
  MnuOptFont = Named(new QAction(QStringLiteral("&Font..."), this), "MnuOptFont");
  MnuOptExact = Named(new QAction(QStringLiteral("E&xact roots"), this), "MnuOptExact");
  MnuOptExact->setCheckable(true);
  // The exact solver's libraries load in the background as soon as the mode is on, from the
  // settings or the menu, so that the first exact OK does not wait for them.
  connect(MnuOptExact, &QAction::toggled, this, [](bool on) {
    if (on)
      zandrix::PreloadExactRoots();
  });

  // Two independent check items; ApplyLanguage keeps exactly one of them checked.
  MnuOptLangUS = Named(new QAction(QStringLiteral("&English"), this), "MnuOptLangUS");
  MnuOptLangUS->setCheckable(true);
  MnuOptLangUS->setChecked(true);
  MnuOptLangNL = Named(new QAction(QStringLiteral("&Nederlands"), this), "MnuOptLangNL");
  MnuOptLangNL->setCheckable(true);

  MnuHelpAbout = Named(new QAction(QStringLiteral("&About"), this), "MnuHelpAbout");
  MnuHelpAbout->setShortcut(QKeySequence(Qt::Key_F1));
}

void TMainWindow::createMenus() {
  MainMenu = Named(menuBar(), "MainMenu");

  MnuFile = Named(MainMenu->addMenu(QStringLiteral("&File")), "MnuFile");
  MnuFile->addAction(MnuFileExit);

  MnuOptions = Named(MainMenu->addMenu(QStringLiteral("&Options")), "MnuOptions");
  MnuOptions->addAction(MnuOptToolBar);
  MnuOptions->addAction(MnuOptHints);
  MnuOptions->addAction(MnuOptFont);
  MnuOptions->addAction(MnuOptExact);
  MnuOptLanguage = Named(MnuOptions->addMenu(QStringLiteral("&Language...")), "MnuOptLanguage");
  MnuOptLanguage->addAction(MnuOptLangUS);
  MnuOptLanguage->addAction(MnuOptLangNL);

  MnuHelp = Named(MainMenu->addMenu(QStringLiteral("&Help")), "MnuHelp");
  MnuHelp->addAction(MnuHelpAbout);
}

void TMainWindow::createToolBar() {
  auto* bar = Named(new QFrame(this), "ToolBar");
  MakeRaisedPanel(bar);
  bar->setFixedHeight(24);
  ToolBar = bar;

  // Speed buttons: a picture, no text, never the focus. Fixed places, so the flags stay where
  // they are when the window widens.
  const auto speedButton = [this](const char* name, int x, int width,
                                  zandrix::ToolbarPicture picture, const char* hint) {
    auto* button = Named(new QToolButton(ToolBar), name);
    button->setGeometry(x, 2, width, 20);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(zandrix::ToolbarIcon(picture));
    button->setIconSize(width > 20 ? QSize(28, 17) : QSize(16, 16));
    button->setToolTip(QLatin1String(hint));
    button->installEventFilter(this);  // the hint switch decides whether the tooltip shows
    return button;
  };
  using zandrix::ToolbarPicture;
  BtnExit = speedButton("BtnExit", 5, 20, ToolbarPicture::Exit, "Exit");
  BtnHints = speedButton("BtnHints", 30, 20, ToolbarPicture::Hints, "Hints");
  BtnHints->setCheckable(true);
  BtnHints->setChecked(true);
  BtnFont = speedButton("BtnFont", 50, 20, ToolbarPicture::Font, "Font");
  BtnHelp = speedButton("BtnHelp", 75, 20, ToolbarPicture::Help, "About");
  BtnUS = speedButton("BtnUS", 230, 32, ToolbarPicture::FlagUK, "English");
  BtnNL = speedButton("BtnNL", 262, 32, ToolbarPicture::FlagNL, "Nederlands");
  BtnUS->setCheckable(true);
  BtnNL->setCheckable(true);
  languageButtons_ = new QButtonGroup(this);
  languageButtons_->setExclusive(true);
  languageButtons_->addButton(BtnUS);
  languageButtons_->addButton(BtnNL);
  BtnUS->setChecked(true);
}

void TMainWindow::createInputPanel() {
  PnlInput = Named(new QFrame(this), "PnlInput");
  MakeRaisedPanel(PnlInput);
  PnlInput->setFixedHeight(193);

  PageControl = Named(new QTabWidget(PnlInput), "PageControl");
  PageControl->addTab(createSecondDegreeTab(), QStringLiteral("2nd degree"));
  PageControl->addTab(createThirdDegreeTab(), QStringLiteral("3rd degree"));
  PageControl->setCurrentWidget(TabSheet3);
  createButtonsPanel();

  auto* row = new QHBoxLayout(PnlInput);
  row->setContentsMargins(0, 0, 0, 0);  // the bevel already insets the contents by one pixel
  row->setSpacing(0);
  row->addWidget(PageControl, 1);
  row->addWidget(PnlButtons);
}

namespace {

// One tab: an input panel above a status line, the panel headed by its equation memo.
struct TabParts {
  QFrame* input;
  QPlainTextEdit* equation;
  QLabel* status;
};

TabParts BuildTab(QWidget* tab, const char* inputName, const char* equationName,
                  const char* statusName, const QString& equationText) {
  auto* column = new QVBoxLayout(tab);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* input = Named(new QFrame(tab), inputName);
  MakeBevelledPanel(input);
  auto* inputColumn = new QVBoxLayout(input);
  inputColumn->setContentsMargins(0, 0, 0, 0);
  inputColumn->setSpacing(0);

  auto* equation = Named(new QPlainTextEdit(equationText, input), equationName);
  equation->setReadOnly(true);
  equation->setFocusPolicy(Qt::ClickFocus);  // shown, selectable, but not a tab stop
  equation->setFixedHeight(23);
  equation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  equation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  equation->setLineWrapMode(QPlainTextEdit::NoWrap);
  equation->document()->setDocumentMargin(2);
  QPalette face = equation->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  equation->setPalette(face);
  inputColumn->addWidget(equation);
  inputColumn->addStretch(1);

  auto* status = Named(new QLabel(tab), statusName);
  MakeBevelledPanel(status);
  status->setFixedHeight(22);
  status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status->setIndent(3);

  column->addWidget(input, 1);
  column->addWidget(status);
  return {input, equation, status};
}

QLabel* PlacedLabel(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* label = Named(new QLabel(QLatin1String(text), parent), name);
  label->setGeometry(place);
  return label;
}

QLineEdit* PlacedField(QWidget* parent, const char* name, QRect place) {
  auto* field = Named(new QLineEdit(parent), name);
  field->setGeometry(place);
  // Qt keeps at most 32,767 characters unless told otherwise and drops the rest of a paste
  // silently; a coefficient must read, or fail to read, as the whole text the user gave.
  field->setMaxLength(std::numeric_limits<int>::max());
  return field;
}

}  // namespace

QWidget* TMainWindow::createSecondDegreeTab() {
  TabSheet3 = Named(new QWidget, "TabSheet3");
  const TabParts parts = BuildTab(TabSheet3, "PnlInput2", "TxtEquation2", "PnlStatus2",
                                  QStringLiteral("a x^2 + b x + c = 0"));
  PnlInput2 = parts.input;
  TxtEquation2 = parts.equation;
  PnlStatus2 = parts.status;

  LblA2 = PlacedLabel(PnlInput2, "LblA2", "a =", {10, 44, 30, 16});
  TxtA2 = PlacedField(PnlInput2, "TxtA2", {40, 40, 60, 24});
  LblB2 = PlacedLabel(PnlInput2, "LblB2", "b =", {10, 74, 30, 16});
  TxtB2 = PlacedField(PnlInput2, "TxtB2", {40, 70, 60, 24});
  LblC2 = PlacedLabel(PnlInput2, "LblC2", "c =", {10, 102, 30, 16});
  TxtC2 = PlacedField(PnlInput2, "TxtC2", {40, 98, 60, 24});
  return TabSheet3;
}

QWidget* TMainWindow::createThirdDegreeTab() {
  TabSheet4 = Named(new QWidget, "TabSheet4");
  const TabParts parts = BuildTab(TabSheet4, "PnlInput3", "TxtEquation3", "PnlStatus3",
                                  QStringLiteral("a x^3 + b x^2 + c x + d = 0"));
  PnlInput3 = parts.input;
  TxtEquation3 = parts.equation;
  PnlStatus3 = parts.status;

  LblA3 = PlacedLabel(PnlInput3, "LblA3", "a =", {10, 37, 30, 13});
  TxtA3 = PlacedField(PnlInput3, "TxtA3", {40, 31, 60, 24});
  LblB3 = PlacedLabel(PnlInput3, "LblB3", "b =", {10, 63, 30, 13});
  TxtB3 = PlacedField(PnlInput3, "TxtB3", {40, 57, 60, 24});
  LblC3 = PlacedLabel(PnlInput3, "LblC3", "c =", {10, 89, 30, 13});
  TxtC3 = PlacedField(PnlInput3, "TxtC3", {40, 83, 60, 24});
  LblD3 = PlacedLabel(PnlInput3, "LblD3", "d =", {10, 115, 30, 13});
  TxtD3 = PlacedField(PnlInput3, "TxtD3", {40, 109, 60, 24});
  return TabSheet4;
}

void TMainWindow::createButtonsPanel() {
  PnlButtons = Named(new QFrame(PnlInput), "PnlButtons");
  MakeRaisedPanel(PnlButtons);
  PnlButtons->setFixedWidth(110);

  // Auto-default: Enter on a focused button presses that button; elsewhere it presses OK.
  const auto button = [this](const char* name, const char* caption, zandrix::ButtonPicture picture,
                             int y) {
    auto* b = Named(
        new QPushButton(zandrix::ButtonIcon(picture), QLatin1String(caption), PnlButtons), name);
    b->setGeometry(5, y, 100, 30);
    b->setAutoDefault(true);
    return b;
  };
  BtnOK = button("BtnOK", "OK", zandrix::ButtonPicture::Ok, 6);
  BtnOK->setDefault(true);
  BtnClear = button("BtnClear", "Clear", zandrix::ButtonPicture::Clear, 38);
  BtnClose = button("BtnClose", "&Close", zandrix::ButtonPicture::Close, 70);

  GrpPrecision = Named(new TGroupBox(QStringLiteral("Precision"), PnlButtons), "GrpPrecision");
  GrpPrecision->setGeometry(5, 103, 100, 42);
  TxtPrecision = Named(new TSpinEdit(GrpPrecision), "TxtPrecision");
  TxtPrecision->setGeometry(3, 13, 40, 22);
  TxtPrecision->SetValue(4);
  LblPrecision = PlacedLabel(GrpPrecision, "LblPrecision", "digits", {46, 18, 50, 16});

  GrpDecimal = Named(new TRadioGroup(PnlButtons), "GrpDecimal");
  GrpDecimal->setTitle(QStringLiteral("Decimal point"));
  GrpDecimal->SetItems({QStringLiteral("Dot"), QStringLiteral("Comma")});
  GrpDecimal->SetItemIndex(0);  // before the handler is connected: the separators stay as found
  GrpDecimal->setGeometry(5, 144, 100, 42);
}

void TMainWindow::createOutputPane() {
  TxtOutput = Named(new QPlainTextEdit(this), "TxtOutput");
  TxtOutput->setReadOnly(true);
  TxtOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  TxtOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  TxtOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TxtOutput->setTabChangesFocus(true);
}

void TMainWindow::createTabOrder() {
  // Only the fields of the active tab are visible, so Tab skips the other tab's fields.
  const std::array<QWidget*, 14> order{TxtOutput, PageControl, TxtA2,        TxtB2,     TxtC2,
                                       TxtA3,     TxtB3,       TxtC3,        TxtD3,     BtnOK,
                                       BtnClear,  BtnClose,    TxtPrecision, GrpDecimal};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void TMainWindow::connectHandlers() {
  connect(BtnExit, &QToolButton::clicked, this, guarded(&TMainWindow::MnuFileExitClick));
  connect(BtnHints, &QToolButton::clicked, this, guarded(&TMainWindow::MnuOptHintsClick));
  connect(BtnFont, &QToolButton::clicked, this, guarded(&TMainWindow::MnuOptFontClick));
  connect(BtnHelp, &QToolButton::clicked, this, guarded(&TMainWindow::MnuHelpAboutClick));
  connect(BtnUS, &QToolButton::clicked, this, guarded(&TMainWindow::MnuOptLangUSClick));
  connect(BtnNL, &QToolButton::clicked, this, guarded(&TMainWindow::MnuOptLangNLClick));

  for (QLineEdit* field : {TxtA2, TxtB2, TxtC2}) {
    connect(field, &QLineEdit::textChanged, this, guarded(&TMainWindow::TxtFactor2Change));
  }
  // b, c and d of the third-degree tab have no handler: an input error stays shown while they
  // are corrected.
  connect(TxtA3, &QLineEdit::textChanged, this, guarded(&TMainWindow::TxtFactor3Change));

  connect(BtnOK, &QPushButton::clicked, this, guarded(&TMainWindow::BtnOKClick));
  connect(BtnClear, &QPushButton::clicked, this, guarded(&TMainWindow::BtnClearClick));
  connect(BtnClose, &QPushButton::clicked, this, guarded(&TMainWindow::MnuFileExitClick));
  connect(GrpDecimal, &TRadioGroup::Click, this, guarded(&TMainWindow::GrpDecimalClick));
  connect(FontDialog, &TFontDialog::Apply, this, guarded(&TMainWindow::FontDialogApply));

  connect(MnuFileExit, &QAction::triggered, this, guarded(&TMainWindow::MnuFileExitClick));
  connect(MnuOptions, &QMenu::aboutToShow, this, guarded(&TMainWindow::MnuOptionsClick));
  connect(MnuOptToolBar, &QAction::triggered, this, guarded(&TMainWindow::MnuOptToolBarClick));
  connect(MnuOptHints, &QAction::triggered, this, guarded(&TMainWindow::MnuOptHintsClick));
  connect(MnuOptFont, &QAction::triggered, this, guarded(&TMainWindow::MnuOptFontClick));
  connect(MnuOptLangUS, &QAction::triggered, this, guarded(&TMainWindow::MnuOptLangUSClick));
  connect(MnuOptLangNL, &QAction::triggered, this, guarded(&TMainWindow::MnuOptLangNLClick));
  connect(MnuHelpAbout, &QAction::triggered, this, guarded(&TMainWindow::MnuHelpAboutClick));

  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager) { RunGuarded([&] { commitData(manager); }); });
}

void TMainWindow::FormCreate() {
  setWindowIcon(zandrix::ApplicationIcon());
  ApplyFont();
}

void TMainWindow::FormShow() {
  const zandrix::SettingsLocation settings = zandrix::ChooseSettingsLocation(
      zandrix::ObserveSettingsPlace(QCoreApplication::applicationFilePath().toStdString()));
  zandrix::IniFileName = settings.file;
  zandrix::IniFolderMadeOnSave = settings.makeFolderOnSave;
  LoadSettings();
  ApplyLanguage(zandrix::Language);
  const QString title = FromStd(zandrix::STitle);
  UserFeedback::SetApplicationTitle(title);
  setWindowTitle(title);
  zandrix::SetDecimalPoint(GrpDecimal->ItemIndex());
}

bool TMainWindow::FormCloseQuery() {
  return SaveSettings();
}

void TMainWindow::commitData(QSessionManager& manager) {
  // A log-out asks the same question as a close, and is refused while closing is refused.
  const bool interactive = manager.allowsInteraction();
  if (!FormCloseQuery() && interactive)
    manager.cancel();
  if (interactive)
    manager.release();
}

void TMainWindow::showEvent(QShowEvent* event) {
  // Qt sends the first show event before the window appears on the screen.
  if (!formShown_ && !event->spontaneous()) {
    formShown_ = true;
    RunGuarded([this] { FormShow(); });
    outerGeometry_->WatchForFrame();
  }
  QMainWindow::showEvent(event);
}

bool TMainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  outerGeometry_->Follow(*event);
  return handled;
}

void TMainWindow::SetOuterSize(const QSize& outer) {
  outerGeometry_->SetOuterSize(outer);
}

void TMainWindow::SetOuterPosition(const QPoint& topLeft) {
  outerGeometry_->SetOuterPosition(topLeft);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  bool mayClose = false;  // a failure while saving keeps the window open
  RunGuarded([&] { mayClose = FormCloseQuery(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainWindow::keyPressEvent(QKeyEvent* event) {
  // Keys reach the window only when the focused control did not take them. The output pane
  // and the equation memos are multi-line and keep Enter and Esc to themselves.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  const bool inMemo = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()) != nullptr;
  if ((enter || escape) && !inMemo) {
    event->accept();
    (enter ? BtnOK : BtnClear)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !showHint_)
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::MnuFileExitClick() {
  close();
}

void TMainWindow::MnuOptionsClick() {
  const bool toolBarShown = !ToolBar->isHidden();
  MnuOptToolBar->setChecked(toolBarShown);
  MnuOptHints->setEnabled(toolBarShown);
  MnuOptHints->setChecked(toolBarShown && showHint_);
}

void TMainWindow::MnuOptToolBarClick() {
  ToolBar->setVisible(ToolBar->isHidden());
}

void TMainWindow::MnuOptHintsClick() {
  showHint_ = !showHint_;
  if (!showHint_)
    QToolTip::hideText();
  UpdateHintsButton();
}

void TMainWindow::UpdateHintsButton() {
  BtnHints->setChecked(showHint_);
}

void TMainWindow::MnuOptFontClick() {
  if (FontDialog->Execute())
    ApplyFont();
}

void TMainWindow::FontDialogApply() {
  ApplyFont();
}

void TMainWindow::ApplyFont() {
  const QFont font = FontDialog->TextFont();
  const QColor color = zandrix::ColorFromValue(FontDialog->TextColor(), palette());
  for (QWidget* control : {static_cast<QWidget*>(TxtEquation2), static_cast<QWidget*>(TxtA2),
                           static_cast<QWidget*>(TxtB2), static_cast<QWidget*>(TxtC2),
                           static_cast<QWidget*>(TxtEquation3), static_cast<QWidget*>(TxtA3),
                           static_cast<QWidget*>(TxtB3), static_cast<QWidget*>(TxtC3),
                           static_cast<QWidget*>(TxtD3), static_cast<QWidget*>(TxtOutput)}) {
    control->setFont(font);
    QPalette colors = control->palette();
    colors.setColor(QPalette::Text, color);
    control->setPalette(colors);
  }
}

void TMainWindow::MnuHelpAboutClick() {
  if (AboutBox == nullptr)
    AboutBox = Named(new TAboutBox(this), "AboutBox");
  AboutBox->exec();
}

void TMainWindow::MnuOptLangUSClick() {
  ApplyLanguage(0);
}

void TMainWindow::MnuOptLangNLClick() {
  ApplyLanguage(1);
}

void TMainWindow::ApplyLanguage(std::uint8_t lang) {
  zandrix::Language = lang;
  if (lang > 1)
    return;
  const bool dutch = lang == 1;

  MnuOptLangUS->setChecked(!dutch);
  MnuOptLangNL->setChecked(dutch);
  // In the exclusive pair the button that is down cannot be raised; pressing the other one
  // down raises it.
  (dutch ? BtnNL : BtnUS)->setChecked(true);

  zandrix::SetMessageLanguage(lang);

  for (const CaptionRow& row : CaptionTable()) {
    const QString text = QString::fromUtf8(dutch ? row.dutch : row.english);
    const QLatin1String name(row.objectName);
    QObject* target = objectName() == name ? this : findChild<QObject*>(name);
    if (target == this) {
      setWindowTitle(text);
    } else if (auto* group = qobject_cast<TRadioGroup*>(target)) {
      // New item texts keep the selection and choose nothing.
      if (row.item >= 0) {
        group->SetItemText(row.item, text);
      } else {
        group->setTitle(text);
      }
    } else if (auto* box = qobject_cast<QGroupBox*>(target)) {
      box->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
      button->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
      menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
      action->setText(text);
    } else if (auto* page = qobject_cast<QWidget*>(target);
               page && PageControl->indexOf(page) >= 0) {
      PageControl->setTabText(PageControl->indexOf(page), text);
    } else {
      qWarning("No control %s for a translated caption", row.objectName);
    }
  }
  zandrix::ApplyAccessibleNames(this);
  graph_->Refresh();
}

int TMainWindow::ActiveDegree() const {
  return PageControl->currentWidget() == TabSheet3 ? 2 : 3;
}

void TMainWindow::BtnOKClick() {
  if (ActiveDegree() == 2) {
    Solve2();
  } else {
    Solve3();
  }
}

bool TMainWindow::ExactRoots() const {
  return MnuOptExact->isChecked();
}

void TMainWindow::Solve2() {
  LineEditField a(TxtA2), b(TxtB2), c(TxtC2);
  const std::array<zandrix::CoefficientField*, 3> fields{&a, &b, &c};
  OutputTranscript transcript(TxtOutput, outputLines_);
  const SpinEditPrecision precision(TxtPrecision);
  const auto result = ExactRoots() ? zandrix::SolveExact2(fields, transcript, precision)
                                   : zandrix::Solve2(fields, transcript, precision);
  transcript.Finish();  // the new lines are shown, and announced, before any error box
  if (report(result, PnlStatus2))
    graph_->Solved(std::array<const QLineEdit*, 3>{TxtA2, TxtB2, TxtC2});
}

void TMainWindow::Solve3() {
  LineEditField a(TxtA3), b(TxtB3), c(TxtC3), d(TxtD3);
  const std::array<zandrix::CoefficientField*, 4> fields{&a, &b, &c, &d};
  OutputTranscript transcript(TxtOutput, outputLines_);
  const SpinEditPrecision precision(TxtPrecision);
  const auto result = ExactRoots() ? zandrix::SolveExact3(fields, transcript, precision)
                                   : zandrix::Solve3(fields, transcript, precision);
  transcript.Finish();  // the new lines are shown, and announced, before any error box
  if (report(result, PnlStatus3))
    graph_->Solved(std::array<const QLineEdit*, 4>{TxtA3, TxtB3, TxtC3, TxtD3});
}

bool TMainWindow::report(const zandrix::RequestResult& result, QLabel* status) {
  switch (result.outcome) {
    case zandrix::RequestOutcome::InputError:
      status->setText(FromStd(zandrix::SInputError));
      zandrix::AnnounceStatus(status);
      UserFeedback::ErrorBeep();
      return false;
    case zandrix::RequestOutcome::Fault:
      status->setText(QString());
      UserFeedback::ShowError(QString::fromUtf8(zandrix::FaultMessage(result.fault)));
      return false;
    case zandrix::RequestOutcome::Solved:
      status->setText(QString());
      return true;
  }
  return false;
}

void TMainWindow::BtnClearClick() {
  OutputTranscript transcript(TxtOutput, outputLines_);
  transcript.Clear();
  graph_->Cleared();
}

void TMainWindow::TxtFactor2Change() {
  PnlStatus2->setText(QString());
}

void TMainWindow::TxtFactor3Change() {
  PnlStatus3->setText(QString());
}

void TMainWindow::GrpDecimalClick() {
  // Read everything under the old separator first, then rewrite under the new one.
  const std::array<QLineEdit*, 7> fields{TxtC2, TxtB2, TxtA2, TxtD3, TxtC3, TxtB3, TxtA3};
  std::array<long double, 7> values{};
  std::array<bool, 7> read{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    read[i] = zandrix::ReadNumber(fields[i]->text().toStdString(), values[i]);
  }
  zandrix::SetDecimalPoint(GrpDecimal->ItemIndex());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!read[i])
      continue;
    LineEditField(fields[i]).SetText(zandrix::FormatNumber(values[i], TxtPrecision->Value()));
  }
}
