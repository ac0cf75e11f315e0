// The graph's solutions of one request: which solve is still missing for a picture at a given
// precision, with or without the forms, and which solution each digit count then uses.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "GraphSolutions.h"

namespace zandrix::graph {
namespace {

// A solution told apart by its tag (kept in `degree`, which nothing here reads).
ExactSolution Tagged(int tag) {
  ExactSolution solution;
  solution.degree = tag;
  return solution;
}

ExactProblem Problem(int digits = 4, WithForms forms = WithForms::No) {
  ExactProblem problem;
  problem.degree = 2;
  problem.digits = digits;
  problem.forms = forms;
  return problem;
}

struct Case {
  const char* name;
  std::function<void(GraphSolutions&)> request;  // how the request came
  int shownDigits;
  bool forms;
  std::vector<NeededSolve> solves;  // solved in this order, each tagged by its place here
  int shownTag;                     // the tag of the solution the texts use
};

TEST(GraphSolutionsTest, SolvesEachMissingSolutionOnceInOrderAndUsesTheRightOne) {
  const auto classic = [](GraphSolutions& s) { s.Reset(Problem()); };
  const Case cases[] = {
      {"classic block: places, then texts", classic, 4, false, {{18, false}, {4, false}}, 1},
      {"texts at 18 share the placing solution", classic, 18, false, {{18, false}}, 0},
      {"precision above 18 is 18", classic, 30, false, {{18, false}}, 0},
      {"precision below 2 is 2", classic, 1, false, {{18, false}, {2, false}}, 1},
      {"only the texts take the forms", classic, 6, true, {{18, false}, {6, true}}, 1},
      {"forms at 18 for places and texts alike", classic, 18, true, {{18, true}}, 0},
      {"an exact block's solution serves its texts",
       [](GraphSolutions& s) { s.Reset(Problem(4), Tagged(-1)); },
       4,
       false,
       {{18, false}},
       -1},
      {"one with forms serves without",
       [](GraphSolutions& s) { s.Reset(Problem(6, WithForms::Yes), Tagged(-1)); },
       6,
       false,
       {{18, false}},
       -1},
      {"one without forms does not serve with them",
       [](GraphSolutions& s) { s.Reset(Problem(4), Tagged(-1)); },
       4,
       true,
       {{18, false}, {4, true}},
       1},
      {"an exact block at 18 without forms, forms asked",
       [](GraphSolutions& s) { s.Reset(Problem(18), Tagged(-1)); },
       18,
       true,
       {{18, true}},
       0},
      {"a new request drops the old solutions",
       [](GraphSolutions& s) {
         s.Reset(Problem(4), Tagged(-1));
         s.Add({18, false}, Tagged(-2));
         s.Reset(Problem());
       },
       4,
       false,
       {{18, false}, {4, false}},
       1},
      {"the working switched on drops the solutions made without it",
       [](GraphSolutions& s) {
         s.Reset(Problem(4), Tagged(-1));
         s.Add({18, false}, Tagged(-2));
         s.SetWorking(true);
       },
       4,
       false,
       {{18, false}, {4, false}},
       1},
      {"an exact block without the working does not serve a graph showing it",
       [](GraphSolutions& s) {
         s.SetWorking(true);
         s.Reset(Problem(4), Tagged(-1));
       },
       4,
       false,
       {{18, false}, {4, false}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphSolutions solutions;
    c.request(solutions);
    ASSERT_TRUE(solutions.HasProblem());
    for (std::size_t i = 0; i < c.solves.size(); ++i) {
      const std::optional<NeededSolve> missing = solutions.Missing(c.shownDigits, c.forms);
      ASSERT_EQ(missing, c.solves[i]) << "solve " << i;
      const ExactProblem problem = solutions.ProblemFor(*missing);
      EXPECT_EQ(problem.digits, missing->digits);
      EXPECT_EQ(problem.forms == WithForms::Yes, missing->forms);
      EXPECT_EQ(problem.working == WithWorking::Yes, solutions.Working());
      solutions.Add(*missing, Tagged(static_cast<int>(i)));
    }
    EXPECT_EQ(solutions.Missing(c.shownDigits, c.forms), std::nullopt);
    EXPECT_EQ(solutions.At(c.shownDigits).degree, c.shownTag);
    // The places always come from this request's own 18-digit solve, solved first.
    EXPECT_EQ(solutions.At(GraphSolutions::kPlacingDigits).degree, 0);
  }
}

}  // namespace
}  // namespace zandrix::graph
