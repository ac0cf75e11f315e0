#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ExactRequest.h"
#include "GraphRequest.h"

struct DegreeTab;

// An exact request as made at Enter: the fields' texts, shared with the fields rather than
// copied (a field may hold megabytes), the decimal separator, the digits, the forms and the
// working. Taking it is all the window's thread does at Enter; the texts are converted and read on
// the solve thread, so that a long field never holds the window.
struct EnteredExactRequest {
  int degree = 2;
  std::vector<QString> textsHighestPowerFirst;
  char decimalSeparator = '.';
  int digits = 4;
  zandrix::WithForms forms = zandrix::WithForms::No;
  zandrix::WithWorking working = zandrix::WithWorking::No;
  // Whether a field is longer than a line edit shows whole (LongField): such a request is read
  // on the solve thread.
  bool hasLongField = false;
};

// Takes `tab`'s request. An empty field is set to the text it counts as first, as a classic
// request does.
EnteredExactRequest TakeExactRequest(const DegreeTab& tab, int digits, char decimalSeparator,
                                     zandrix::WithForms forms, zandrix::WithWorking working);

// What a request came to on the solve thread: a refusal (and then nothing else), or the
// problem as read, its solution and the equation as the graph takes it.
struct ExactAnswer {
  zandrix::FieldsReading reading;
  zandrix::ExactProblem problem;
  zandrix::ExactSolution solution;
  zandrix::graph::GraphRequest graph;
};

// Reads the request: its refusal, or its problem and the graph's equation; nothing when
// `cancel` (none: it cannot be stopped) was set in time.
std::optional<ExactAnswer> ReadExactRequest(const EnteredExactRequest& request,
                                            const zandrix::ExactCancel* cancel);

// Solves the problem of an answer that read with `solver`; false when `cancel` was set in time.
using ExactProblemSolver = std::optional<zandrix::ExactSolution> (*)(const zandrix::ExactProblem&,
                                                                     const zandrix::ExactCancel&);
bool SolveExactAnswer(ExactAnswer& answer, ExactProblemSolver solver,
                      const zandrix::ExactCancel& cancel);
