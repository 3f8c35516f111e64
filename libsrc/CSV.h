#pragma once
// Splits one line of separated text; double quotes group a field, so a quoted field keeps the
// separators inside it. Tokens end at the separator, a carriage return, a line feed or the end of
// the line.
//
// Broken input never stops the game: a line of 16384 characters or more is cut there, a quote
// left open runs to the end of the line, and a field read past the last one is empty. Each such
// line gets one warning naming `origin` ("file:line" for table rows); Problems() counts them so
// the data lint can insist on clean tables.
#include <optional>
#include <string>

// The numbers a column allows and what becomes of one it does not. A value outside [min, max] is
// refused (the row skipped) unless the column clamps it; a value that is no number at all is refused
// unless the column has a fallback. Either way the warning says which.
struct CSVNumberRule {
  constexpr CSVNumberRule(const char* name, double least, double most) : column(name), min(least), max(most) {}
  // Digits and a sign only: GUIDs, months, flags.
  constexpr CSVNumberRule Whole() const { return With(&CSVNumberRule::whole); }
  constexpr CSVNumberRule Clamped() const { return With(&CSVNumberRule::clamp); }
  constexpr CSVNumberRule Or(double value) const {
    CSVNumberRule rule = *this;
    rule.fallback = value;
    return rule;
  }

  const char* column;  // the column's name, as warnings say it
  double min;
  double max;
  bool whole = false;
  bool clamp = false;
  std::optional<double> fallback;

 private:
  constexpr CSVNumberRule With(bool CSVNumberRule::*flag) const {
    CSVNumberRule rule = *this;
    rule.*flag = true;
    return rule;
  }
};

class CSV {
 public:
  static constexpr int kMaxLine = 16384;

  CSV() = default;
  ~CSV() = default;
  CSV(const CSV&) = delete;
  CSV& operator=(const CSV&) = delete;

  void Initialise(const char* line, char separator, const char* origin = nullptr);
  void Initialise(const std::string& line, char separator, const std::string& origin) {
    Initialise(line.c_str(), separator, origin.c_str());
  }
  // A row of a table: the line split at commas, its first field (the row marker) read already.
  void StartRow(const std::string& row, const std::string& origin) {
    Initialise(row, ',', origin);
    GetNextToken();
  }
  const char* GetNextToken();  // valid until the next call; "" past the last field
  std::string GetNextString();  // the token without trailing spaces, CRs and LFs
  int GetNextInt();             // non-numeric text gives 0
  float GetNextFloat();         // non-numeric text gives 0; never locale-dependent
  bool Finished() const;
  void SetPreserveQuotes(bool preserve) { m_preserveQuotes = preserve; }

  // How many faults this line had (a cut, an open quote, a read past the end).
  int Problems() const { return m_problems; }
  // The column of the field read last, counted as a spreadsheet shows it: the row marker is 1.
  int Column() const { return m_column; }

  // The next field as a number of `rule`'s column, checked: the whole field a finite number (whole
  // when the rule says so) within [min, max]. A field that is not gets one warning naming the row's
  // origin, the column and the text. False when the row is to be skipped; true with `value` set
  // otherwise (in range, clamped or the fallback). A row CSV has found broken is not warned again.
  bool GetNextNumber(const CSVNumberRule& rule, double& value);
  // The same check of text in hand, such as one number inside a quoted field, for the row `origin`
  // ("file:line") and the spreadsheet `column` the text lies in. A `column` of 0 is for a file of
  // keys: the warning names the rule's column (the key) alone.
  static bool CheckNumber(const std::string& text, const CSVNumberRule& rule, const std::string& origin, int column,
                          double& value);

  // The conversions GetNextInt and GetNextFloat use, for readers of other text fields: leading
  // whitespace skipped, conversion stops at the first character that does not fit, out-of-range
  // integers clamp.
  static int ParseInt(const char* text);
  static float ParseFloat(const char* text);
  // Whether a field is a number as the tables write one: digits with an optional sign and, unless
  // `whole`, one point; blanks around it allowed, nothing else. Readers warn about a field that is
  // not, rather than reading it as 0 unnoticed.
  static bool IsNumber(const std::string& text, bool whole = false);
  // A field the tables write as a number (whole when `whole`): its value, or 0 when it is not one,
  // with a warning for the row `origin` ("<what> "<text>" <whose> is not a number; taken as 0").
  // An empty field is 0 without a warning.
  static double NumberOrZero(const std::string& text, bool whole, const std::string& origin, const std::string& what,
                             const std::string& whose);

  // Reads the fields of a list that a field starting with "#" closes, handing `each` every field
  // before it, empty ones too. False when the line ended before such a field.
  template <typename Each>
  bool ReadListUntilHash(Each each) {
    while (!Finished()) {
      const std::string field = GetNextString();
      if (!field.empty() && field[0] == '#') return true;
      each(field);
    }
    return false;
  }

  // The origin for a reader of one field of a row (a list inside a quoted field): the row's origin
  // and the field, so a warning about the field says where it is. "" when the row has no origin.
  static std::string FieldOrigin(const std::string& rowOrigin, const char* field);

 private:
  void Report(const char* what);

  int m_readPos = 0;
  std::string m_line;
  std::string m_token;
  int m_length = 0;
  char m_separator = ',';
  bool m_preserveQuotes = false;
  std::string m_origin;
  int m_problems = 0;
  int m_column = 0;
  bool m_warned = false;
};
