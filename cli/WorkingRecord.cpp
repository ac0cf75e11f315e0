/*
 * Turns an exact working into texts in a record that is reused between equations. AddPoints
 * appends both kinds of point, and the caller sets the record's forms flag beforehand, as it
 * decides whether exact forms are made.
 */
#include "WorkingRecord.h"

#include "FormText.h"
#include "WorkingText.h"

namespace zandrix::cli {
namespace {

void AddPoints(const ExactWorking::PointList& points, int precision, char separator, bool forms,
               std::vector<PointTexts>& texts, std::vector<PointTexts>& formTexts) {
  for (const ExactWorking::Point& point : points) {
    texts.push_back({WorkedNumberText(point.x, precision, separator),
                     WorkedNumberText(point.y, precision, separator)});
    // Pushed in step with texts, so index i is the same point in both lists.
    if (forms)
      formTexts.push_back({FormText(point.x.form), FormText(point.y.form)});
  }
}

}  // namespace

void FillWorking(const std::optional<ExactWorking>& shown, int precision, char separator,
                 WorkingRecord& record) {
  // The single strings survive Reset, so they count only while shown, or hasVertex for the vertex,
  // is true.
  record.Reset();
  if (!shown)
    return;
  const ExactWorking& working = *shown;
  record.shown = true;
  record.discriminant = WorkedNumberText(working.discriminant, precision, separator);
  if (record.forms)
    record.discriminantForm = FormText(working.discriminant.form);
  std::vector<PointTexts> turning, turningForms;
  AddPoints(working.turningPoints, precision, separator, record.forms, turning, turningForms);
  // At degree 2 the first turning point becomes the vertex and the turning-point lists stay empty.
  const bool vertex = working.shape->degree == 2;
  if (vertex && !turning.empty()) {
    record.hasVertex = true;
    record.vertex = turning.front();
    if (record.forms)
      record.vertexForm = turningForms.front();
  } else if (!vertex) {
    record.turningPoints = std::move(turning);
    record.turningPointsForm = std::move(turningForms);
  }
  // Appends straight into the record, relying on Reset having emptied these lists.
  AddPoints(working.inflectionPoints, precision, separator, record.forms, record.inflectionPoints,
            record.inflectionPointsForm);
  record.factored = FactoredText(working, precision, separator);
  if (record.forms)
    record.factoredForm = FactoredFormText(working);
}

}  // namespace zandrix::cli
