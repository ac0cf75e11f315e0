#pragma once

#include <cstdint>
#include <string>

namespace zandrix {

// The interface language: 0 English, 1 Dutch. Any other value may be stored (it comes
// from the settings file); it then switches no text.
extern std::uint8_t Language;

// The program's words, read at the moment they are used so that a language switch
// affects everything written afterwards and nothing written before.
extern std::string SAbout;
extern std::string SDate;
extern std::string STitle;
extern std::string SInputError;
extern std::string SIdentity;
extern std::string SFalseEquation;
extern std::string SOneRoot;
extern std::string STwoComplex;
extern std::string STwoIdentical;
extern std::string SThreeIdentical;
extern std::string STwoSeparate;
extern std::string SThreeSeparate;
extern std::string SOneSeparateTwoIdentical;
extern std::string SOneRealTwoComplex;

// Sets the fourteen texts to the column of a known language (0 or 1) and returns true;
// for any other value changes nothing and returns false. Leaves `Language` alone.
bool SetMessageLanguage(std::uint8_t lang);

}  // namespace zandrix
