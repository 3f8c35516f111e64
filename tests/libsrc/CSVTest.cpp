// Table rows as the readers see them: CSV splitting, spreadsheets, file lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"
#include "GFileList.h"
#include "TestSupport.h"

namespace {

// Splits one line with a comma separator and collects tokens until Finished reports the end, so an
// empty line gives no tokens at all. Quote handling is set after Initialise and before the first
// read.
std::vector<std::string> Split(const std::string& line, bool preserveQuotes = false) {
  CSV csv;
  csv.Initialise(line.c_str(), ',');
  csv.SetPreserveQuotes(preserveQuotes);
  std::vector<std::string> out;
  while (!csv.Finished()) out.push_back(csv.GetNextToken());
  return out;
}

using Tokens = std::vector<std::string>;

// Each case lists every field in order: an empty field between two commas stays as an empty token,
// and the line ending is not part of the last field.
TEST(CSV, SplitsLinesIntoFields) {
  struct Case {
    const char* line;
    Tokens tokens;
  } cases[] = {
      {"#,name,,3\n", {"#", "name", "", "3"}},
      {"#,abc\r\n", {"#", "abc"}},                 // a CR LF line ends at the CR
      {"a,\"b,c\",d", {"a", "b,c", "d"}},          // a quoted field keeps its separators
      {"\"say \"\"hi\"\"\",x", {"say hi", "x"}},   // two quotes in a row add nothing
      {"a,b", {"a", "b"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.tokens) << c.line;
  // With quotes preserved, the quoted field keeps its quote marks as well as its separator.
  EXPECT_EQ(Split("a,\"b,c\"", true), (Tokens{"a", "\"b,c\""}));
}

TEST(CSV, TypedFieldsOfARow) {
  CSV csv;
  // The third argument labels the row, in the same form as the origins that later warnings begin
  // with.
  csv.Initialise("#,name ,,3, 2.5,x7\n", ',', "t.csv:4");
  EXPECT_STREQ(csv.GetNextToken(), "#");
  EXPECT_EQ(csv.GetNextString(), "name");  // trailing space trimmed
  // These getters read empty or non-numeric fields as 0, and Problems stays 0 below, so such
  // fields are not counted as broken rows.
  EXPECT_EQ(csv.GetNextInt(), 0);          // empty field
  EXPECT_EQ(csv.GetNextInt(), 3);
  EXPECT_FLOAT_EQ(csv.GetNextFloat(), 2.5f);
  EXPECT_EQ(csv.GetNextInt(), 0);  // not a number
  EXPECT_TRUE(csv.Finished());
  EXPECT_EQ(csv.Problems(), 0);
}

// ParseFloat and ParseInt always return a usable number: too large saturates to the type's limit,
// a numeric prefix is read up to the first junk character, and text with no valid prefix gives 0.
TEST(CSV, NumbersIgnoreLocaleAndClamp) {
  EXPECT_FLOAT_EQ(CSV::ParseFloat("-0.25"), -0.25f);
  EXPECT_FLOAT_EQ(CSV::ParseFloat("+1e2"), 100.0f);
  EXPECT_FLOAT_EQ(CSV::ParseFloat(".5abc"), 0.5f);
  // Always a finite number: out of range clamps, and what only looks numeric is 0.
  EXPECT_FLOAT_EQ(CSV::ParseFloat("-1e39"), -std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(CSV::ParseFloat("inf"), std::numeric_limits<float>::max());
  EXPECT_EQ(CSV::ParseFloat("--1e39"), 0.0f);
  EXPECT_EQ(CSV::ParseFloat("-nan"), 0.0f);
  EXPECT_EQ(CSV::ParseInt("99999999999"), 2147483647);
  EXPECT_EQ(CSV::ParseInt("  -12x"), -12);
}

TEST(CSV, CheckedNumbersAreWholeFiniteAndInRangeOrWarnedWithTheirColumn) {
  // Warnings are checked by reading the debug log file back, so the log must be open first.
  if (!GetDebug()->IsOpen()) GetDebug()->Initialise();
  // pay accepts 0 to 1000, count only whole numbers from -1 to 11, chance clamps to 0..1 with a
  // warning, and fee falls back to 0 instead of skipping the row.
  const CSVNumberRule pay("pay", 0, 1000);
  const CSVNumberRule count = CSVNumberRule("count", -1, 11).Whole();
  const CSVNumberRule chance = CSVNumberRule("chance", 0, 1).Clamped();
  const CSVNumberRule fee = CSVNumberRule("fee", 0, 10).Or(0);
  struct Case {
    const char* text;
    const CSVNumberRule& rule;
    bool usable;
    double value;
    const char* warning;  // nullptr: none
  } cases[] = {
      {" 12.5 ", pay, true, 12.5, nullptr},
      {"+3", count, true, 3, nullptr},
      {"-1", count, true, -1, nullptr},
      {"1e2", pay, true, 100, nullptr},
      {"1e3x", pay, false, 0, "\"1e3x\" is not a number; the row is skipped"},
      {"1.2.3", pay, false, 0, "is not a number"},
      {"--1", pay, false, 0, "is not a number"},
      {"0x10", pay, false, 0, "is not a number"},
      {"", pay, false, 0, "\"\" is not a number"},
      {"2.0", count, false, 0, "is not a whole number"},
      {"nan", pay, false, 0, "is not a finite number"},
      {"-inf", pay, false, 0, "is not a finite number"},
      {"1e309", pay, false, 0, "is not a finite number"},
      {"99999999999999999999999", count, false, 0, "is outside -1 to 11; the row is skipped"},
      {"1e30", chance, true, 1, "is outside 0 to 1; taken as 1"},
      {"-0.5", chance, true, 0, "taken as 0"},
      {"inf", chance, false, 0, "is not a finite number; the row is skipped"},
      {"ten", fee, true, 0, "is not a number; taken as 0"},
      {"11", fee, true, 0, "is outside 0 to 10; taken as 0"},
  };
  // Each case gets its own origin line, so a warning can only match the case that wrote it.
  int line = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string origin = "numbers.csv:" + std::to_string(++line);
    // Only the log text appended after this size is examined, which isolates the current call's
    // warnings.
    const size_t before = testsupport::ReadFile(GetDebug()->GetPath()).size();
    // The -99 sentinel is only compared when the number is usable, since an unusable result leaves
    // the value unchecked.
    double value = -99;
    ASSERT_EQ(CSV::CheckNumber(c.text, c.rule, origin, 4, value), c.usable);
    if (c.usable) {
      EXPECT_EQ(value, c.value);
    }
    const std::string log = testsupport::ReadFile(GetDebug()->GetPath()).substr(before);
    if (!c.warning) {
      EXPECT_EQ(log, "");
      continue;
    }
    // A warning head reads like "numbers.csv:5: column 4 (pay): ", followed by the quoted text and
    // the reason.
    const std::string head = origin + ": column 4 (" + c.rule.column + "): ";
    EXPECT_NE(log.find(head), std::string::npos) << log;
    EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    // Searching again from just past the first head proves that one call writes exactly one
    // warning.
    EXPECT_EQ(log.find(head, log.find(head) + 1), std::string::npos) << "one warning";
  }

  // Read from a row, the column is the field's place in it; a row already broken is not warned twice.
  CSV row;
  // 40000 is the third field and is above pay's limit of 1000, so the warning names column 3.
  row.Initialise("#,x,40000", ',', "numbers.csv:99");
  row.GetNextToken();
  row.GetNextToken();
  double value = 0;
  EXPECT_FALSE(row.GetNextNumber(pay, value));
  EXPECT_NE(testsupport::ReadFile(GetDebug()->GetPath()).find("numbers.csv:99: column 3 (pay): \"40000\""),
            std::string::npos);
  // A read past the last field fails through CSV's own past-the-end handling, and the rule adds no
  // column 4 warning.
  EXPECT_FALSE(row.GetNextNumber(pay, value));  // past the end: CSV's own warning only
  EXPECT_EQ(testsupport::ReadFile(GetDebug()->GetPath()).find("numbers.csv:99: column 4"), std::string::npos);
}

// A row's list closed by a "#" field, and a number that falls back to 0 with a warning.
TEST(CSV, ListsEndAtAHashFieldAndLooseNumbersFallBackToZero) {
  if (!GetDebug()->IsOpen()) GetDebug()->Initialise();
  // ReadListUntilHash calls the callback for each field until one starts with '#', and returns
  // whether such a field closed the list. "#,a" closes at once with no fields, and "a,b" runs out
  // without a close.
  struct ListCase {
    const char* line;
    Tokens fields;
    bool closed;
  } lists[] = {
      {"a,,b,#end,c", {"a", "", "b"}, true},
      {"#,a", {}, true},
      {"a,b", {"a", "b"}, false},
  };
  for (const ListCase& c : lists) {
    CSV csv;
    csv.Initialise(c.line, ',');
    Tokens read;
    EXPECT_EQ(csv.ReadListUntilHash([&read](const std::string& field) { read.push_back(field); }), c.closed) << c.line;
    EXPECT_EQ(read, c.fields) << c.line;
  }

  // NumberOrZero turns an empty field into 0 silently. Bad text becomes 0 with a warning that
  // combines the origin, the field name, the quoted text and the context string.
  struct NumberCase {
    const char* text;
    bool whole;
    double value;
    const char* warning;  // nullptr: none
  } numbers[] = {
      {" 2.5 ", false, 2.5, nullptr},
      {"", false, 0, nullptr},
      {"-3", true, -3, nullptr},
      {"12abc", false, 0, "loose.csv:1: cost \"12abc\" of X is not a number; taken as 0"},
      {"1.5", true, 0, "loose.csv:1: cost \"1.5\" of X is not a whole number; taken as 0"},
  };
  for (const NumberCase& c : numbers) {
    const size_t before = testsupport::ReadFile(GetDebug()->GetPath()).size();
    EXPECT_EQ(CSV::NumberOrZero(c.text, c.whole, "loose.csv:1", "cost", "of X"), c.value) << c.text;
    const std::string log = testsupport::ReadFile(GetDebug()->GetPath()).substr(before);
    if (c.warning) EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    else EXPECT_EQ(log, "") << c.text;
  }
}

TEST(CSV, BrokenRowsGiveEmptyFieldsAndAreCounted) {
  CSV past;
  past.Initialise("#,a", ',', "t.csv:1");
  past.GetNextToken();
  past.GetNextToken();
  // Every read past the end returns an empty string rather than failing, and each read counts as a
  // problem.
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(past.GetNextToken(), "");
  EXPECT_GT(past.Problems(), 0);

  CSV open;
  // The quote is never closed, so the field takes the rest of the line, including the comma.
  open.Initialise("#,\"abc,def\n", ',', "t.csv:2");
  open.GetNextToken();
  EXPECT_EQ(open.GetNextString(), "abc,def");  // the open quote runs to the end of the line
  EXPECT_STREQ(open.GetNextToken(), "");
  EXPECT_GT(open.Problems(), 0);

  // The line is longer than the reader keeps. Only kMaxLine - 1 characters are stored, of which
  // "#," takes two, so the second field is shortened and ",tail" is lost with a single problem
  // counted.
  std::string longLine = "#," + std::string(20000, 'x') + ",tail";
  CSV cut;
  cut.Initialise(longLine.c_str(), ',', "t.csv:3");
  cut.GetNextToken();
  EXPECT_EQ(std::string(cut.GetNextToken()).size(), (size_t)CSV::kMaxLine - 1 - 2);
  EXPECT_TRUE(cut.Finished());
  EXPECT_EQ(cut.Problems(), 1);
}

TEST(CSpreadsheet, KeepsOnlyHashRowsWithTheirLines) {
  CSpreadsheet sheet;
  // Only lines starting with '#' in the first column become rows. The header, the comment, the
  // blank line and the indented line are dropped, and lines are numbered from 1 in the original
  // text.
  sheet.LoadFromText(
      "name,value\n"
      "; a comment\n"
      "\n"
      "#,first,1\r\n"
      " #,indented is no row\n"
      "#,second,2\n"
      "#,last without newline",
      "t.csv");
  ASSERT_EQ(sheet.size(), 3u);
  EXPECT_EQ(sheet[0], "#,first,1\r\n");  // kept whole
  EXPECT_EQ(sheet.LineOf(1), 6);
  EXPECT_EQ(sheet.Origin(2), "t.csv:7");
  EXPECT_EQ(sheet.Problems(), 0);

  CSpreadsheet longRow;
  // The overlong row is cut below kMaxLine, yet the following row is still read whole and only one
  // problem is counted.
  longRow.LoadFromText("#," + std::string(20000, 'y') + "\n#,next\n", "long.csv");
  ASSERT_EQ(longRow.size(), 2u);
  EXPECT_LT(longRow[0].size(), (size_t)CSV::kMaxLine);
  EXPECT_EQ(longRow[1], "#,next\n");
  EXPECT_EQ(longRow.Problems(), 1);
}

TEST(CSpreadsheet, ReadsFromTheResourcesFolderAndToleratesAMissingFile) {
  // The fixture is written under the resources root, and Create resolves the relative name against
  // that root. The header line is dropped, leaving two rows, and the returned object is owned by
  // the caller.
  testsupport::WriteFile(testsupport::ResourcesRoot() + "/data/lint_probe/table.csv", "head\n#,a,1\n#,b,2\n");
  CSpreadsheet* sheet = CSpreadsheet::Create("data/lint_probe/table.csv");
  EXPECT_EQ(sheet->size(), 2u);
  delete sheet;

  // A missing file leaves the sheet empty and counts one problem rather than failing.
  CSpreadsheet missing("data/no_such_table.csv");
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(missing.Problems(), 1);
  EXPECT_TRUE(CSpreadsheet("x").empty());  // names under two characters are no file
}

TEST(GFileList, ListsFilesAndFoldersFromTheResourcesFolder) {
  GFileList empty;
  // An empty list picks the empty string.
  EXPECT_EQ(empty.GetRandom(), "");

  std::string dir = testsupport::ResourcesRoot() + "/data/listprobe/";
  testsupport::WriteFile(dir + "b.txt", "b");
  testsupport::WriteFile(dir + "a.txt", "a");
  testsupport::WriteFile(dir + "c.png", "c");
  testsupport::WriteFile(dir + "sub/x.txt", "x");
  testsupport::WriteFile(dir + ".hidden/x.txt", "x");

  GFileList names;
  // Matching "*.txt" gives bare names in sorted order, although b.txt was written first, and c.png
  // is left out.
  names.AddFiles("data/listprobe/*.txt");
  EXPECT_EQ(names.Names(), (std::vector<std::string>{"a.txt", "b.txt"}));

  GFileList full;
  // Full paths must be switched on before adding. AddDirectories then lists "sub" but not
  // ".hidden".
  full.StoreFullPaths();
  full.AddFiles("data/listprobe/*.txt");
  full.AddDirectories("data/listprobe/*");
  EXPECT_EQ(full.Names(), (std::vector<std::string>{"data/listprobe/a.txt", "data/listprobe/b.txt",
                                                    "data/listprobe/sub"}));
  srand(7);
  // Only a non-empty pick is checked, since which entry is drawn is not asserted.
  std::string pick = full.GetRandom();
  EXPECT_NE(pick, "");

  GFileList none;
  // A folder that does not exist adds nothing rather than reporting an error.
  none.AddFiles("data/no_such_folder/*.txt");
  EXPECT_EQ(none.Count(), 0u);

  // FileExists takes the same resources-relative path as the lists.
  EXPECT_TRUE(GFile::FileExists("data/listprobe/a.txt"));
  EXPECT_FALSE(GFile::FileExists("data/listprobe/zzz.txt"));
}

}  // namespace
