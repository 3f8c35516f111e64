#include "CSV.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <limits>
#include <optional>

#include "GDebug.h"
#include "StringUtils.h"

void CSV::Initialise(const char* line, char separator, const char* origin) {
  m_origin = origin ? origin : "";
  m_problems = 0;
  m_column = 0;
  m_warned = false;
  m_separator = separator;
  m_readPos = 0;
  m_line = line ? line : "";
  m_token.clear();
  if ((int)m_line.size() >= kMaxLine) {
    m_line.resize(kMaxLine - 1);
    Report("line of 16384 characters or more cut");
  }
  m_length = (int)m_line.size();
  m_token.reserve(m_line.size());
}

void CSV::Report(const char* what) {
  ++m_problems;
  if (m_warned) return;
  m_warned = true;
  // One line per broken row: name the row by its origin, or by its first characters.
  std::string where = m_origin.empty() ? "\"" + m_line.substr(0, 60) + "\"" : m_origin;
  std::string text = GFormat("CSV: %s in %s", what, where.c_str());
  GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
}

const char* CSV::GetNextToken() {
  m_token.clear();
  ++m_column;
  if (m_readPos > m_length) {
    // Rows of a table are read field by field; a short row yields empty fields. Ad-hoc splits
    // (no origin) probe for optional fields this way, so only table rows are reported.
    if (!m_origin.empty()) {
      Report("a field read past the end of the row");
    } else {
      ++m_problems;
    }
    return m_token.c_str();
  }
  bool inQuotes = false;
  for (;;) {
    char c = m_readPos < m_length ? m_line[m_readPos] : '\0';
    if (c == '\0') {
      if (inQuotes) Report("quote not closed");
      break;
    }
    if (c == '"') {
      inQuotes = !inQuotes;
      if (m_preserveQuotes) m_token += c;
      ++m_readPos;
      continue;
    }
    if (!inQuotes && (c == m_separator || c == '\r' || c == '\n')) break;
    m_token += c;
    ++m_readPos;
  }
  // Past the character that ended the token; a CR LF pair is one line end, so a table saved with
  // Windows line ends yields the same fields as one with plain line feeds.
  if (m_readPos < m_length && m_line[m_readPos] == '\r' && m_readPos + 1 < m_length && m_line[m_readPos + 1] == '\n')
    ++m_readPos;
  ++m_readPos;
  return m_token.c_str();
}

std::string CSV::GetNextString() { return TrimEnd(GetNextToken()); }

int CSV::GetNextInt() { return ParseInt(GetNextString().c_str()); }

float CSV::GetNextFloat() { return ParseFloat(GetNextString().c_str()); }

bool CSV::Finished() const { return m_readPos >= m_length; }

std::string CSV::FieldOrigin(const std::string& rowOrigin, const char* field) {
  if (rowOrigin.empty()) return rowOrigin;
  std::string text = field ? field : "";
  if (text.size() > 60) text = text.substr(0, 60) + "...";
  return rowOrigin + " (field \"" + text + "\")";
}

int CSV::ParseInt(const char* text) {
  if (!text) return 0;
  long v = std::strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return (int)v;
}

bool CSV::IsNumber(const std::string& text, bool whole) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (text[i] == '-' || text[i] == '+') ++i;
  bool digits = false;
  bool point = whole;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return digits && text.find_first_not_of(" \t", i) == std::string::npos;
    }
  }
  return digits;
}

double CSV::NumberOrZero(const std::string& text, bool whole, const std::string& origin, const std::string& what,
                         const std::string& whose) {
  if (IsNumber(text, whole)) return whole ? double(ParseInt(text.c_str())) : double(ParseFloat(text.c_str()));
  if (!text.empty())
    GWarnRow(origin, what + " \"" + text + "\" " + whose + " is not a " + (whole ? "whole " : "") + "number; taken as 0");
  return 0.0;
}

float CSV::ParseFloat(const char* text) {
  if (!text) return 0.0f;
  while (*text && std::isspace((unsigned char)*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  // One sign only: from_chars would take a second "-" as the number's own.
  if (*text == '+' || *text == '-') return 0.0f;
  const char* end = text;
  while (*end) ++end;
  double v = 0.0;
  auto res = std::from_chars(text, end, v, std::chars_format::general);
  if (res.ec != std::errc() || std::isnan(v)) return 0.0f;  // "nan" is text, not a number
  const double maxf = static_cast<double>(std::numeric_limits<float>::max());
  if (v > maxf) v = maxf;
  return (float)(negative ? -v : v);
}

namespace {

// The number the whole text spells, or nullopt when it is not one (a second sign, letters, a
// trailing point and anything from_chars leaves unread all count). Blanks around it are allowed.
std::optional<double> WholeTextNumber(const std::string& text, bool whole) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  bool negative = false;
  if (*begin == '+' || *begin == '-') negative = *begin++ == '-';
  if (begin == end || !((*begin >= '0' && *begin <= '9') || *begin == '.' || *begin == 'i' || *begin == 'I' ||
                        *begin == 'n' || *begin == 'N'))
    return std::nullopt;
  if (whole) {
    for (const char* c = begin; c < end; ++c) {
      if (*c < '0' || *c > '9') return std::nullopt;
    }
  }
  double v = 0.0;
  const auto res = std::from_chars(begin, end, v, std::chars_format::general);
  if (res.ptr != end) return std::nullopt;
  // Beyond a double ("1e309"): as far from any range as infinity is.
  if (res.ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::infinity();
  else if (res.ec != std::errc()) return std::nullopt;
  return negative ? -v : v;
}

// A limit as a modder would write it: 10000000 rather than 1e+07.
std::string LimitText(double v) {
  if (std::fabs(v) < 1e15 && v == std::floor(v)) return GFormat("%.0f", v);
  return GFormat("%g", v);
}

}  // namespace

bool CSV::GetNextNumber(const CSVNumberRule& rule, double& value) {
  const std::string text = GetNextString();
  // A broken row (a field past its end, say) has had its one warning: no second one about a number.
  if (m_problems > 0) {
    if (rule.fallback) value = *rule.fallback;
    return rule.fallback.has_value();
  }
  return CheckNumber(text, rule, m_origin, m_column, value);
}

bool CSV::CheckNumber(const std::string& text, const CSVNumberRule& rule, const std::string& origin, int column,
                      double& value) {
  const std::optional<double> number = WholeTextNumber(text, rule.whole);
  std::string fault;
  bool usable = true;
  if (!number) {
    fault = rule.whole ? "is not a whole number" : "is not a number";
    usable = false;
  } else if (!std::isfinite(*number)) {
    fault = "is not a finite number";
    usable = false;
  } else if (*number < rule.min || *number > rule.max) {
    fault = "is outside " + LimitText(rule.min) + " to " + LimitText(rule.max);
    usable = rule.clamp;
  }
  if (fault.empty()) {
    value = *number;
    return true;
  }
  std::string consequence;
  if (usable) {
    // Only a finite number out of range gets here; infinity is refused above.
    value = std::clamp(*number, rule.min, rule.max);
    consequence = "taken as " + LimitText(value);
  } else if (rule.fallback) {
    value = *rule.fallback;
    consequence = "taken as " + LimitText(value);
  } else {
    consequence = "the row is skipped";
  }
  std::string shown = text.size() > 60 ? text.substr(0, 60) + "..." : text;
  const std::string where = column > 0 ? GFormat("column %d (%s)", column, rule.column) : std::string(rule.column);
  GWarnRow(origin, GFormat("%s: \"%s\" %s; %s", where.c_str(), shown.c_str(), fault.c_str(), consequence.c_str()));
  return usable || rule.fallback.has_value();
}
