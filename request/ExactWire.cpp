/*
 * Turns problems, solutions and failure messages into flat byte strings and back, built from
 * eight-byte integers and length-prefixed texts after a four-byte tag. The bytes carry no field
 * names, so each writing function and its reading counterpart must go through the same fields in
 * the same order; a change to one needs the same change in the other. Reading does not stop at the
 * first bad value: Reader remembers the failure, and the public functions return a result only
 * after Whole has confirmed the record at its end.
 */
#include "ExactWire.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace zandrix {

namespace {

// Each record starts with its tag, so that the reply of one build is never read as a request.
constexpr std::string_view kProblemTag = "ZXP1";
constexpr std::string_view kSolutionTag = "ZXS1";
constexpr std::string_view kFailureTag = "ZXF1";

// Appends to one growing string that begins with the record's tag. It checks no ranges: the limits
// are all set where Reader takes the values back.
class Writer {
 public:
  explicit Writer(std::string_view tag) : bytes_(tag) {}

  // Eight bytes in the machine's own byte order. Flags, counts and enum values go this way too, so
  // Reader has a single number size to deal with.
  void Integer(std::int64_t value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof raw);
  }
  // With the length in front, the text may hold any byte, and Reader finds its end without a
  // terminator.
  void Text(std::string_view text) {
    Integer(static_cast<std::int64_t>(text.size()));
    bytes_.append(text);
  }
  void Decimal(bool negative, std::string_view digits, std::int64_t exponent) {
    Integer(negative ? 1 : 0);
    Text(digits);
    Integer(exponent);
  }
  // Five integers, 40 bytes, for each step, then the one string that textBegin and textSize of the
  // steps point into.
  void Form(const FormExpression& form) {
    Integer(static_cast<std::int64_t>(form.steps.size()));
    for (const FormStep& step : form.steps) {
      Integer(static_cast<std::int64_t>(step.op));
      Integer(step.left);
      Integer(step.right);
      Integer(step.textBegin);
      Integer(step.textSize);
    }
    Text(form.integers);
  }
  // Moves the buffer out, sparing a copy of what may be millions of digits; the writer is finished
  // after this.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Takes values off the front of `bytes_`, which it does not own. A failure sticks: once ok_ is
// false, every later read fails too and at_ stays put. While ok_ is true, at_ is never past the
// end, so the subtractions below cannot wrap.
class Reader {
 public:
  Reader(std::string_view bytes, std::string_view tag) : bytes_(bytes) {
    ok_ = bytes_.substr(0, tag.size()) == tag;
    at_ = tag.size();
  }

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  // Whether every byte was read and all of it made sense.
  bool Whole() const { return ok_ && at_ == bytes_.size(); }

  std::int64_t Integer() {
    std::int64_t value = 0;
    // ok_ is tested first because after a failed tag at_ may lie beyond the end of bytes shorter
    // than the tag.
    if (!ok_ || bytes_.size() - at_ < sizeof value) {
      ok_ = false;
      return 0;
    }
    // Copied rather than read through a pointer, since a text of odd length leaves the next
    // integer unaligned.
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  // An integer in [low, high]; outside it, the bytes are not ours.
  std::int64_t Bounded(std::int64_t low, std::int64_t high) {
    const std::int64_t value = Integer();
    if (value < low || value > high)
      ok_ = false;
    // The low bound replaces a bad value, so a caller may cast the result to an enum or use it as
    // a count before looking at Ok.
    return ok_ ? value : low;
  }
  std::string Text() {
    // The bound is computed before the length itself is taken, so it is eight bytes too generous
    // and the check below is still needed. With 20 bytes and at_ at 4, a length of 10 passes the
    // bound of 16, but only 8 bytes remain after it.
    const auto size = static_cast<std::size_t>(
        Bounded(0, static_cast<std::int64_t>(bytes_.size() - std::min(at_, bytes_.size()))));
    if (!ok_ || bytes_.size() - at_ < size) {
      ok_ = false;
      return {};
    }
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  template <typename Decimal>
  Decimal ReadDecimal() {
    Decimal value;
    value.negative = Bounded(0, 1) == 1;
    value.digits = Text();
    value.exponent = Integer();
    return value;
  }
  FormExpression Form() {
    FormExpression form;
    const std::int64_t steps = Bounded(0, static_cast<std::int64_t>(bytes_.size()));
    for (std::int64_t i = 0; i < steps && ok_; ++i) {
      FormStep step;
      // Acos serves as the highest op: one added with a greater value is refused until this bound
      // moves.
      step.op = static_cast<FormOp>(Bounded(0, static_cast<std::int64_t>(FormOp::Acos)));
      // Steps refer to earlier steps only.
      step.left = static_cast<int>(Bounded(-1, i - 1));
      // At i = 0 only -1 passes; at i = 3, -1 to 2. Following operands from step to step therefore
      // always ends.
      step.right = static_cast<int>(Bounded(-1, i - 1));
      step.textBegin = static_cast<std::uint32_t>(Bounded(0, UINT32_MAX));
      step.textSize = static_cast<std::uint32_t>(Bounded(0, UINT32_MAX));
      form.steps.push_back(step);
    }
    form.integers = Text();
    // Possible only now, as the string comes after the steps. The sum is taken in 64 bits: in 32,
    // 4294967295 + 1 would wrap to 0 and pass.
    for (const FormStep& step : form.steps) {
      if (std::uint64_t{step.textBegin} + step.textSize > form.integers.size())
        ok_ = false;
    }
    return form;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = false;
};

void WriteNumber(Writer& out, const ExactWorkedNumber& number) {
  out.Decimal(number.value.negative, number.value.digits, number.value.exponent);
  out.Form(number.form);
  out.Integer(number.exact ? 1 : 0);
}

ExactWorkedNumber ReadNumber(Reader& in) {
  ExactWorkedNumber number;
  number.value = in.ReadDecimal<RoundedDecimal>();
  number.form = in.Form();
  number.exact = in.Bounded(0, 1) == 1;
  return number;
}

// The shape is not written, because a pointer means nothing in another process; ReadWorking looks
// it up again from the degree.
void WriteWorking(Writer& out, const ExactWorking& working) {
  WriteNumber(out, working.discriminant);
  for (const ExactWorking::PointList* points :
       {&working.turningPoints, &working.inflectionPoints}) {
    out.Integer(static_cast<std::int64_t>(points->size()));
    for (const ExactWorking::Point& point : *points) {
      WriteNumber(out, point.x);
      WriteNumber(out, point.y);
    }
  }
  WriteNumber(out, working.leading);
  out.Integer(static_cast<std::int64_t>(working.factors.size()));
  for (const ExactWorkedFactor& factor : working.factors) {
    out.Integer(factor.quadratic ? 1 : 0);
    out.Integer(factor.multiplicity);
    // All three numbers go out whether the factor is quadratic or not, which keeps the layout
    // independent of that flag.
    for (const ExactWorkedNumber* number : {&factor.root, &factor.p, &factor.q})
      WriteNumber(out, *number);
  }
}

// The working of a solution of `degree`; nothing, and `in` no longer whole, when the bytes do
// not describe one.
std::optional<ExactWorking> ReadWorking(Reader& in, int degree) {
  ExactWorking working;
  working.shape = WorkingShapeOf(degree);
  if (working.shape == nullptr)
    in.Fail();
  working.discriminant = ReadNumber(in);
  for (ExactWorking::PointList* points : {&working.turningPoints, &working.inflectionPoints}) {
    // The count is bounded before the first Add, and a failure inside a point ends the loop early.
    const std::int64_t count = in.Bounded(0, kMaxDegree - 1);
    for (std::int64_t i = 0; i < count && in.Ok(); ++i) {
      ExactWorking::Point& point = points->Add();
      point.x = ReadNumber(in);
      point.y = ReadNumber(in);
    }
  }
  working.leading = ReadNumber(in);
  const std::int64_t factors = in.Bounded(0, kMaxDegree);
  for (std::int64_t i = 0; i < factors && in.Ok(); ++i) {
    ExactWorkedFactor& factor = working.factors.Add();
    factor.quadratic = in.Bounded(0, 1) == 1;
    factor.multiplicity = static_cast<int>(in.Bounded(1, kMaxDegree));
    for (ExactWorkedNumber* number : {&factor.root, &factor.p, &factor.q}) *number = ReadNumber(in);
  }
  if (!in.Ok())
    return std::nullopt;
  return working;
}

}  // namespace

// The eight decimals need no count. A problem takes 228 bytes plus its digits: 4 for the tag, 32
// for four integers and 24 for each decimal.
std::string ProblemBytes(const ExactProblem& problem) {
  Writer out(kProblemTag);
  out.Integer(problem.degree);
  out.Integer(problem.digits);
  out.Integer(problem.forms == WithForms::Yes ? 1 : 0);
  out.Integer(problem.working == WithWorking::Yes ? 1 : 0);
  for (const auto* numbers : {&problem.coefficients, &problem.denominators})
    for (const ExactDecimal& number : *numbers)
      out.Decimal(number.negative, number.digits, number.exponent);
  return out.Take();
}

std::optional<ExactProblem> ProblemOfBytes(std::string_view bytes) {
  Reader in(bytes, kProblemTag);
  ExactProblem problem;
  problem.degree = static_cast<int>(in.Bounded(2, 3));
  // Any int is accepted here; the bound only keeps the cast from changing the value.
  problem.digits = static_cast<int>(in.Bounded(INT32_MIN, INT32_MAX));
  problem.forms = in.Bounded(0, 1) == 1 ? WithForms::Yes : WithForms::No;
  problem.working = in.Bounded(0, 1) == 1 ? WithWorking::Yes : WithWorking::No;
  for (auto* numbers : {&problem.coefficients, &problem.denominators})
    for (ExactDecimal& number : *numbers) number = in.ReadDecimal<ExactDecimal>();
  // Bytes left over after the last denominator also make the problem unreadable.
  if (!in.Whole())
    return std::nullopt;
  return problem;
}

std::string SolutionBytes(const ExactSolution& solution) {
  Writer out(kSolutionTag);
  const auto decimal = [&](const RoundedDecimal& number) {
    out.Decimal(number.negative, number.digits, number.exponent);
  };
  out.Integer(solution.degree);
  out.Integer(static_cast<std::int64_t>(solution.kind));
  out.Integer(static_cast<std::int64_t>(solution.fault));
  out.Integer(static_cast<std::int64_t>(solution.roots.size()));
  for (const ExactRoot& root : solution.roots) {
    decimal(root.re);
    decimal(root.im);
    out.Integer(root.multiplicity);
    out.Integer(root.pair ? 1 : 0);
    out.Form(root.forms.re);
    out.Form(root.forms.im);
    out.Integer(root.forms.numbersExact ? 1 : 0);
  }
  // No count precedes the coefficients or the flags after them: ReplyOfBytes fills the elements
  // that a fresh ExactSolution already has.
  for (const RoundedDecimal& coefficient : solution.coefficients) decimal(coefficient);
  for (const bool one : solution.coefficientIsOne) out.Integer(one ? 1 : 0);
  out.Integer(solution.working ? 1 : 0);
  if (solution.working)
    WriteWorking(out, *solution.working);
  return out.Take();
}

// The message "no" gives 14 bytes: tag, length and two characters. An empty message would be
// refused by ReplyOfBytes.
std::string FailureBytes(std::string_view message) {
  Writer out(kFailureTag);
  out.Text(message);
  return out.Take();
}

std::optional<ExactReply> ReplyOfBytes(std::string_view bytes) {
  ExactReply reply;
  // The tag alone decides which kind of reply this is. A failure must have a message, so a reply
  // without a solution always has a text to throw.
  if (Reader failure(bytes, kFailureTag); failure.Ok()) {
    reply.failure = failure.Text();
    if (!failure.Whole() || reply.failure.empty())
      return std::nullopt;
    return reply;
  }
  Reader in(bytes, kSolutionTag);
  ExactSolution solution;
  solution.degree = static_cast<int>(in.Bounded(0, kMaxDegree));
  solution.kind =
      static_cast<RootKind>(in.Bounded(0, static_cast<std::int64_t>(RootKind::OneRealTwoComplex)));
  solution.fault = static_cast<Fault>(in.Bounded(0, static_cast<std::int64_t>(Fault::Overflow)));
  const std::int64_t lines = in.Bounded(0, kMaxRootLines);
  for (std::int64_t i = 0; i < lines && in.Ok(); ++i) {
    ExactRoot root;
    root.re = in.ReadDecimal<RoundedDecimal>();
    root.im = in.ReadDecimal<RoundedDecimal>();
    root.multiplicity = static_cast<int>(in.Bounded(1, kMaxDegree));
    root.pair = in.Bounded(0, 1) == 1;
    root.forms.re = in.Form();
    root.forms.im = in.Form();
    root.forms.numbersExact = in.Bounded(0, 1) == 1;
    solution.roots.push_back(std::move(root));
  }
  for (RoundedDecimal& coefficient : solution.coefficients)
    coefficient = in.ReadDecimal<RoundedDecimal>();
  for (bool& one : solution.coefficientIsOne) one = in.Bounded(0, 1) == 1;
  // Needs the degree read above. When ReadWorking returns nothing, `in` has failed as well, so a
  // damaged working rejects the whole reply instead of passing for a solution without one.
  if (in.Bounded(0, 1) == 1)
    solution.working = ReadWorking(in, solution.degree);
  if (!in.Whole())
    return std::nullopt;
  reply.solution = std::move(solution);
  return reply;
}

}  // namespace zandrix
