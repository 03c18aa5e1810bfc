#pragma once
// A settings file of its own for each test, under the test temporary folder, with
// helpers to seed it and to see whether a dialog model changed it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "domain/files/settings_store.h"

namespace px::testing_support {

class SettingsFile {
 public:
  SettingsFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    // The process number keeps test runs of other build folders, at the same time on
    // the same machine, off this file.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("palatix_calc_" + std::to_string(::getpid()) + "_" + name + ".ini");
    std::filesystem::remove(path_);
  }
  ~SettingsFile() { std::filesystem::remove(path_); }

  // Replaces the whole file with `text`.
  void seed(const std::string& text) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // The file's bytes, or "<no file>" when there is none.
  std::string bytes() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return "<no file>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path() const { return path_.string(); }

  // Every "key=value" line of the file as "Section/Key" -> value, to compare what a
  // model wrote with exactly what it should have written.
  std::map<std::string, std::string> entries() const {
    std::map<std::string, std::string> out;
    std::istringstream in(bytes());
    std::string line, section;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') {
        section = line.substr(1, line.find(']') - 1);
      } else if (auto eq = line.find('='); eq != std::string::npos) {
        out[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
      }
    }
    return out;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace px::testing_support
