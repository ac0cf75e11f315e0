/*
 * Holds the texts a screen reader speaks for the program's controls, in English and Dutch, as one
 * constant array that the function at the end hands out as a view. A row is identified by its
 * object name and item together, and no such pair occurs twice. Texts come in language pairs:
 * where the English one is null the Dutch one is too, and no row lacks both a name and a
 * description. The object names are plain strings the compiler can't check, so renaming a control
 * means changing its row by hand. Finding a row, choosing the language and filling in "%1" are
 * left to the caller.
 */
#include "AccessibleNames.h"

#include <array>

namespace {

// The coefficient fields carry their equation, so that a field is known without seeing the
// equation box above it. The toolbar buttons have no caption, only a picture and a hint; the flags
// keep their language's own name in both languages, as the language menu items do.
const std::array kAccessibleNames{
    // The main window's toolbar.
    AccessibleNameRow{"ToolBar", -1, "Toolbar", "Taakbalk", nullptr, nullptr},
    AccessibleNameRow{"BtnExit", -1, "Exit", "Afsluiten", "Close the program",
                      "Sluit het programma"},
    AccessibleNameRow{"BtnHints", -1, "Hints", "Hints", "Show the toolbar's tooltips",
                      "Toon de tips van de taakbalk"},
    AccessibleNameRow{"BtnFont", -1, "Font", "Lettertype", "Choose the font of the text fields",
                      "Kies het lettertype van de tekstvelden"},
    AccessibleNameRow{"BtnHelp", -1, "About", "Info", "About this program", "Over dit programma"},
    AccessibleNameRow{"BtnUS", -1, "English", "English", "Switch the program to English",
                      "Schakel het programma naar het Engels"},
    AccessibleNameRow{"BtnNL", -1, "Nederlands", "Nederlands", "Switch the program to Dutch",
                      "Schakel het programma naar het Nederlands"},

    // The two tabs of coefficient fields.
    AccessibleNameRow{"PageControl", -1, "Degree of the equation", "Graad van de vergelijking",
                      nullptr, nullptr},
    AccessibleNameRow{"TxtEquation2", -1, "2nd degree equation", "2e graads vergelijking",
                      "The form whose coefficients a, b and c are asked for",
                      "De vorm waarvan de coëfficiënten a, b en c gevraagd worden"},
    AccessibleNameRow{"TxtA2", -1, "Coefficient a of a x^2 + b x + c",
                      "Coëfficiënt a van a x^2 + b x + c", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"TxtB2", -1, "Coefficient b of a x^2 + b x + c",
                      "Coëfficiënt b van a x^2 + b x + c", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"TxtC2", -1, "Coefficient c of a x^2 + b x + c",
                      "Coëfficiënt c van a x^2 + b x + c", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"PnlStatus2", -1, nullptr, nullptr, "Status line of the 2nd degree tab",
                      "Statusregel van het tabblad 2e graad"},
    AccessibleNameRow{"TxtEquation3", -1, "3rd degree equation", "3e graads vergelijking",
                      "The form whose coefficients a, b, c and d are asked for",
                      "De vorm waarvan de coëfficiënten a, b, c en d gevraagd worden"},
    AccessibleNameRow{"TxtA3", -1, "Coefficient a of a x^3 + b x^2 + c x + d",
                      "Coëfficiënt a van a x^3 + b x^2 + c x + d", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"TxtB3", -1, "Coefficient b of a x^3 + b x^2 + c x + d",
                      "Coëfficiënt b van a x^3 + b x^2 + c x + d", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"TxtC3", -1, "Coefficient c of a x^3 + b x^2 + c x + d",
                      "Coëfficiënt c van a x^3 + b x^2 + c x + d", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"TxtD3", -1, "Coefficient d of a x^3 + b x^2 + c x + d",
                      "Coëfficiënt d van a x^3 + b x^2 + c x + d", "An empty field counts as 0",
                      "Een leeg veld telt als 0"},
    AccessibleNameRow{"PnlStatus3", -1, nullptr, nullptr, "Status line of the 3rd degree tab",
                      "Statusregel van het tabblad 3e graad"},

    // The buttons panel.
    AccessibleNameRow{"BtnOK", -1, nullptr, nullptr, "Solve the equation of the active tab",
                      "Los de vergelijking van het actieve tabblad op"},
    AccessibleNameRow{"BtnClear", -1, nullptr, nullptr, "Empty the output pane",
                      "Maak het uitvoervenster leeg"},
    AccessibleNameRow{"BtnClose", -1, nullptr, nullptr, "Close the program", "Sluit het programma"},
    AccessibleNameRow{"TxtPrecision", -1, "Precision", "Nauwkeurigheid",
                      "Significant digits of every number written, 2 to 18",
                      "Significante cijfers van elk geschreven getal, 2 tot 18"},
    AccessibleNameRow{"GrpDecimal", -1, nullptr, nullptr,
                      "Separator of every number read and written; selected: %1",
                      "Scheidingsteken van elk gelezen en geschreven getal; gekozen: %1"},
    AccessibleNameRow{"GrpDecimal", 0, nullptr, nullptr, "Numbers written as 1.5",
                      "Getallen geschreven als 1.5"},
    AccessibleNameRow{"GrpDecimal", 1, nullptr, nullptr, "Numbers written as 1,5",
                      "Getallen geschreven als 1,5"},

    AccessibleNameRow{"TxtOutput", -1, "Results", "Resultaten",
                      "Each solved equation adds a block: the equation, the kind of its roots "
                      "and the roots",
                      "Elke opgeloste vergelijking voegt een blok toe: de vergelijking, de soort "
                      "wortels en de wortels"},

    // The font dialog; its visible texts are the toolkit's own and stay English.
    AccessibleNameRow{"FontDialog", -1, "Font", "Lettertype", nullptr, nullptr},
    AccessibleNameRow{"FaceBox", -1, "Font", "Lettertype", nullptr, nullptr},
    AccessibleNameRow{"StyleBox", -1, "Font style", "Tekenstijl", nullptr, nullptr},
    AccessibleNameRow{"SizeBox", -1, "Size", "Grootte", "In points", "In punten"},
    AccessibleNameRow{"UnderlineBox", -1, "Underline", "Onderstrepen", nullptr, nullptr},
    AccessibleNameRow{"StrikeOutBox", -1, "Strikeout", "Doorhalen", nullptr, nullptr},
    AccessibleNameRow{"ColorBox", -1, "Color", "Kleur", nullptr, nullptr},
    AccessibleNameRow{"Sample", -1, "Sample", "Voorbeeld", "The chosen font",
                      "Het gekozen lettertype"},
    AccessibleNameRow{"CancelButton", -1, "Cancel", "Annuleren", nullptr, nullptr},
    AccessibleNameRow{"ApplyButton", -1, "Apply", "Toepassen",
                      "Apply the font to the text fields and keep this dialog open",
                      "Pas het lettertype toe op de tekstvelden en houd dit venster open"},

    // The graph window; its drawing names itself and describes the roots it shows.
    AccessibleNameRow{"BtnGraphSave", -1, nullptr, nullptr,
                      "Save the graph as a PNG or SVG picture",
                      "Sla de grafiek op als PNG- of SVG-afbeelding"},
    AccessibleNameRow{"BtnGraphCopy", -1, nullptr, nullptr,
                      "Copy the graph to the clipboard (Ctrl+C)",
                      "Kopieer de grafiek naar het klembord (Ctrl+C)"},
    AccessibleNameRow{"BtnGraphClose", -1, nullptr, nullptr, "Close the graph window (Esc)",
                      "Sluit het grafiekvenster (Esc)"},

    // The about box.
    AccessibleNameRow{"ProgIcon", -1, "Program icon", "Programmapictogram", nullptr, nullptr},
    AccessibleNameRow{"Email", -1, nullptr, nullptr, "Click to write to the maker",
                      "Klik om de maker te schrijven"},
    AccessibleNameRow{"Website", -1, nullptr, nullptr, "Click to open the maker's web page",
                      "Klik om de webpagina van de maker te openen"},
};

}  // namespace

// The span points straight at the constant array, so no row is copied and the texts stay valid
// until the program ends. Code that walks it must test a text for null before making a string of
// it: PnlStatus2 has a description but no name, ToolBar a name but no description. Matching on the
// object name alone isn't enough, since GrpDecimal has three rows: item -1 for the group, whose
// description holds "%1", and items 0 and 1 for its two choices. Some Dutch texts go beyond ASCII,
// such as "Coëfficiënt", so they must be decoded in the encoding the compiler gave the literals.
std::span<const AccessibleNameRow> AccessibleNameTable() {
  // The array converts to a span that takes its length from the array's type, and that length is
  // deduced from the number of rows. Adding or removing a row therefore needs no count to be
  // changed, here or in the table. The deduction works only when all elements have the same type,
  // which is why each row spells out AccessibleNameRow instead of opening with a bare brace, as
  // rows of an array with a written size can. The span's elements are const, so a caller can't
  // alter a text that others read as well.
  return kAccessibleNames;
}
