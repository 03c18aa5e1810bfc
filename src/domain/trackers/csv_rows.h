#pragma once
// The rows of a CSV (RFC 4180) one at a time, for the readers of the trackers'
// and the lab results' CSV: fields split at commas, quoted fields unquoted (a
// doubled quote inside read as one), rows ending in LF or CR LF; the line each
// row starts on is kept for messages. A quote left open, text after a closing
// quote or a quote inside an unquoted field is an error.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace px {

class CsvRows {
 public:
  explicit CsvRows(std::string_view csv) : csv_(csv) {}

  bool atEnd() const { return pos_ >= csv_.size(); }
  // The line the row last read started on.
  int line() const { return rowLine_; }

  // Reads the next row into `fields`; false with `error` set when it is malformed.
  bool next(std::vector<std::string_view>& fields, std::string* error) {
    fields.clear();
    if (!unescaped_.empty()) unescaped_.clear();
    rowLine_ = line_;
    const std::size_t n = csv_.size();
    for (;;) {
      if (pos_ < n && csv_[pos_] == '"') {
        const std::size_t start = ++pos_;
        bool escaped = false;
        for (;;) {
          const std::size_t q = csv_.find('"', pos_);
          if (q == std::string_view::npos) {
            *error = "a quoted field is not closed";
            return false;
          }
          for (std::size_t i = pos_; i < q; ++i)
            if (csv_[i] == '\n') ++line_;
          if (q + 1 < n && csv_[q + 1] == '"') {
            escaped = true;
            pos_ = q + 2;
            continue;
          }
          std::string_view raw = csv_.substr(start, q - start);
          if (escaped) {
            std::string& s = unescaped_.emplace_back();
            for (std::size_t i = 0; i < raw.size(); ++i) {
              s += raw[i];
              if (raw[i] == '"') ++i;
            }
            fields.push_back(s);
          } else {
            fields.push_back(raw);
          }
          pos_ = q + 1;
          break;
        }
        if (pos_ < n && csv_[pos_] != ',' && csv_[pos_] != '\r' && csv_[pos_] != '\n') {
          *error = "text follows a closing quote";
          return false;
        }
      } else {
        const std::size_t start = pos_;
        const char* p = csv_.data() + pos_;
        const char* const end = csv_.data() + n;
        while (p < end && !ends(*p)) ++p;
        pos_ = static_cast<std::size_t>(p - csv_.data());
        if (p < end && *p == '"') {
          *error = "a quote inside a field that is not quoted";
          return false;
        }
        fields.push_back(csv_.substr(start, pos_ - start));
      }
      if (pos_ < n && csv_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < n && csv_[pos_] == '\r') ++pos_;
      if (pos_ < n && csv_[pos_] == '\n') ++pos_;
      ++line_;
      return true;
    }
  }

 private:
  // A character that ends an unquoted field (or, for a quote, is out of place in one).
  static bool ends(char c) { return c == ',' || c == '\n' || c == '\r' || c == '"'; }

  std::string_view csv_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int rowLine_ = 1;
  std::deque<std::string> unescaped_;
};

}  // namespace px
