/*
 * Builds a fixed list of named equation sets, each equation a row of coefficient strings with the
 * highest power first. Some rows are written out literally; others start from chosen roots, which
 * Expand multiplies together in exact decimal arithmetic, so that a digit thousands of places down
 * survives into the text. Parse and Format convert between text and a big integer with a decimal
 * scale, and neither rounds. The random families share one generator with a constant seed, so
 * adding or moving a draw changes the random rows after it.
 */
#pragma once

// Pathological equations for the exact mode, in named families: roots split by the smallest
// terms the reader takes, clusters beside tiny or huge leading coefficients, exponents across
// the whole range, fields of thousands of digits, roots on or a hair beside rounding ties.
// Every line holds at most 10,000 characters, fields and separating spaces counted.

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace zandrix::bench {

using Line = std::vector<std::string>;  // coefficient fields, highest power first

struct Family {
  std::string name;
  std::vector<Line> lines;
};

// Nothing here tests rows against this limit: the digit counts below are chosen to stay under it,
// so work out the length again when changing one.
inline constexpr std::size_t kLongestLine = 10000;

inline std::size_t LineLength(const Line& line) {
  // An empty line is handled apart because size() - 1 would wrap around to a huge unsigned number.
  // {"1", "-2", "1"} gives 2 spaces and 4 characters, 6 in all.
  std::size_t length = line.empty() ? 0 : line.size() - 1;
  for (const std::string& field : line) length += field.size();
  return length;
}

namespace corpus {

inline std::string Repeat(char c, std::size_t count) {
  return std::string(count, c);
}

// A decimal given as digits (an optional sign, a point) scaled: value = text x 10^-shift.
struct Exact {
  mpz_class units;  // value x 10^scale
  unsigned long scale = 0;
};

// Takes plain decimals only: an exponent or a fraction bar would land among the digits and make
// the mpz_class constructor throw. "-0.125" becomes units -125 at scale 3.
inline Exact Parse(const std::string& text) {
  std::string digits;
  unsigned long scale = 0;
  bool fraction = false;
  bool negative = false;
  for (const char c : text) {
    if (c == '-') {
      negative = true;
    } else if (c == '.') {
      fraction = true;
    } else {
      digits.push_back(c);
      if (fraction)
        ++scale;
    }
  }
  // The base is given because the digits often start with 0, as in "0125", which GMP's automatic
  // base detection would read as octal.
  Exact x{mpz_class(digits, 10), scale};
  if (negative)
    x.units = -x.units;
  return x;
}

inline mpz_class TenTo(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return p;
}

inline Exact Rescaled(const Exact& x, unsigned long scale) {
  return Exact{x.units * TenTo(scale - x.scale), scale};
}

// A plain decimal, without trailing zeros after the point.
inline std::string Format(const Exact& x) {
  std::string digits = mpz_class(abs(x.units)).get_str();
  const std::size_t scale = x.scale;
  // Pads so that at least one digit stands before the point: units 5 at scale 3 become "0005",
  // which splits into "0" and "005" and gives 0.005.
  if (digits.size() <= scale)
    digits.insert(0, scale - digits.size() + 1, '0');
  std::string text = digits.substr(0, digits.size() - scale);
  std::string fraction = digits.substr(digits.size() - scale);
  // For a fraction of zeros only, find_last_not_of returns npos, and npos + 1 is 0, so the whole
  // fraction goes and no point is written.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty())
    text += "." + fraction;
  return (x.units < 0 ? "-" : "") + text;
}

// x^2 + b x + c.
struct Quadratic {
  std::string b, c;
};

// Replaces p by p times factor; in both, the index is the power. Neither may be empty. All results
// share the largest scale that any pair of terms needs, so each product is only ever scaled up by
// a whole power of ten and nothing is lost.
inline void Multiply(std::vector<Exact>& p, const std::vector<Exact>& factor) {
  unsigned long scale = 0;
  for (const Exact& x : p)
    for (const Exact& y : factor) scale = std::max(scale, x.scale + y.scale);
  std::vector<Exact> q(p.size() + factor.size() - 1, Exact{0, scale});
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < factor.size(); ++j)
      q[i + j].units += p[i].units * factor[j].units * TenTo(scale - p[i].scale - factor[j].scale);
  p = q;
}

// The coefficients of lead x (x - r1) (x - r2) ... (x^2 + b x + c) ..., highest power first,
// each written as its exact decimal value.
inline Line Expand(const std::string& lead, const std::vector<std::string>& roots,
                   const std::vector<Quadratic>& quadratics = {}) {
  std::vector<Exact> p{Parse(lead)};  // index = power
  for (const std::string& text : roots) {
    Exact r = Parse(text);
    r.units = -r.units;
    Multiply(p, {r, Exact{1, 0}});
  }
  for (const Quadratic& q : quadratics) Multiply(p, {Parse(q.c), Parse(q.b), Exact{1, 0}});
  Line line;
  for (std::size_t i = p.size(); i-- > 0;) {
    const Exact& c = p[i];
    if (c.units == 0) {
      line.push_back("0");
      continue;
    }
    line.push_back(Format(c));
  }
  return line;
}

// "1" followed by a point and digits: 1.000...0001 with `zeros` zeros.
inline std::string OneAndAHair(std::size_t zeros) {
  return "1." + Repeat('0', zeros) + "1";
}

// The first digit is drawn again from 1 to 9, so the number never begins with 0; count must be at
// least 1 for that write to be valid.
inline std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
  std::string digits(count, '0');
  for (char& d : digits) d = static_cast<char>('0' + random() % 10);
  digits[0] = static_cast<char>('1' + random() % 9);
  return digits;
}

}  // namespace corpus

inline std::vector<Family> WorstCaseCorpus() {
  using namespace corpus;
  std::vector<Family> families;
  std::mt19937_64 random(17);

  Family split{"x (x-1)^2 + 1E-k: a pair 1E-k/2 off the axis", {}};
  // Near x = 1 the equation is about (x-1)^2 = -1E-k, so k = 4950 puts the pair at 1 +/- 1E-2475
  // i. The third root lies near -1E-k.
  for (const int k : {100, 1000, 2000, 3000, 4000, 4950})
    split.lines.push_back({"1", "-2", "1", "1E-" + std::to_string(k)});
  split.lines.push_back({"1", "-2", "1", "-1E-4950"});  // three real roots instead
  families.push_back(split);

  Family eighteen{"18-digit near-double root split by 1E-k", {}};
  // The same shape multiplied by n: n x (x-1)^2 + 1E-k, so the pair's distance from 1 also shrinks
  // by the square root of n.
  for (const int k : {100, 2000, 4900})
    eighteen.lines.push_back({"123456789012345678", "-246913578024691356", "123456789012345678",
                              "1E-" + std::to_string(k)});
  eighteen.lines.push_back(
      {"999999999999999999", "-1999999999999999998", "999999999999999999", "-1E-4950"});
  families.push_back(eighteen);

  Family tinyLead{"tiny or huge leading coefficient beside a near-double root", {}};
  // Two roots stay near 1, where x^2 - 2x + 1 dominates, while the third runs off to about -1E+k.
  for (const int k : {100, 2000, 4950})
    tinyLead.lines.push_back({"1E-" + std::to_string(k), "1", "-2", "1"});
  tinyLead.lines.push_back({"-1E-4950", "1", "-2", "1"});
  // With the huge lead, the cube and the constant balance instead: x^3 is about -1E-4932, so all
  // three roots have a size near 1E-1644.
  tinyLead.lines.push_back({"1E4932", "1", "-2", "1"});
  // Here and in the next line the quadratic part is no longer a perfect square: the larger middle
  // term gives two real roots near 1, the larger constant a complex pair.
  tinyLead.lines.push_back({"1E-4950", "1", "-2.000000000000000001", "1"});
  tinyLead.lines.push_back({"1E-4950", "1", "-2", "1.000000000000000001"});
  families.push_back(tinyLead);

  Family range{"exponents across the whole range", {}};
  // This is x (x - 1E2000)^2 = 1E-4950: two roots 1E-3475 to either side of 1E2000, and a third
  // near 1E-8950, far below any coefficient.
  range.lines.push_back({"1", "-2E2000", "1E4000", "-1E-4950"});
  range.lines.push_back({"1E-4950", "-1E4932", "1E-4950", "1E4932"});
  range.lines.push_back({"1E4932", "1E-4950", "-1E4932", "1E-4950"});
  range.lines.push_back({"1E-4950", "1E4932", "1E4932", "1E-4950"});
  // This line and the next are (x-1)^3 scaled to either end of the range, so the triple root 1 is
  // exact.
  range.lines.push_back({"1E-4950", "-3E-4950", "3E-4950", "-1E-4950"});
  range.lines.push_back({"1E4900", "-3E4900", "3E4900", "-1E4900"});
  range.lines.push_back({"1E-4950", "1E4932", "1E-4950"});
  range.lines.push_back({"1E4932", "-1E-4950", "-1E4932"});
  range.lines.push_back({"1.18973149535723176E4932", "-3.64519953188247460E-4951", "1", "-1"});
  families.push_back(range);

  Family tripleField{"1 3 3 1.000...0001: a near-triple root from a long field", {}};
  // The line is (x+1)^3 + 1E-(zeros+1), which puts the roots at a distance of the cube root of
  // that term from -1. 9980 zeros give 1E-3327 and a line of 9989 characters.
  for (const std::size_t zeros : {1000, 3000, 6000, 9980})
    tripleField.lines.push_back({"1", "3", "3", OneAndAHair(zeros)});
  // The mirror image around +1; two zeros fewer make room for the two minus signs.
  tripleField.lines.push_back({"1", "-3", "3", "-" + OneAndAHair(9978)});
  families.push_back(tripleField);

  Family tripleReal{"three real roots within 1E-k of -1 (long fields)", {}};
  // With e = 1E-nines the line is (x+1)((x+1)^2 - e), so the roots are -1 and -1 +/- sqrt(e): 100
  // nines put them 1E-50 apart.
  for (const std::size_t nines : {100, 2000, 4990})
    tripleReal.lines.push_back({"1", "3", "2." + Repeat('9', nines), "0." + Repeat('9', nines)});
  families.push_back(tripleReal);

  Family tie{"a root on a tie beside one 1E-k away", {}};
  // 1.2345 is exactly halfway between 1.234 and 1.235 at four digits, whereas its neighbour is
  // just above halfway and must round up. Telling them apart takes about k more digits.
  for (const int k : {50, 1000, 3000})
    tie.lines.push_back(Expand("1", {"1.2345", "1.2345" + Repeat('0', k) + "1"}));
  for (const int k : {50, 1000, 2900})
    tie.lines.push_back(Expand("1", {"1.2345", "1.2345" + Repeat('0', k) + "1", "-1"}));
  for (const int k : {50, 1500})
    tie.lines.push_back(
        Expand("1", {"-0.05", "-0.05" + Repeat('0', k) + "1", "-0.05" + Repeat('0', k) + "2"}));
  families.push_back(tie);

  Family nearTie{"roots on ties and a hair beside them", {}};
  for (const int k : {30, 1000, 2000}) {
    nearTie.lines.push_back(Expand("1", {"1.234567890123456785" + Repeat('0', k) + "1", "-7"}));
    nearTie.lines.push_back(
        Expand("3", {"-0.125" + Repeat('0', k) + "1", "-3.45", "2.00000000000000005"}));
    // The quadratic is (x - 0.625)^2 plus 1E-(k+7), since 0.625^2 = 0.390625. The pair's real part
    // is therefore a tie at two digits, beside a very small imaginary part.
    nearTie.lines.push_back(Expand("-7", {"6.5" + Repeat('0', k) + "1"},
                                   {{"-1.25", "0.390625" + Repeat('0', k) + "1"}}));
  }
  families.push_back(nearTie);

  Family smallRe{"a pair whose real part is tiny beside its imaginary part", {}};
  for (const int k : {100, 1000, 1600}) {
    // (x - 1000)(x^2 - 2e x + 1 + e^2), e = 1E-k: the pair e +/- i.
    const std::string twoE = "-0." + Repeat('0', static_cast<std::size_t>(k) - 1) + "2";
    const std::string c = "1." + Repeat('0', 2 * static_cast<std::size_t>(k) - 1) + "1";
    smallRe.lines.push_back(Expand("1", {"1000"}, {{twoE, c}}));
    // Lead 1E-30 with the root -1E30: the two cancel in the constant term, which is c again. The
    // lead is spelled out in zeros because Parse takes no exponent.
    smallRe.lines.push_back(
        Expand("0." + Repeat('0', 29) + "1", {"-1" + Repeat('0', 30)}, {{twoE, c}}));
  }
  families.push_back(smallRe);

  Family longFields{"fields of thousands of random digits", {}};
  for (int i = 0; i < 6; ++i) {
    Line line;
    const int count = i % 2 == 0 ? 4 : 3;
    for (int k = 0; k < count; ++k) {
      // Shares the line among the fields; the 10 held back cover the sign, point, E, exponent and
      // separator. Four fields get 2487 digits each, for at most 9983 characters in the line.
      const std::size_t digits = 9990 / static_cast<std::size_t>(count) - 10;
      std::string field = RandomDigits(random, digits);
      // The remainder is cast to int before 4500 is taken off, as the unsigned subtraction would
      // wrap for small draws. Exponents run from -4500 to 4499.
      field = (random() % 2 ? "-" : "") + field.substr(0, 1) + "." + field.substr(1) + "E" +
              std::to_string(static_cast<int>(random() % 9000) - 4500);
      line.push_back(field);
    }
    longFields.lines.push_back(line);
  }
  families.push_back(longFields);

  Family wide{"18-digit mantissas, exponents anywhere", {}};
  for (int i = 0; i < 40; ++i) {
    Line line;
    const int count = i % 2 == 0 ? 4 : 3;
    for (int k = 0; k < count; ++k) {
      const std::string digits = RandomDigits(random, 18);
      line.push_back((random() % 2 ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) +
                     "E" + std::to_string(static_cast<int>(random() % 9800) - 4900));
    }
    wide.lines.push_back(line);
  }
  families.push_back(wide);

  Family fractions{"fractions: double roots, a hair beside them, range ends", {}};
  // (x - 1/3)^2 (x - 2/7), then its constant term a hair off; the same quadratic by thirds.
  fractions.lines.push_back({"1", "-20/21", "19/63", "-2/63"});
  // The constant moves by 1E-(k+1)/63, which splits the double root 1/3 into two real ones; for k
  // = 50 they lie about 1.8E-26 to either side.
  for (const std::size_t k : {50, 1000, 4000})
    fractions.lines.push_back({"1", "-20/21", "19/63", "-2." + Repeat('0', k) + "1/63"});
  // One ninth of (x - 1/3)^2: the discriminant is zero only while the fractions are kept exact,
  // since thirds have no finite decimal form.
  fractions.lines.push_back({"1/9", "-2/27", "1/81"});
  // The quotient of two parts can leave the range that either part keeps to: 1E-4950/1E4900 is
  // 1E-9850.
  fractions.lines.push_back({"1E4932/3", "-1E-4950/7", "1/3E4931", "1E-4950/1E4900"});
  fractions.lines.push_back({"3/1E-4900", "1E4900/-7", "-1E-4950/3"});
  fractions.lines.push_back({"1E-4950/1E4932", "1", "-1E4928/1E-4"});
  families.push_back(fractions);

  Family longFractions{"fractions of thousands of random digits over as many", {}};
  for (int i = 0; i < 6; ++i) {
    Line line;
    const int count = i % 2 == 0 ? 4 : 3;
    // Halved again for numerator and denominator, with 12 held back for each part's sign, point
    // and exponent and its share of the bar and spaces.
    const std::size_t digits = 9990 / static_cast<std::size_t>(count) / 2 - 12;
    for (int k = 0; k < count; ++k) {
      std::string field;
      for (int part = 0; part < 2; ++part) {
        const std::string d = RandomDigits(random, digits);
        field += (part == 1 ? "/" : "") + std::string(random() % 2 ? "-" : "") + d.substr(0, 1) +
                 "." + d.substr(1) + "E" + std::to_string(static_cast<int>(random() % 4000) - 2000);
      }
      line.push_back(field);
    }
    longFractions.lines.push_back(line);
  }
  families.push_back(longFractions);
  return families;
}

}  // namespace zandrix::bench
