#include "LanguageTable.h"

#include <array>
#include <cstring>

namespace {

// Some English rows differ on purpose from the designed captions ("Close" without its
// accelerator, "&Toolbar", "&Language" without dots): once a language has been applied the
// designed texts do not come back.
const std::array<CaptionRow, 20> kCaptionTable{{
    {"MainWindow", -1, "Solve 2nd or 3rd degree equation",
     "Oplossing 2e of 3e graads vergelijking"},
    {"TabSheet3", -1, "2nd degree", "2e graad"},
    {"TabSheet4", -1, "3rd degree", "3e graad"},
    {"GrpPrecision", -1, "Precision", "Nauwkeurigheid"},
    {"LblPrecision", -1, "digits", "cijfers"},
    {"GrpDecimal", -1, "Decimal point", "Decimaalteken"},
    {"GrpDecimal", 0, "Dot", "Punt"},
    {"GrpDecimal", 1, "Comma", "Komma"},
    {"BtnClear", -1, "Clear", "Wissen"},
    {"BtnClose", -1, "Close", "Sluiten"},
    {"MnuFile", -1, "&File", "&Bestand"},
    {"MnuFileExit", -1, "E&xit", "&Afsluiten"},
    {"MnuOptions", -1, "&Options", "&Opties"},
    {"MnuOptToolBar", -1, "&Toolbar", "&Taakbalk"},
    {"MnuOptExact", -1, "E&xact roots", "E&xacte wortels"},
    {"MnuOptForms", -1, "Exact f&orms", "Exacte &vormen"},
    {"MnuOptWorking", -1, "Show &working", "&Uitwerking tonen"},
    {"MnuOptLanguage", -1, "&Language", "T&aal"},
    {"MnuHelpAbout", -1, "&About", "&Info"},
    {"MnuGraph", -1, "&Graph", "&Grafiek"},
}};

// The graph window's texts: its controls by object name, and the words it draws or tells a
// screen reader under names of their own.
const std::array<CaptionRow, 15> kGraphCaptionTable{{
    {"GraphWindow", -1, "Graph", "Grafiek"},
    {"BtnGraphSave", -1, "&Save picture...", "Afbeelding &opslaan..."},
    {"BtnGraphCopy", -1, "&Copy", "&Kopieer"},
    {"BtnGraphClose", -1, "Close", "Sluiten"},
    {"GraphView", -1, "Graph of the equation", "Grafiek van de vergelijking"},
    {"GraphHint", -1, "Solve an equation: its curve and roots appear here.",
     "Los een vergelijking op: de grafiek en de wortels verschijnen hier."},
    {"GraphRoots", -1, "Roots", "Wortels"},
    {"GraphComplexPlane", -1, "Complex plane", "Complexe vlak"},
    {"GraphNoRealRoots", -1, "No real roots", "Geen reele wortels"},
    {"GraphAsinhScale", -1, "asinh scale", "asinh-schaal"},
    {"GraphYUnit", -1, "y in units of %1", "y in eenheden van %1"},
    {"GraphSaveTitle", -1, "Save picture", "Afbeelding opslaan"},
    {"GraphPngFilter", -1, "PNG picture (*.png)", "PNG-afbeelding (*.png)"},
    {"GraphSvgFilter", -1, "SVG picture (*.svg)", "SVG-afbeelding (*.svg)"},
    {"GraphReplaceQuestion", -1, "%1 already exists.\nDo you want to replace it?",
     "%1 bestaat al.\nWilt u het vervangen?"},
}};

}  // namespace

std::span<const CaptionRow> CaptionTable() {
  return kCaptionTable;
}

std::span<const CaptionRow> GraphCaptionTable() {
  return kGraphCaptionTable;
}

const char* GraphCaption(const char* name, zandrix::Language language) {
  for (const CaptionRow& row : kGraphCaptionTable) {
    if (std::strcmp(row.objectName, name) == 0)
      return language == zandrix::Language::Dutch ? row.dutch : row.english;
  }
  return "";
}
