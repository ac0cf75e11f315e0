#include "MessageTexts.h"

#include <array>

namespace zandrix {

std::uint8_t Language = 0;

std::string SAbout;
std::string SDate;
std::string STitle;
std::string SInputError;
std::string SIdentity;
std::string SFalseEquation;
std::string SOneRoot;
std::string STwoComplex;
std::string STwoIdentical;
std::string SThreeIdentical;
std::string STwoSeparate;
std::string SThreeSeparate;
std::string SOneSeparateTwoIdentical;
std::string SOneRealTwoComplex;

namespace {

struct MessageRow {
  std::string* text;
  const char* english;
  const char* dutch;
};

// One row per text; the Dutch sentences without a colon are the program's own wording.
const std::array<MessageRow, 14> kMessageTable{{
    {&SAbout, "About", "Info"},
    {&SDate, "March 11, 2000", "11 maart 2000"},
    {&STitle, "Solve 2nd or 3rd degree equation", "Oplossing 2e of 3e graads vergelijking"},
    {&SInputError, "Incorrect: input must be numeric", "Fout: invoer moet een getal zijn"},
    {&SIdentity, "Identity : holds for any x", "Identiteit : geldig voor elke x"},
    {&SFalseEquation, "False equation : no solution", "Valse vergelijking : geen oplossing"},
    {&SOneRoot, "One single root:", "Een losse wortel"},
    {&STwoComplex, "Two conjungate complex roots:", "Twee toegevoegd complexe wortels:"},
    {&STwoIdentical, "Two identical real roots:", "Twee identieke reele wortels:"},
    {&SThreeIdentical, "Three identical real roots:", "Drie identieke reele wortels:"},
    {&STwoSeparate, "Two separate real roots:", "Twee verschillende reele wortels"},
    {&SThreeSeparate, "Three separate real roots:", "Drie verschillende reele wortels"},
    {&SOneSeparateTwoIdentical,
     "One separate and two identical real roots:", "Een aparte en twee identieke reele wortels:"},
    {&SOneRealTwoComplex, "One real and two conjungate complex roots:",
     "Een reele en twee toegevoegd complexe wortels:"},
}};

// The English texts are in place before any window exists, whatever the order in
// which the program's static objects are built.
const bool kEnglishAtStart = SetMessageLanguage(0);

}  // namespace

bool SetMessageLanguage(std::uint8_t lang) {
  if (lang > 1)
    return false;
  for (const MessageRow& row : kMessageTable) *row.text = lang == 0 ? row.english : row.dutch;
  return true;
}

}  // namespace zandrix
