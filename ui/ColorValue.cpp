#include "ColorValue.h"

namespace zandrix {

namespace {

// Windows system colour indices that have a counterpart in a Qt palette. Windows' "window"
// colour is the background of text fields, which is Qt's Base role.
bool SystemRole(int index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  group = QPalette::Active;
  switch (index) {
    case 0:   // scroll bar
    case 4:   // menu
    case 15:  // button face
      role = QPalette::Button;
      return true;
    case 1:   // desktop
    case 12:  // application workspace
    case 16:  // button shadow
      role = QPalette::Dark;
      return true;
    case 2:   // active caption
    case 13:  // highlight
      role = QPalette::Highlight;
      return true;
    case 5:  // window
      role = QPalette::Base;
      return true;
    case 6:   // window frame
    case 21:  // 3-D dark shadow
      role = QPalette::Shadow;
      return true;
    case 7:  // menu text
    case 8:  // window text
      role = QPalette::WindowText;
      return true;
    case 9:   // caption text
    case 14:  // highlighted text
      role = QPalette::HighlightedText;
      return true;
    case 10:  // active border
    case 11:  // inactive border
      role = QPalette::Window;
      return true;
    case 3:   // inactive caption
    case 22:  // 3-D light
      role = QPalette::Midlight;
      return true;
    case 17:  // grey text
    case 19:  // inactive caption text
      group = QPalette::Disabled;
      role = QPalette::Text;
      return true;
    case 18:  // button text
      role = QPalette::ButtonText;
      return true;
    case 20:  // button highlight
      role = QPalette::Light;
      return true;
    case 23:  // tooltip text
      role = QPalette::ToolTipText;
      return true;
    case 24:  // tooltip background
      role = QPalette::ToolTipBase;
      return true;
    default:
      return false;
  }
}

}  // namespace

QColor ColorFromValue(std::int32_t value, const QPalette& palette) {
  if (IsSystemColor(value)) {
    const int index = static_cast<int>(static_cast<std::uint32_t>(value) & 0x7FFFFFFFu);
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!SystemRole(index, group, role)) {
      group = QPalette::Active;
      role = QPalette::WindowText;
    }
    return palette.color(group, role);
  }
  // The top byte of an explicit value is not part of the colour.
  const auto bits = static_cast<std::uint32_t>(value);
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

std::int32_t ValueFromColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

}  // namespace zandrix
