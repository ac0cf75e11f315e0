#include "LanguageTable.h"

#include <array>

namespace {

// Some English rows differ on purpose from the designed captions ("Close" without its
// accelerator, "&Toolbar", "&Language" without dots): once a language has been applied the
// designed texts do not come back.
const std::array<CaptionRow, 17> kCaptionTable{{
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
    {"MnuOptLanguage", -1, "&Language", "T&aal"},
    {"MnuHelpAbout", -1, "&About", "&Info"},
}};

}  // namespace

std::span<const CaptionRow> CaptionTable() {
  return kCaptionTable;
}
