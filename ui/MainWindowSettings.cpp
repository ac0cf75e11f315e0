// The window's two passes over the settings file: LoadSettings once before the window first
// appears, SaveSettings at every close request. Values go through the controls' own setters, so
// their range limits and notifications apply as they do for the user's own changes.
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "FontDialog.h"
#include "GraphLink.h"
#include "IniFileName.h"
#include "MainWindow.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SettingsAccessor.h"
#include "SettingsLocation.h"
#include "SpinEdit.h"
#include "UserFeedback.h"
#include "WaitCursor.h"

namespace {

// Face names are stored with at most this many characters.
constexpr qsizetype kMaxFaceNameLength = 31;

const std::string kPosition = "Position";
const std::string kFont = "Font";
const std::string kOptions = "Options";
const std::string kGraph = "Graph";

// The outer sizes a stored graph window may have; any other is taken for a damaged value.
constexpr QSize kGraphMinimum(340, 260);
constexpr QSize kGraphMaximum(16384, 16384);

// a * b / c rounded to the nearest integer, halves away from zero; nothing when c is zero or the
// result leaves the int range.
std::optional<int> MulDiv(int a, int b, int c) {
  if (c == 0)
    return std::nullopt;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
  std::int64_t quotient = (magnitude + divisor / 2) / divisor;
  if (negative)
    quotient = -quotient;
  if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(quotient);
}

// Font sizes are kept in pixels and stored in points, converted at the screen's resolution.
int PixelsPerInch(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const int dpi = screen != nullptr ? qRound(screen->logicalDotsPerInch()) : 0;
  return dpi > 0 ? dpi : 96;
}

int PointsFromPixels(const QFont& font, int pixelsPerInch) {
  // A font given in points has no pixel size; it is converted the other way round first.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                          : MulDiv(font.pointSize(), pixelsPerInch, 72).value_or(0);
  return MulDiv(pixels, 72, pixelsPerInch).value_or(0);
}

// Counts characters, not UTF-16 units, so a cut never splits a character.
QString CutFaceName(const QString& name) {
  const QList<uint> characters = name.toUcs4();
  if (characters.size() <= kMaxFaceNameLength)
    return name;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                           kMaxFaceNameLength);
}

// The largest outer size a stored value may give: the whole desktop with the window's frame, as
// for any resize on a desktop that limits window tracking to its own size. Beyond that the window
// could not even get the memory to paint itself.
QSize MaximumOuterSize(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen != nullptr ? screen->virtualSize() : QSize(8192, 8192);
  return desktop + (window->frameGeometry().size() - window->size());
}

// The whole window with its frame. A minimised window reports the rectangle it goes back to;
// a maximised one its maximised rectangle. The frame is the platform's latest word on it: Qt's
// frameGeometry() can still hold the normal window's frame around a maximised client, whose
// frame a window manager changes after the client's size.
QRect OuterRect(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  const QRect frame = window->frameGeometry();
  if (!window->isMinimized())
    return handle != nullptr ? window->geometry().marginsAdded(handle->frameMargins()) : frame;
  const QRect inner = window->geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return window->normalGeometry().marginsAdded(margins);
}

// The graph window's section. A value that is missing or does not read gives its default:
// closed, beside the main window, at the designed size. The section counts as stored when it
// holds any of its keys, and is then written back at every save.
zandrix::graph::GraphPlacement LoadGraphPlacement(const zandrix::SettingsAccessor& settings) {
  const auto read = [&](const char* key) {
    return zandrix::ParseSettingsInteger(settings.ReadString(kGraph, key, ""));
  };
  zandrix::graph::GraphPlacement placement;
  for (const char* key : {"Visible", "Left", "Top", "Width", "Height"})
    placement.stored = placement.stored || !settings.ReadString(kGraph, key, "").empty();
  placement.visible = read("Visible").value_or(0) != 0;
  const std::optional<std::int32_t> left = read("Left"), top = read("Top");
  if (left && top)
    placement.place = QPoint(*left, *top);
  const std::optional<std::int32_t> width = read("Width"), height = read("Height");
  if (width && height && *width >= kGraphMinimum.width() && *width <= kGraphMaximum.width() &&
      *height >= kGraphMinimum.height() && *height <= kGraphMaximum.height())
    placement.size = QSize(*width, *height);
  return placement;
}

// Ends the wait cursor when a pass is over, however it ends.
struct WaitCursorScope {
  WaitCursorScope() { zandrix::BeginWait(zandrix::kWaitCursor); }
  ~WaitCursorScope() { zandrix::EndWait(); }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

}  // namespace

void TMainWindow::LoadSettings() {
  struct CleanUp {
    TMainWindow* window;
    ~CleanUp() { window->UpdateHintsButton(); }
  };
  const WaitCursorScope wait;
  const CleanUp cleanUp{this};
  const zandrix::SettingsAccessor settings(zandrix::IniFileName);

  // Four separate moves, each like a user's: the minimum size holds, a place off the screen is
  // kept. Left and top are those of the frame, which is what move() places. A window that is
  // placed at all counts as placed by the user, and window managers leave such a window where
  // it is; so only a place the file gives is set, and otherwise the window manager chooses one
  // as for any new window (two copies then do not open on top of each other).
  const std::optional<std::int32_t> left =
      zandrix::ParseSettingsInteger(settings.ReadString(kPosition, "Left", std::string()));
  if (left)
    SetOuterPosition(QPoint(*left, frameGeometry().top()));
  const std::optional<std::int32_t> top =
      zandrix::ParseSettingsInteger(settings.ReadString(kPosition, "Top", std::string()));
  if (top)
    SetOuterPosition(QPoint(frameGeometry().left(), *top));
  const int outerWidth = std::min(settings.ReadInteger(kPosition, "Width", frameGeometry().width()),
                                  MaximumOuterSize(this).width());
  SetOuterSize(QSize(outerWidth, frameGeometry().height()));
  const int outerHeight =
      std::min(settings.ReadInteger(kPosition, "Height", frameGeometry().height()),
               MaximumOuterSize(this).height());
  SetOuterSize(QSize(frameGeometry().width(), outerHeight));

  QFont font = FontDialog->TextFont();
  const QString name =
      QString::fromStdString(settings.ReadString(kFont, "Name", font.family().toStdString()));
  if (!name.isEmpty()) {
    font.setFamily(CutFaceName(name));
    FontDialog->SetTextFont(font);
  }

  const int pixelsPerInch = PixelsPerInch(this);
  const int points = settings.ReadInteger(kFont, "Size", PointsFromPixels(font, pixelsPerInch));
  // A size of no pixels cannot be shown; it leaves the size as it was.
  if (const std::optional<int> pixels = MulDiv(points, pixelsPerInch, 72); pixels && *pixels > 0) {
    font.setPixelSize(*pixels);
    FontDialog->SetTextFont(font);
  }

  FontDialog->SetTextColor(settings.ReadInteger(kFont, "Color", FontDialog->TextColor()));

  const bool bold = settings.ReadBool(kFont, "Bold", font.bold());
  const bool italic = settings.ReadBool(kFont, "Italic", font.italic());
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  if (bold)
    font.setBold(true);
  if (italic)
    font.setItalic(true);
  FontDialog->SetTextFont(font);
  ApplyFont();

  // Only the lowest 8 bits: 257 is Dutch, 256 English. The texts switch later, in FormShow.
  zandrix::Language = static_cast<std::uint8_t>(
      static_cast<std::uint32_t>(settings.ReadInteger(kOptions, "Language", zandrix::Language)) &
      0xFFu);

  // isHidden, not isVisible: the window itself is not visible yet.
  ToolBar->setVisible(settings.ReadBool(kOptions, "Toolbar", !ToolBar->isHidden()));
  SetShowHint(settings.ReadBool(kOptions, "Hints", ShowHint()));
  TxtPrecision->SetValue(settings.ReadInteger(kOptions, "Precision", TxtPrecision->Value()));
  GrpDecimal->SetItemIndex(settings.ReadInteger(kOptions, "DecimalSep", GrpDecimal->ItemIndex()));
  MnuOptExact->setChecked(settings.ReadBool(kOptions, "Exact", MnuOptExact->isChecked()));

  graph_->SetPlacement(LoadGraphPlacement(settings));
}

bool TMainWindow::SaveSettings() {
  bool mayClose = true;
  std::optional<QString> failure;
  {
    const WaitCursorScope wait;
    // A folder that cannot be made shows as the first write's failure.
    if (zandrix::IniFolderMadeOnSave)
      zandrix::MakeSettingsFolder(zandrix::IniFileName);
    const zandrix::SettingsAccessor settings(zandrix::IniFileName);
    try {
      const QRect outer = OuterRect(this);
      settings.WriteInteger(kPosition, "Left", outer.left());
      settings.WriteInteger(kPosition, "Top", outer.top());
      settings.WriteInteger(kPosition, "Width", outer.width());
      settings.WriteInteger(kPosition, "Height", outer.height());

      const QFont font = FontDialog->TextFont();
      settings.WriteString(kFont, "Name", CutFaceName(font.family()).toStdString());
      settings.WriteInteger(kFont, "Size", PointsFromPixels(font, PixelsPerInch(this)));
      settings.WriteInteger(kFont, "Color", FontDialog->TextColor());
      settings.WriteBool(kFont, "Bold", font.bold());
      settings.WriteBool(kFont, "Italic", font.italic());

      settings.WriteInteger(kOptions, "Language", zandrix::Language);
      settings.WriteBool(kOptions, "Toolbar", !ToolBar->isHidden());
      settings.WriteBool(kOptions, "Hints", ShowHint());
      // Unclamped: a value typed but not yet confirmed is stored as typed.
      settings.WriteInteger(kOptions, "Precision", TxtPrecision->Value());
      settings.WriteInteger(kOptions, "DecimalSep", GrpDecimal->ItemIndex());
      // The mode's flag is written once it has been on: a file that never knew the mode
      // stays as it was.
      if (MnuOptExact->isChecked() || settings.ReadString(kOptions, "Exact", "").size() > 0)
        settings.WriteBool(kOptions, "Exact", MnuOptExact->isChecked());

      // Only once the graph was used: a file of a program whose graph never opened keeps its
      // three sections.
      if (graph_->ShouldStore()) {
        const zandrix::graph::GraphPlacement graph = graph_->Placement();
        settings.WriteBool(kGraph, "Visible", graph.visible);
        if (graph.place) {
          settings.WriteInteger(kGraph, "Left", graph.place->x());
          settings.WriteInteger(kGraph, "Top", graph.place->y());
        }
        if (graph.size) {
          settings.WriteInteger(kGraph, "Width", graph.size->width());
          settings.WriteInteger(kGraph, "Height", graph.size->height());
        }
      }
    } catch (const zandrix::SettingsWriteError& error) {
      // The rest is not written; the keys written so far keep their new values.
      failure = QString::fromUtf8(error.what());
    } catch (const std::exception&) {
      // Anything else that stops the writing (memory running out, say) is a failed write as
      // well: it asks the same question, so the user can always close the window.
      failure = QString::fromUtf8(zandrix::SettingsWriteError(zandrix::IniFileName).what());
    }
  }
  // Asked only once the wait cursor is gone.
  if (failure)
    mayClose = UserFeedback::AskOkCancel(QStringLiteral("Error"), *failure);
  return mayClose;
}
