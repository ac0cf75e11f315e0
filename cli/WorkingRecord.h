#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ExactRoots.h"

namespace zandrix::cli {

// A point as scripts see it: both coordinates as the transcript prints them.
using PointTexts = std::array<std::string, 2>;

// The working of one equation as the structured formats write it, each number as the
// transcript's working line prints it and, with forms, its exact form (every number has one).
struct WorkingRecord {
  bool wanted = false;  // --working: the formats give the working its key and column
  bool shown = false;   // this equation has a working (degree 2 or more)
  bool forms = false;
  std::string discriminant;
  std::string discriminantForm;
  bool hasVertex = false;
  PointTexts vertex;
  PointTexts vertexForm;
  std::vector<PointTexts> turningPoints;
  std::vector<PointTexts> turningPointsForm;
  std::vector<PointTexts> inflectionPoints;
  std::vector<PointTexts> inflectionPointsForm;
  std::string factored;
  std::string factoredForm;

  // Empties it for the next line, keeping `wanted` and `forms`.
  void Reset() {
    shown = false;
    hasVertex = false;
    turningPoints.clear();
    turningPointsForm.clear();
    inflectionPoints.clear();
    inflectionPointsForm.clear();
  }
};

// Fills `record` from an exact solution's working, at `precision` digits with `separator`.
void FillWorking(const std::optional<ExactWorking>& working, int precision, char separator,
                 WorkingRecord& record);

}  // namespace zandrix::cli
