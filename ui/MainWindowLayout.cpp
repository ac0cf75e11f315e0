/*
 * Builds the main window's widgets and keeps plain pointers to them, while Qt's parent widgets own
 * the objects. SetUp makes the actions first, since the menus list them, then the toolbar, input
 * panel and output pane, which it stacks in one column as the central widget. Both tabs come from
 * the same builder, fed by a constant design that holds their captions and field places. No signal
 * is connected here: initial values and check marks are set while the window's handlers are not
 * yet attached. The tab order comes last, because it links widgets that the earlier steps create.
 */
#include "MainWindowLayout.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <string>

#include "Artwork.h"
#include "FontDialog.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// A string literal matches this overload exactly; wrapping it in QLatin1String then selects the
// QString overload above, so the call does not recurse.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  return Named(widget, QLatin1String(name));
}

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

// The place is relative to the parent's top left corner. No layout manages the label, so it keeps
// this place when the parent is resized.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setGeometry(place);
  return label;
}

QLineEdit* PlacedField(QWidget* parent, const QString& name, QRect place) {
  auto* field = Named(new QLineEdit(parent), name);
  field->setGeometry(place);
  // Qt keeps at most 32,767 characters unless told otherwise and drops the rest of a paste
  // silently; a coefficient must read, or fail to read, as the whole text the user gave.
  field->setMaxLength(std::numeric_limits<int>::max());
  return field;
}

// A coefficient row: its label's and field's places in the tab's input panel.
struct CoefficientPlace {
  QRect label;
  QRect field;
};

// A tab as designed. Its widgets are named after the old form's: TabSheet3 holds the second
// degree, and the fields are TxtA2, TxtB2, ... with the labels LblA2, LblB2, ...
struct DegreeTabDesign {
  // Also the suffix of the tab's widget names: 2 gives PnlInput2, TxtEquation2 and TxtA2.
  int degree;
  const char* pageName;
  const char* caption;
  const char* equation;
  // One entry for each coefficient, highest power first. The number of entries decides how many
  // fields are built, and their order gives the letters a, b, c and so on.
  std::vector<CoefficientPlace> places;
  // Copied into the tab unchanged. It is separate from the number of fields: 3 of 3 for the second
  // degree, 1 of 4 for the third.
  std::size_t fieldsClearingStatus;
};

// Rectangles are x, y, width, height. Each label is centred on its field: a 16 pixel label beside
// a 24 pixel field starts 4 pixels lower, as 44 against 40.
const DegreeTabDesign kSecondDegreeTab{2,
                                       "TabSheet3",
                                       "2nd degree",
                                       "a x^2 + b x + c = 0",
                                       {{{10, 44, 30, 16}, {40, 40, 60, 24}},
                                        {{10, 74, 30, 16}, {40, 70, 60, 24}},
                                        {{10, 102, 30, 16}, {40, 98, 60, 24}}},
                                       3};

// Four rows need a tighter pitch of 26 pixels, which leaves 2 between the 24 pixel fields. The
// first field starts at 31, clear of the 23 pixel equation box, and the last ends at 133.
const DegreeTabDesign kThirdDegreeTab{3,
                                      "TabSheet4",
                                      "3rd degree",
                                      "a x^3 + b x^2 + c x + d = 0",
                                      {{{10, 37, 30, 13}, {40, 31, 60, 24}},
                                       {{10, 63, 30, 13}, {40, 57, 60, 24}},
                                       {{10, 89, 30, 13}, {40, 83, 60, 24}},
                                       {{10, 115, 30, 13}, {40, 109, 60, 24}}},
                                      1};

// One tab: an input panel above a status line, the panel headed by its equation box and
// holding a labelled field for each coefficient.
DegreeTab BuildDegreeTab(const DegreeTabDesign& design) {
  const QString degree = QString::number(design.degree);
  DegreeTab tab;
  tab.degree = design.degree;
  tab.fieldsClearingStatus = design.fieldsClearingStatus;
  // The page has no parent yet. The caller must pass it to QTabWidget::addTab, which takes
  // ownership.
  tab.page = Named(new QWidget, design.pageName);

  auto* column = new QVBoxLayout(tab.page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  tab.inputPanel = Named(new QFrame(tab.page), QStringLiteral("PnlInput") + degree);
  MakeBevelledPanel(tab.inputPanel);
  auto* inputColumn = new QVBoxLayout(tab.inputPanel);
  inputColumn->setContentsMargins(0, 0, 0, 0);
  inputColumn->setSpacing(0);

  tab.equation = Named(new QPlainTextEdit(QLatin1String(design.equation), tab.inputPanel),
                       QStringLiteral("TxtEquation") + degree);
  tab.equation->setReadOnly(true);
  tab.equation->setFocusPolicy(Qt::ClickFocus);  // shown, selectable, but not a tab stop
  tab.equation->setFixedHeight(23);
  tab.equation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tab.equation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tab.equation->setLineWrapMode(QPlainTextEdit::NoWrap);
  tab.equation->document()->setDocumentMargin(2);
  QPalette face = tab.equation->palette();
  // A text box paints its background with the Base colour. Giving it the Button colour makes the
  // equation look like part of the panel instead of a field to type in.
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  tab.equation->setPalette(face);
  inputColumn->addWidget(tab.equation);
  // The stretch keeps the equation box at the top. The coefficient fields are not in this layout;
  // they are placed by hand over the space left below.
  inputColumn->addStretch(1);

  tab.status = Named(new QLabel(tab.page), QStringLiteral("PnlStatus") + degree);
  MakeBevelledPanel(tab.status);
  tab.status->setFixedHeight(22);
  tab.status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tab.status->setIndent(3);

  // Only the input panel has a stretch factor, so it takes the spare height and the status line
  // keeps its 22 pixels.
  column->addWidget(tab.inputPanel, 1);
  column->addWidget(tab.status);

  char letter = 'a';
  for (const CoefficientPlace& place : design.places) {
    // The upper case letter goes into the names and the lower case one into the caption: for 'b'
    // in the second degree, 'b' - 'a' + 'A' is 'B', giving LblB2, TxtB2 and the text "b =". The
    // cast is needed because char arithmetic yields an int.
    const QString upper(QChar::fromLatin1(static_cast<char>(letter - 'a' + 'A')));
    tab.labels.push_back(PlacedLabel(tab.inputPanel, QStringLiteral("Lbl") + upper + degree,
                                     QChar::fromLatin1(letter) + QStringLiteral(" ="),
                                     place.label));
    tab.coefficients.push_back(
        PlacedField(tab.inputPanel, QStringLiteral("Txt") + upper + degree, place.field));
    ++letter;
  }
  return tab;
}

}  // namespace

// Call it once for a window: a second call would build another set of widgets and overwrite the
// pointers to the first.
void MainWindowLayout::SetUp(QMainWindow* window) {
  fontDialog = Named(new TextFontDialog(window), "FontDialog");
  setUpActions(window);
  setUpMenus(window);
  setUpToolBar(window);
  setUpInputPanel(window);
  setUpOutputPane(window);

  auto* central = Named(new QWidget(window), "ClientArea");
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The layout belongs to the central widget, so adding these three moves them from the window to
  // that widget as their parent.
  column->addWidget(toolBar);
  column->addWidget(inputPanel);
  // The toolbar and input panel have fixed heights, so the output pane takes whatever height the
  // window gains or loses.
  column->addWidget(output, 1);
  window->setCentralWidget(central);

  setUpTabOrder();
}

void MainWindowLayout::setUpActions(QMainWindow* window) {
  exitAction = Named(new QAction(QStringLiteral("E&xit"), window), "MnuFileExit");
  // A shortcut works only once its action has been added to a widget; setUpMenus does that for the
  // actions made here.
  exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

  toolBarAction = Named(new QAction(QStringLiteral("&ToolBar"), window), "MnuOptToolBar");
  toolBarAction->setCheckable(true);
  hintsAction = Named(new QAction(QStringLiteral("&Hints"), window), "MnuOptHints");
  hintsAction->setCheckable(true);
  fontAction = Named(new QAction(QStringLiteral("&Font..."), window), "MnuOptFont");
  // The underlined letters must stay distinct within one menu. Options uses T, H, F, X, O, W, L
  // and G; the X of Exit does not clash, as it is in the File menu.
  exactAction = Named(new QAction(QStringLiteral("E&xact roots"), window), "MnuOptExact");
  exactAction->setCheckable(true);
  formsAction = Named(new QAction(QStringLiteral("Exact f&orms"), window), "MnuOptForms");
  formsAction->setCheckable(true);
  workingAction = Named(new QAction(QStringLiteral("Show &working"), window), "MnuOptWorking");
  workingAction->setCheckable(true);

  // Two independent check items; the language application keeps exactly one of them checked.
  englishAction = Named(new QAction(QStringLiteral("&English"), window), "MnuOptLangUS");
  englishAction->setCheckable(true);
  englishAction->setChecked(true);
  dutchAction = Named(new QAction(QStringLiteral("&Nederlands"), window), "MnuOptLangNL");
  dutchAction->setCheckable(true);

  graphAction = Named(new QAction(QStringLiteral("&Graph"), window), "MnuGraph");
  graphAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

  aboutAction = Named(new QAction(QStringLiteral("&About"), window), "MnuHelpAbout");
  aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
}

void MainWindowLayout::setUpMenus(QMainWindow* window) {
  // QMainWindow creates its menu bar on the first call and returns the same one afterwards, so
  // this names the window's own bar.
  menuBar = Named(window->menuBar(), "MainMenu");

  fileMenu = Named(menuBar->addMenu(QStringLiteral("&File")), "MnuFile");
  fileMenu->addAction(exitAction);

  optionsMenu = Named(menuBar->addMenu(QStringLiteral("&Options")), "MnuOptions");
  optionsMenu->addAction(toolBarAction);
  optionsMenu->addAction(hintsAction);
  optionsMenu->addAction(fontAction);
  optionsMenu->addAction(exactAction);
  optionsMenu->addAction(formsAction);
  optionsMenu->addAction(workingAction);
  // The submenu is appended at this point, so the order of the calls places Language between Show
  // working and Graph.
  languageMenu = Named(optionsMenu->addMenu(QStringLiteral("&Language...")), "MnuOptLanguage");
  languageMenu->addAction(englishAction);
  languageMenu->addAction(dutchAction);
  optionsMenu->addAction(graphAction);

  helpMenu = Named(menuBar->addMenu(QStringLiteral("&Help")), "MnuHelp");
  helpMenu->addAction(aboutAction);
}

void MainWindowLayout::setUpToolBar(QMainWindow* window) {
  // A plain frame, not a QToolBar, so it goes into the central column like any other widget and
  // cannot be dragged or docked.
  toolBar = Named(new QFrame(window), "ToolBar");
  MakeRaisedPanel(toolBar);
  toolBar->setFixedHeight(24);

  // Toolbar buttons: a picture, no text, never the focus. Fixed places, so the flags stay where
  // they are when the window widens. The window filters their tooltips (the hint switch).
  const auto toolButton = [&](const char* name, int x, int width, zandrix::ToolbarPicture picture,
                              const char* hint) {
    auto* button = Named(new QToolButton(toolBar), name);
    button->setGeometry(x, 2, width, 20);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(zandrix::ToolbarIcon(picture));
    // The width tells the two kinds of button apart: the 32 pixel flag buttons get a 28 by 17
    // picture, the 20 pixel ones a square of 16.
    button->setIconSize(width > 20 ? QSize(28, 17) : QSize(16, 16));
    button->setToolTip(QLatin1String(hint));
    button->installEventFilter(window);
    return button;
  };
  using zandrix::ToolbarPicture;
  // The places form groups: Exit ends at 25 and Hints starts at 30, while Font follows Hints
  // directly at 50. The two flags also touch, at 230 + 32 = 262.
  exitButton = toolButton("BtnExit", 5, 20, ToolbarPicture::Exit, "Exit");
  hintsButton = toolButton("BtnHints", 30, 20, ToolbarPicture::Hints, "Hints");
  hintsButton->setCheckable(true);
  hintsButton->setChecked(true);
  fontButton = toolButton("BtnFont", 50, 20, ToolbarPicture::Font, "Font");
  aboutButton = toolButton("BtnHelp", 75, 20, ToolbarPicture::Help, "About");
  englishButton = toolButton("BtnUS", 230, 32, ToolbarPicture::FlagUK, "English");
  dutchButton = toolButton("BtnNL", 262, 32, ToolbarPicture::FlagNL, "Nederlands");
  englishButton->setCheckable(true);
  dutchButton->setCheckable(true);
  languageButtons = new QButtonGroup(window);
  // Pressing one flag releases the other, and clicking the flag that is already down does not
  // release it. The two menu items have no such group.
  languageButtons->setExclusive(true);
  languageButtons->addButton(englishButton);
  languageButtons->addButton(dutchButton);
  // Matches the check mark that setUpActions puts on the English menu item, so menu and toolbar
  // start in agreement.
  englishButton->setChecked(true);
}

void MainWindowLayout::setUpInputPanel(QMainWindow* window) {
  inputPanel = Named(new QFrame(window), "PnlInput");
  MakeRaisedPanel(inputPanel);
  // Must hold the hand-placed controls of the button panel, the lowest of which ends at 144 + 42 =
  // 186. Moving or enlarging those means checking this height too.
  inputPanel->setFixedHeight(193);

  degreeTabs = Named(new QTabWidget(inputPanel), "PageControl");
  secondDegree = BuildDegreeTab(kSecondDegreeTab);
  degreeTabs->addTab(secondDegree.page, QLatin1String(kSecondDegreeTab.caption));
  thirdDegree = BuildDegreeTab(kThirdDegreeTab);
  degreeTabs->addTab(thirdDegree.page, QLatin1String(kThirdDegreeTab.caption));
  degreeTabs->setCurrentWidget(secondDegree.page);
  // Creates buttonPanel, so it has to run before the row below adds that panel.
  setUpButtonPanel();

  auto* row = new QHBoxLayout(inputPanel);
  row->setContentsMargins(0, 0, 0, 0);  // the bevel already insets the contents by one pixel
  row->setSpacing(0);
  // Extra width goes to the tabs; the button panel keeps its fixed 110 pixels.
  row->addWidget(degreeTabs, 1);
  row->addWidget(buttonPanel);
}

void MainWindowLayout::setUpButtonPanel() {
  buttonPanel = Named(new QFrame(inputPanel), "PnlButtons");
  MakeRaisedPanel(buttonPanel);
  buttonPanel->setFixedWidth(110);

  // Auto-default: Enter on a focused button presses that button; elsewhere it presses OK.
  const auto button = [this](const char* name, const char* caption, zandrix::ButtonPicture picture,
                             int y) {
    auto* b = Named(
        new QPushButton(zandrix::ButtonIcon(picture), QLatin1String(caption), buttonPanel), name);
    b->setGeometry(5, y, 100, 30);
    b->setAutoDefault(true);
    return b;
  };
  // The buttons are 30 pixels high and start 32 apart, leaving gaps of 2. The last ends at 100,
  // just above the precision box at 103.
  okButton = button("BtnOK", "OK", zandrix::ButtonPicture::Ok, 6);
  okButton->setDefault(true);
  clearButton = button("BtnClear", "Clear", zandrix::ButtonPicture::Clear, 38);
  closeButton = button("BtnClose", "&Close", zandrix::ButtonPicture::Close, 70);

  precisionBox =
      Named(new EtchedGroupBox(QStringLiteral("Precision"), buttonPanel), "GrpPrecision");
  precisionBox->setGeometry(5, 103, 100, 42);
  precision = Named(new SpinEdit(precisionBox), "TxtPrecision");
  precision->setGeometry(3, 13, 40, 22);
  precision->SetValue(4);
  precisionUnit = PlacedLabel(precisionBox, QStringLiteral("LblPrecision"),
                              QStringLiteral("digits"), {46, 18, 50, 16});

  decimalPoint = Named(new RadioGroup(buttonPanel), "GrpDecimal");
  decimalPoint->setTitle(QStringLiteral("Decimal point"));
  decimalPoint->SetItems({QStringLiteral("Dot"), QStringLiteral("Comma")});
  decimalPoint->setCurrentIndex(
      0);  // before any handler is connected: the separators stay as found
  decimalPoint->setGeometry(5, 144, 100, 42);
}

void MainWindowLayout::setUpOutputPane(QMainWindow* window) {
  output = Named(new QPlainTextEdit(window), "TxtOutput");
  output->setReadOnly(true);
  // Set after setReadOnly, which replaces the interaction flags itself; in the opposite order,
  // selecting by keyboard could be lost.
  output->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // An always visible scroll bar keeps the text width constant, so lines do not wrap anew when the
  // output grows past the pane's height.
  output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  output->setTabChangesFocus(true);
}

void MainWindowLayout::setUpTabOrder() {
  // Only the fields of the active tab are visible, so Tab skips the other tab's fields.
  std::vector<QWidget*> order{output, degreeTabs};
  for (QLineEdit* field : AllCoefficients()) order.push_back(field);
  // The casts give the braced list a single element type; without them the differing widget
  // classes would not compile.
  for (QWidget* control : {static_cast<QWidget*>(okButton), static_cast<QWidget*>(clearButton),
                           static_cast<QWidget*>(closeButton), static_cast<QWidget*>(precision),
                           static_cast<QWidget*>(decimalPoint)})
    order.push_back(control);
  // Each call puts the second widget directly after the first, so the pairs must be linked from
  // front to back. Here 2 + 7 + 5 = 14 widgets take 13 calls. Writing i + 1 < size also avoids the
  // unsigned wrap that size - 1 would give for an empty list.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

// Returns a new list holding the second degree's three fields, then the third degree's four. The
// tab order follows this sequence. Before SetUp has run the list is empty.
std::vector<QLineEdit*> MainWindowLayout::AllCoefficients() const {
  std::vector<QLineEdit*> fields = secondDegree.coefficients;
  fields.insert(fields.end(), thirdDegree.coefficients.begin(), thirdDegree.coefficients.end());
  return fields;
}

// Gathers the equation boxes, the coefficient fields and the output pane, ten widgets after SetUp.
// Labels, status lines and buttons are left out, so a font applied through this list does not
// reach them.
std::vector<QWidget*> MainWindowLayout::TextFontWidgets() const {
  std::vector<QWidget*> widgets;
  for (const DegreeTab* tab : {&secondDegree, &thirdDegree}) {
    widgets.push_back(tab->equation);
    widgets.insert(widgets.end(), tab->coefficients.begin(), tab->coefficients.end());
  }
  widgets.push_back(output);
  return widgets;
}
