#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zandrix {

// The languages the program's words come in.
enum class Language : std::uint8_t { English = 0, Dutch = 1 };

// The language a stored language byte names: 0 English, 1 Dutch. The settings file may hold any
// other value; it names none, and then no text switches.
std::optional<Language> LanguageOfByte(std::uint8_t stored);

// The program's words, each with one text per language.
enum class Message {
  About,
  Date,
  Title,
  InputError,
  Identity,
  FalseEquation,
  OneRoot,
  TwoComplex,
  TwoIdentical,
  ThreeIdentical,
  TwoSeparate,
  ThreeSeparate,
  OneSeparateTwoIdentical,
  OneRealTwoComplex,
  // The arithmetic faults that stop a request, without a full stop.
  InvalidOperation,
  DivisionByZero,
  Overflow,
  // A field whose fraction divides by zero.
  ZeroDenominator,
};

// The text of `id` in `language`; the tables are constant, so any thread may ask.
std::string_view MessageText(Message id, Language language);

}  // namespace zandrix
