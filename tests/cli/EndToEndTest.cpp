/*
 * Runs the companion program as users do, with arguments or standard input, and compares its exit
 * status, standard output and standard error with the expected text. Status 0 means that every
 * line was answered, 1 that some line failed while the others were still solved, 2 that the run
 * was refused before any result was written. Most tests feed one input through several modes
 * (classic, exact, forms, working) or formats, so that a change in one mode shows against the
 * others. The last two tests copy the program into a temporary folder with a bad exact library
 * beside it and point the run helper at that copy.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SolverProcess.h"

namespace {

using solver_process::RunSolver;
using solver_process::TempDir;
using solver_process::WriteFile;
using SolverRun = solver_process::Run;

// One run and all it must give. `args` holds the coefficients from the highest power down, mixed
// freely with options; three make a quadratic and four a cubic.
struct EndToEndCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  // Compared in full for status 0 and 1. For status 2 it stays empty here and is not compared,
  // since only the program's name is looked for in the message.
  std::string err;
  int status;
};

TEST(ZandrixSolve, WritesTheWindowsBlocksAndReportsFailures) {
  // An empty coefficient counts as 0 and its term is left out: "", "-2", "4" prints as -2 x + 4 =
  // 0. In the two floating-point cases the output stops where the fault struck, so the lines
  // already made stay but the empty line that ends a complete block is absent.
  const EndToEndCase cases[] = {
      {"quadratic from arguments",
       {"1", "-3", "2"},
       "",
       "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n",
       "",
       0},
      {"cubic from arguments",
       {"1", "-6", "11", "-6"},
       "",
       "x^3 - 6 x^2 + 11 x - 6 = 0\nThree separate real roots:\nx1 = 1\nx2 = 3\nx3 = 2\n\n",
       "",
       0},
      {"negative coefficients and empty fields",
       {"", "-2", "4"},
       "",
       "-2 x + 4 = 0\nOne single root:\nx = 2\n\n",
       "",
       0},
      {"all empty is the identity",
       {"", "", ""},
       "",
       "0 = 0\nIdentity : holds for any x\n\n",
       "",
       0},
      {"Dutch, comma and precision",
       {"--language", "nl", "--decimal", "comma", "-p", "6", "1", "0", "-2"},
       "",
       "x^2 - 2 = 0\nTwee verschillende reele wortels\nx1 = -1,41421\nx2 = 1,41421\n\n",
       "",
       0},
      {"exact: empty fields count as 0 there too",
       {"--exact", "", "", "1", "-8"},
       "",
       "x - 8 = 0\nOne single root:\nx = 8\n\n",
       "",
       0},
      {"exact: input error",
       {"--exact", "1", "abc", "2"},
       "",
       "",
       "Incorrect: input must be numeric\n",
       1},
      {"input error writes nothing to standard output",
       {"1", "abc", "2"},
       "",
       "",
       "Incorrect: input must be numeric\n",
       1},
      {"input error in Dutch",
       {"--language", "nl", "1", "1.5", "2", "--decimal", "comma"},
       "",
       "",
       "Fout: invoer moet een getal zijn\n",
       1},
      {"overflow keeps the equation line",
       {"1", "1E4000", "0"},
       "",
       "x^2 + 1E4000 x = 0\n",
       "Floating point overflow.\n",
       1},
      {"invalid operation keeps the lines before it",
       {"1E4000", "1E-2000", "0"},
       "",
       "1E4000 x^2 + 1E-2000 x = 0\nTwo separate real roots:\nx1 = 0\n",
       "Invalid floating point operation.\n",
       1},
      {"two coefficients are a usage error", {"1", "2"}, "", "", "", 2},
      {"unknown option", {"--frobnicate", "1", "2", "3"}, "", "", "", 2},
      {"precision that is no integer", {"-p", "x", "1", "2", "3"}, "", "", "", 2},
      {"precision out of range", {"-p", "30", "1", "2", "3"}, "", "", "", 2},
  };
  for (const EndToEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SolverRun run = RunSolver(c.args, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    // A usage error has to carry the program's name, but the rest of its wording may change
    // without breaking this test.
    if (c.status == 2) {
      EXPECT_NE(run.err.find("zandrix-solve: "), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err);
    }
  }
}

TEST(ZandrixSolve, StreamsStandardInputWithLineNumbers) {
  const std::string input =
      "# roots of a few equations\n"
      "1 -3 2\n"
      "\n"
      "   \t \n"
      "1\t0   0  -8\n"
      "1 2\n"
      "1 x 3\n"
      "  # indented comment\n"
      "1 1E4000 0\n"
      "0 0 5\n"
      "1 2 3 4 5\n"
      "1 -2 1";  // the last line may lack its newline
  const SolverRun run = RunSolver({}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n"
            "x^3 - 8 = 0\nOne real and two conjungate complex roots:\nx1 = 2\n"
            "x2,3 = -1 +/- i * 1.732\n\n"
            "x^2 + 1E4000 x = 0\n"
            "5 = 0\nFalse equation : no solution\n\n"
            "x^2 - 2 x + 1 = 0\nTwo identical real roots:\nx1 = x2 = 1\n\n");
  EXPECT_EQ(run.err,
            "line 6: expected 3 or 4 coefficients, found 2\n"
            "line 7: Incorrect: input must be numeric\n"
            "line 9: Floating point overflow.\n"
            "line 11: expected 3 or 4 coefficients, found 5\n");
}

// Every report about a line, its number's word included, is in the language of the run, on
// standard error and in the message of a JSON line alike.
TEST(ZandrixSolve, LineReportsFollowTheLanguage) {
  // The fifth line has 16 * 1,048,576 + 1 = 16,777,217 digits, one more than 16 MiB, and must be
  // refused for its length. The comment after it would bring an extra report if the rest of the
  // long line were taken for a line of its own.
  const std::string input = "1 2\n1 x 3\n1 1E4000 0\n1E4000 1E-2000 0\n" +
                            std::string((std::size_t{16} << 20) + 1, '1') + "\n# done\n";
  const struct {
    const char* language;
    std::string reports;
  } cases[] = {
      {"en",
       "line 1: expected 3 or 4 coefficients, found 2\n"
       "line 2: Incorrect: input must be numeric\n"
       "line 3: Floating point overflow.\n"
       "line 4: Invalid floating point operation.\n"
       "line 5: line too long\n"},
      {"nl",
       "regel 1: 3 of 4 coefficienten verwacht, 2 gevonden\n"
       "regel 2: Fout: invoer moet een getal zijn\n"
       "regel 3: Overloop met drijvende komma.\n"
       "regel 4: Ongeldige bewerking met drijvende komma.\n"
       "regel 5: regel te lang\n"},
  };
  TempDir dir;
  WriteFile(dir.Path("in.txt"), input);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const SolverRun text = RunSolver({"--language", c.language}, input);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, c.reports);
    // A named file comes first; the rest stays as it was.
    const SolverRun named = RunSolver({"--language", c.language, "-f", dir.Path("in.txt")});
    std::string withName;
    // Puts the file's name before each report. The step relies on every report ending in a
    // newline: without the last one, find would give npos, npos + 1 wraps to 0, and the loop would
    // start over without end.
    for (std::size_t at = 0; at < c.reports.size(); at = c.reports.find('\n', at) + 1)
      withName +=
          dir.Path("in.txt") + ": " + c.reports.substr(at, c.reports.find('\n', at) + 1 - at);
    EXPECT_EQ(named.err, withName);
    const SolverRun json = RunSolver({"--language", c.language, "--format", "jsonl"}, input);
    // The JSON format does not move the reports: they still go to standard error, word for word as
    // in the text run.
    EXPECT_EQ(json.err, c.reports);
    std::string messages;
    // Gathers the messages of the failed lines in output order. The searched text includes the
    // opening quote of the value, so a message that is not a string is passed over.
    for (std::size_t at = json.out.find("\"message\":\""); at != std::string::npos;
         at = json.out.find("\"message\":\"", at + 1)) {
      // 11 is the length of "message":" with its quotes and colon, so `from` is the first
      // character of the value. Taking the text up to the next quote works because no expected
      // message contains one.
      const std::size_t from = at + 11;
      messages += json.out.substr(from, json.out.find('"', from) - from) + "\n";
    }
    std::string wanted;
    for (std::size_t at = 0; at < c.reports.size(); at = c.reports.find('\n', at) + 1) {
      const std::size_t start = c.reports.find(": ", at) + 2;
      wanted += c.reports.substr(start, c.reports.find('\n', at) + 1 - start);
    }
    EXPECT_EQ(messages, wanted);
  }
}

TEST(ZandrixSolve, SucceedsOnCleanInputAndOnHelpAndVersion) {
  // An identity is an answer, not a failure, and an input without any lines has nothing that could
  // fail.
  EXPECT_EQ(RunSolver({}, "1 0 -1\n0 0 0 0\n").status, 0);
  EXPECT_EQ(RunSolver({}, "").status, 0);
  const SolverRun version = RunSolver({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zandrix-solve 1.1.0.0\n");
  const SolverRun help = RunSolver({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: zandrix-solve"), std::string::npos);
}

TEST(ZandrixSolve, LongBatchKeepsEveryBlockInOrder) {
  // Larger than the pipe and output buffers, so partial reads and writes are exercised.
  std::string input;
  // Line k is the cubic 1, -2k, k.0, 0. The coefficient typed as "1.0" for k = 1 must print as a
  // plain x, which the comparison of the first 19 characters below checks.
  for (int k = 1; k <= 20000; ++k)
    input += "1 " + std::to_string(-2 * k) + " " + std::to_string(k) + ".0 0\n";
  const SolverRun run = RunSolver({}, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::size_t blocks = 0;
  // Each complete block ends in one empty line, so counting the double newlines counts the blocks:
  // a lost or repeated one changes the total of 20,000.
  for (std::size_t at = run.out.find("\n\n"); at != std::string::npos;
       at = run.out.find("\n\n", at + 2))
    ++blocks;
  EXPECT_EQ(blocks, 20000u);
  EXPECT_EQ(run.out.substr(0, 19), "x^3 - 2 x^2 + x = 0");
}

// The same lines with and without --exact: the classic blocks stay as they were, the exact
// ones classify exactly, and nothing faults.
TEST(ZandrixSolve, ExactModeBothWays) {
  const std::string input =
      "1 -4 5 -2\n"
      "1 -6 11 -6\n"
      "1E4000 1E-2000 0\n"
      "1 x 3\n";
  const SolverRun classic = RunSolver({}, input);
  EXPECT_EQ(classic.status, 1);
  // The first cubic is (x - 1)^2 (x - 2). Rounding in the classic mode splits its double root 1
  // into a complex pair with the tiny imaginary part 4.599E-10, and this result is pinned on
  // purpose: the classic output must not change when the exact solver does.
  EXPECT_EQ(classic.out,
            "x^3 - 4 x^2 + 5 x - 2 = 0\nOne real and two conjungate complex roots:\nx1 = 2\n"
            "x2,3 = 1 +/- i * 4.599E-10\n\n"
            "x^3 - 6 x^2 + 11 x - 6 = 0\nThree separate real roots:\nx1 = 1\nx2 = 3\nx3 = 2\n\n"
            "1E4000 x^2 + 1E-2000 x = 0\nTwo separate real roots:\nx1 = 0\n");
  EXPECT_EQ(classic.err,
            "line 3: Invalid floating point operation.\n"
            "line 4: Incorrect: input must be numeric\n");

  const SolverRun exact = RunSolver({"--exact"}, input);
  EXPECT_EQ(exact.status, 1);  // the unreadable line still fails
  // Here the double root is recognised as such, and the third line gets its second root, -1E-2000
  // / 1E4000 = -1E-6000, where the classic mode stops with a fault. The real roots of the second
  // cubic also come in another order, 3, 2, 1 instead of 1, 3, 2, so the expected texts of the two
  // modes cannot be shared.
  EXPECT_EQ(exact.out,
            "x^3 - 4 x^2 + 5 x - 2 = 0\nOne separate and two identical real roots:\nx1 = 2\n"
            "x2 = x3 = 1\n\n"
            "x^3 - 6 x^2 + 11 x - 6 = 0\nThree separate real roots:\nx1 = 3\nx2 = 2\nx3 = 1\n\n"
            "1E4000 x^2 + 1E-2000 x = 0\nTwo separate real roots:\nx1 = 0\nx2 = -1E-6000\n\n");
  EXPECT_EQ(exact.err, "line 4: Incorrect: input must be numeric\n");

  // Precision counts significant digits, not decimals: 18 gives the 1 and 17 digits after the
  // comma.
  const SolverRun dutch =
      RunSolver({"--exact", "--language", "nl", "--decimal", "comma", "-p", "18", "1", "0", "-2"});
  EXPECT_EQ(dutch.status, 0);
  EXPECT_EQ(dutch.out,
            "x^2 - 2 = 0\nTwee verschillende reele wortels\nx1 = 1,41421356237309505\n"
            "x2 = -1,41421356237309505\n\n");
}

// Fractions in the fields, in every mode: a field over zero is refused with its own words and
// its number on the line, the line's other fields aside.
TEST(ZandrixSolve, FractionFieldsAndTheirMessage) {
  const std::string input =
      "1/3 -1 2/3\n"
      "1 1/0 2\n"
      "1 2 3 0/0\n"
      "1/0 x 2\n"
      "x 1/0 2\n";
  const std::string err =
      "line 2: field 2: Incorrect: division by zero\n"
      "line 3: field 4: Incorrect: division by zero\n"
      "line 4: field 1: Incorrect: division by zero\n"
      "line 5: Incorrect: input must be numeric\n";
  // Roots that the rounded thirds give exactly in the classic mode too.
  const std::string out =
      "0.3333 x^2 - x + 0.6667 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n";
  // All three modes must give the same text here, so one expected output serves them all. With a =
  // 1/3, b = -1, c = 2/3 the roots are (1 ± 1/3) / (2/3), that is 2 and 1, which leaves nothing
  // for --forms to add.
  const std::vector<std::string> modes[] = {{}, {"--exact"}, {"--forms"}};
  for (const std::vector<std::string>& mode : modes) {
    SCOPED_TRACE(mode.empty() ? "classic" : mode[0]);
    const SolverRun run = RunSolver(mode, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
  }

  const SolverRun json = RunSolver({"--format", "jsonl", "--exact"}, "1 1/0 2\n");
  EXPECT_NE(json.out.find("\"message\":\"field 2: Incorrect: division by zero\""),
            std::string::npos)
      << json.out;
  // The decimal comma also works inside a fraction: 1,5/4 reads, so the first fault is in field 2.
  // Coefficients given as arguments have no line number in their report.
  const SolverRun dutch =
      RunSolver({"--language", "nl", "--decimal", "comma", "1,5/4", "0/0", "2"});
  EXPECT_EQ(dutch.status, 1);
  EXPECT_EQ(dutch.err, "veld 2: Fout: deling door nul\n");
}

// --working: the lines after the roots in the transcript, the "working" object in JSON lines and
// the discriminant column in CSV, with and without forms; a linear equation and a line that does
// not read have none.
TEST(ZandrixSolve, WorkingInEveryFormat) {
  const std::string input = "1 -3 1\n0 2 1\nx 1 1\n1/3 -1 2/3\n";
  const SolverRun text = RunSolver({"--working"}, input);
  EXPECT_EQ(text.status, 1);
  // For 1, -3, 1: D = 9 - 4 = 5 and the vertex is (3/2, 1 - 9/4) = (1.5, -1.25). In the last block
  // D is 1 - 8/9 = 1/9, shown as 0.1111; working from the printed 0.3333 and 0.6667 would give
  // 0.1112, so this also checks that the working uses the coefficients before they are shortened
  // for display.
  EXPECT_EQ(text.out,
            "x^2 - 3 x + 1 = 0\nTwo separate real roots:\nx1 = 2.618\nx2 = 0.382\n"
            "D = b^2 - 4 a c = 5\nVertex: (1.5, -1.25)\nFactored: (x - 2.618)(x - 0.382)\n\n"
            "2 x + 1 = 0\nOne single root:\nx = -0.5\n\n"
            "0.3333 x^2 - x + 0.6667 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n"
            "D = b^2 - 4 a c = 0.1111\nVertex: (1.5, -0.08333)\nFactored: 0.3333 (x - 2)(x - 1)"
            "\n\n");

  const SolverRun json = RunSolver({"--working", "--forms", "--format", "jsonl"}, input);
  std::vector<std::string> lines;
  // Splits the output at its newlines; text after the last newline would be dropped. The count
  // checked next must hold before lines[0] to lines[2] are read, and it also shows that the
  // unreadable input line has an object of its own.
  for (std::size_t start = 0, end; (end = json.out.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(json.out.substr(start, end - start));
  ASSERT_EQ(lines.size(), 4u) << json.out;
  EXPECT_NE(
      lines[0].find(
          "\"working\":{\"discriminant\":\"5\",\"discriminant_form\":\"5\",\"vertex\":["
          "\"1.5\",\"-1.25\"],\"vertex_form\":[\"3/2\",\"-5/4\"],\"turning_points\":[],"
          "\"turning_points_form\":[],\"inflection_points\":[],\"inflection_points_form\":[],"
          "\"factored\":\"(x - 2.618)(x - 0.382)\",\"factored_form\":\"(x - (3 + sqrt(5))/2)(x "
          "- (3 - sqrt(5))/2)\"},\"error\":null"),
      std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("\"working\":null,\"error\":null"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("\"working\":null,\"error\":\"input\""), std::string::npos) << lines[2];
  // Without --working the key is absent altogether, which differs from the null that stands for
  // "asked for, but there is none".
  EXPECT_EQ(RunSolver({"--format", "jsonl", "--exact", "1", "-3", "1"}).out.find("working"),
            std::string::npos);

  const SolverRun csv =
      RunSolver({"--working", "--format", "csv", "--decimal", "comma"}, "1 -3 1\n0 2 1\n");
  // Skips the header row. Each root fills three cells and room is kept for three roots, then come
  // error, message and discriminant. The quadratic therefore has 3 + 2 empty cells before its 5,
  // and the linear equation 6 + 3 empty cells to the end. The semicolons keep the decimal commas
  // from splitting a cell.
  EXPECT_EQ(csv.out.substr(csv.out.find('\n') + 1),
            "-;1;2;two-separate;true;x^2 - 3 x + 1 = 0;2,618;0;1;0,382;0;1;;;;;;5\n"
            "-;2;1;one-root;true;2 x + 1 = 0;-0,5;0;1;;;;;;;;;\n");
  EXPECT_TRUE(csv.out.starts_with("file;line;") &&
              csv.out.find(";error;message;discriminant\n") != std::string::npos)
      << csv.out;
}

// An installed companion whose exact solver's library will not load: --exact stops before
// reading anything and names the library, while the classic mode does not need it.
TEST(ZandrixSolve, ExactWithoutItsLibraryStopsAtOnce) {
  namespace fs = std::filesystem;
  const solver_process::TempDir dir;
  const fs::path program = fs::path(dir.Path("bin")) / "zandrix-solve";
  // The library is found relative to the program's own folder. The path is brought to its normal
  // form because the test later looks for exactly this text in the error message.
  const fs::path library = (program.parent_path() / ZANDRIX_EXACT_FROM_PROGRAM).lexically_normal();
  fs::create_directories(program.parent_path());
  fs::create_directories(library.parent_path());
  fs::copy_file(ZANDRIX_SOLVE_PATH, program);
  solver_process::WriteFile(library.string(), "not a library\n");
  // RunSolver is not told which program to run, so this object has to exist before the runs below
  // for them to use the copy.
  const solver_process::OtherProgram installed(program.string());

  const SolverRun exact = RunSolver({"--exact", "-o", dir.Path("out.txt")}, "1 -3 2\n");
  EXPECT_EQ(exact.status, 2);
  EXPECT_EQ(exact.out, "");
  EXPECT_TRUE(exact.err.starts_with("zandrix-solve: exact roots unavailable: ")) << exact.err;
  EXPECT_NE(exact.err.find(library.string()), std::string::npos) << exact.err;
  // The refusal must come before the output file is made, so a failed start leaves nothing behind.
  EXPECT_FALSE(fs::exists(dir.Path("out.txt")));

  const SolverRun classic = RunSolver({}, "1 -3 2\n");
  EXPECT_EQ(classic.status, 0);
  EXPECT_EQ(classic.out, "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n");
}

// Libraries that must not be run, for an installed companion: cut short (a mapping beyond the
// end of the file would end the program with a bus error), zeroed at full size (mapped whole,
// its relocations would crash it), or in a folder planted by another user in a folder anyone may
// write. Each is named with what is wrong, with status 2.
TEST(ZandrixSolve, ExactRefusesDamagedOrPlantedLibraries) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::size_t length;    // of the real library kept; 0 for all of it
    std::size_t zeroFrom;  // where zeros replace the rest of it, at its full size; 0 for nowhere
    bool planted;          // the folders from lib down belong to another user
    const char* reason;
  };
  const Case cases[] = {
      {"first 5,000 bytes", 5000, 0, false, "it is damaged"},
      {"first 60,000 bytes", 60000, 0, false, "it is damaged"},
      {"first 100,000 bytes", 100000, 0, false, "it is damaged"},
      {"zeros from 64 KiB on, at full size", 0, 0x10000, false,
       "it is from another build of the program, or damaged"},
      {"planted by another user", 0, 0, true, "belongs to another user"},
  };
  std::ifstream whole(ZANDRIX_EXACT_LIBRARY, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string.
  const std::string bytes((std::istreambuf_iterator<char>(whole)),
                          std::istreambuf_iterator<char>());
  // The offsets in the table need this size. With a shorter library the 100,000-byte cut would cut
  // nothing, and filling from 0x10000 = 65,536 could start beyond the end of the copy.
  ASSERT_GT(bytes.size(), 100000u);
  for (const Case& c : cases) {
    if (c.planted && geteuid() != 0)
      continue;  // only root can make a folder another user's
    SCOPED_TRACE(c.name);
    const solver_process::TempDir dir;
    const fs::path top = fs::path(dir.Path("D"));
    const fs::path program = top / "portable" / "zandrix-solve";
    const fs::path library =
        (program.parent_path() / ZANDRIX_EXACT_FROM_PROGRAM).lexically_normal();
    fs::create_directories(program.parent_path());
    fs::create_directories(library.parent_path());
    fs::copy_file(ZANDRIX_SOLVE_PATH, program);
    std::string copy = c.length == 0 ? bytes : bytes.substr(0, c.length);
    if (c.zeroFrom != 0)
      std::fill(copy.begin() + static_cast<std::ptrdiff_t>(c.zeroFrom), copy.end(), '\0');
    solver_process::WriteFile(library.string(), copy);
    if (c.planted) {
      // Mode 01777 is that of /tmp: anyone may create entries, and the sticky bit keeps users from
      // removing those of others. `top` itself keeps its owner; only what lies below it is given
      // away.
      ASSERT_EQ(chmod(top.c_str(), 01777), 0);
      // Climbs from the library file to the folder just under `top`, changing the owner of each.
      // It ends only on reaching `top`, so the library's path must lie below it and be in normal
      // form; with ".." parts left in, the climb would also pass through folders that are not the
      // library's.
      for (fs::path p = library; p != top; p = p.parent_path()) {
        ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0) << p;
      }
    }
    const solver_process::OtherProgram portable(program.string());
    const SolverRun exact = RunSolver({"--exact", "1", "-3", "2"});
    EXPECT_EQ(exact.status, 2);
    EXPECT_EQ(exact.out, "");
    // The message has to name the exact file that was refused, followed by the reason from the
    // table.
    EXPECT_NE(exact.err.find(library.string() + " is not loaded: "), std::string::npos)
        << exact.err;
    EXPECT_NE(exact.err.find(c.reason), std::string::npos) << exact.err;
  }
}

}  // namespace
