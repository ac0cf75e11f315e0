/*
 * Takes an exact solve from the entry fields to its answer in three steps: copy the texts out of
 * the widgets, read them as a problem, solve it. Only the first step touches widgets, so it
 * belongs on the GUI thread; the other two work on plain values and take a cancel flag.
 */
#include "EnteredExactRequest.h"

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "LongField.h"
#include "MainWindowLayout.h"
#include "RequestAdapters.h"

EnteredExactRequest TakeExactRequest(const DegreeTab& tab, int digits, char decimalSeparator,
                                     zandrix::WithForms forms, zandrix::WithWorking working) {
  EnteredExactRequest request;
  request.degree = tab.degree;
  request.decimalSeparator = decimalSeparator;
  request.digits = digits;
  request.forms = forms;
  request.working = working;
  for (QLineEdit* field : tab.coefficients) {
    // The default text is written into the field itself, so the tab shows it and the WholeText
    // call below reads it back.
    if (LongField::WholeText(field).isEmpty())
      LineEditField(field).SetText(std::string(zandrix::CoefficientTextOf({})));
    request.textsHighestPowerFirst.push_back(LongField::WholeText(field));
    request.hasLongField = request.hasLongField || LongField::IsLong(field);
  }
  return request;
}

// An empty optional means cancelled. When the texts give no problem, the answer still comes back,
// with `reading` as the reader left it.
std::optional<ExactAnswer> ReadExactRequest(const EnteredExactRequest& request,
                                            const zandrix::ExactCancel* cancel) {
  ExactAnswer answer;
  answer.graph.degree = request.degree;
  answer.graph.decimalSeparator = request.decimalSeparator;
  const std::size_t count =
      std::min(request.textsHighestPowerFirst.size(), answer.graph.fields.size());
  std::array<std::string_view, 4> texts;
  for (std::size_t i = 0; i < count; ++i) {
    // A field of 16 MiB takes some ten milliseconds to convert: the flag is looked at between.
    if (zandrix::Cancelled(cancel))
      return std::nullopt;
    answer.graph.fields[i] = request.textsHighestPowerFirst[i].toStdString();
    // A view into the string just stored in `answer`, which must stay unchanged until the texts
    // have been read.
    texts[i] = answer.graph.fields[i];
  }
  if (zandrix::Cancelled(cancel))
    return std::nullopt;
  std::optional<zandrix::ExactProblem> problem = zandrix::ReadExactProblemTexts(
      std::span(texts.data(), count), request.digits, request.decimalSeparator, request.forms,
      &answer.reading, request.working);
  if (problem)
    answer.problem = std::move(*problem);
  return answer;
}

// On false, `answer.solution` is left as it was.
bool SolveExactAnswer(ExactAnswer& answer, ExactProblemSolver solver,
                      const zandrix::ExactCancel& cancel) {
  std::optional<zandrix::ExactSolution> solution = solver(answer.problem, cancel);
  if (!solution)
    return false;
  answer.solution = std::move(*solution);
  return true;
}
