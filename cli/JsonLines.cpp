/*
 * Writes a record as one JSON line by appending piece by piece to the output string, with no tree
 * built in between. AppendJsonLine fixes the order of the keys and sends texts through
 * AppendJsonString, which escapes them and checks their UTF-8; where an empty text means "no
 * value", AppendNullableString writes null instead. Forms and working appear only when the
 * record's flags ask for them.
 */
#include "JsonLines.h"

namespace zandrix::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence starting at text[i], or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // A lead byte below 0xC2 is refused: 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1
  // could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0;  // no overlong forms
    if (lead == 0xED)
      high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the bytes after the lead are read, or a sequence cut off at the end would be
  // read past the text.
  if (i + length > text.size())
    return 0;
  // Only the second byte has a range that depends on the lead: E0 80 80 fails because 80 is below
  // A0, and ED A0 80, a surrogate, because A0 is above 9F.
  if (byte(i + 1) < low || byte(i + 1) > high)
    return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80)
      return 0;
  }
  return length;
}

void AppendNullableString(std::string& out, std::string_view text) {
  if (text.empty()) {
    out.append("null");
  } else {
    AppendJsonString(out, text);
  }
}

void AppendPoint(std::string& out, const PointTexts& point) {
  out.push_back('[');
  AppendJsonString(out, point[0]);
  out.push_back(',');
  AppendJsonString(out, point[1]);
  out.push_back(']');
}

void AppendPoints(std::string& out, const std::vector<PointTexts>& points) {
  out.push_back('[');
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0)
      out.push_back(',');
    AppendPoint(out, points[i]);
  }
  out.push_back(']');
}

// The working's object, each value followed by its form's where there are forms.
void AppendWorking(std::string& out, const WorkingRecord& working) {
  if (!working.shown) {
    out.append("null");
    return;
  }
  // Each key, then with forms its "_form" twin written the same way.
  char separator = '{';
  // The separator starts as the opening brace and is a comma from then on, so the first key opens
  // the object and no later key needs to know its position.
  const auto key = [&](std::string_view name, std::string_view suffix) {
    out.push_back(separator);
    separator = ',';
    out.push_back('"');
    out.append(name);
    out.append(suffix);
    out.append("\":");
  };
  const auto field = [&](std::string_view name, const auto& value, const auto& form, auto write) {
    key(name, "");
    write(value);
    if (working.forms) {
      key(name, "_form");
      write(form);
    }
  };
  const auto text = [&](const std::string& value) { AppendJsonString(out, value); };
  const auto points = [&](const auto& value) { AppendPoints(out, value); };
  // Used for the vertex and its form alike, so both are null when there is no vertex. Lists of
  // points are different: without points they are written as [].
  const auto vertex = [&](const auto& value) {
    if (working.hasVertex)
      AppendPoint(out, value);
    else
      out.append("null");
  };
  // The order of these calls is the order of the keys in the output.
  field("discriminant", working.discriminant, working.discriminantForm, text);
  field("vertex", working.vertex, working.vertexForm, vertex);
  field("turning_points", working.turningPoints, working.turningPointsForm, points);
  field("inflection_points", working.inflectionPoints, working.inflectionPointsForm, points);
  field("factored", working.factored, working.factoredForm, text);
  out.push_back('}');
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  // The index is not advanced in the loop header, because a valid multi-byte sequence moves it by
  // its whole length and everything else by one at the bottom.
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\t') {
      out.append("\\t");
    } else if (c < 0x20 || c == 0x7F) {
      out.append("\\u00");
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (const std::size_t length = Utf8SequenceLength(text, i); length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    } else {
      out.append("\\ufffd");
    }
    ++i;
  }
  out.push_back('"');
}

void AppendJsonLine(std::string& out, const EquationRecord& record) {
  out.append("{\"file\":");
  AppendNullableString(out, record.file);
  out.append(",\"line\":");
  out.append(record.line > 0 ? std::to_string(record.line) : "null");
  out.append(",\"degree\":");
  if (record.degree >= 0) {
    // One character is enough, as the degree is 0 to 3; a value above 9 would not come out as a
    // digit.
    out.push_back(static_cast<char>('0' + record.degree));
  } else {
    out.append("null");
  }
  out.append(",\"kind\":");
  AppendNullableString(out, KindName(record.kind));
  out.append(record.exact ? ",\"exact\":true" : ",\"exact\":false");
  out.append(",\"equation\":");
  AppendNullableString(out, record.equation);
  out.append(",\"roots\":[");
  for (int i = 0; i < record.rootCount; ++i) {
    const RootText& root = record.roots[static_cast<std::size_t>(i)];
    out.append(i ? ",{\"re\":" : "{\"re\":");
    AppendJsonString(out, root.re);
    out.append(",\"im\":");
    AppendJsonString(out, root.im);
    out.append(",\"multiplicity\":");
    // Written as a single digit too, which holds for an equation of degree 3 or less.
    out.push_back(static_cast<char>('0' + root.multiplicity));
    if (record.forms) {
      out.append(",\"form_re\":");
      AppendJsonString(out, root.formRe);
      out.append(",\"form_im\":");
      AppendJsonString(out, root.formIm);
    }
    out.push_back('}');
  }
  out.push_back(']');
  // `wanted` decides whether the key exists, and `shown` whether its value is an object or null,
  // so a line without working still has the key when working was asked for.
  if (record.working.wanted) {
    out.append(",\"working\":");
    AppendWorking(out, record.working);
  }
  out.append(",\"error\":");
  AppendNullableString(out, ErrorName(record.error));
  out.append(",\"message\":");
  AppendNullableString(out, record.message);
  out.append("}\n");
}

}  // namespace zandrix::cli
