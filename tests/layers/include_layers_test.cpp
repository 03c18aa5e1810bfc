// The layers of the source tree, as its #include lines show them. Every file under
// src/ belongs to one folder of the table below, and may include only files of its
// own folder and of the folders that folder names: includes run downward, never up,
// and the view and the dialogs never include each other (the shell registers the
// dialogs). A file that breaks this is named with its line.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string_view folder;
  std::vector<std::string_view> below;  // the folders it may include
};

// Bottom up. A folder holds its subfolders (models/calc is models).
const std::vector<Layer>& layers() {
  // The domain's own folders, bottom up: plain text and numbers, the nutrients, the
  // files and settings, the foods, the day and its documents, the analysis of a day,
  // and beside each other the menus and the printed pages; the calculators and the
  // trackers stand on all of them, beside each other.
  static const std::vector<std::string_view> domain = {"domain/base",  "domain/nutrients", "domain/files",
                                                       "domain/foods", "domain/day",       "domain/analysis",
                                                       "domain/menus", "domain/printing"};
  static const std::vector<Layer> table = [] {
    std::vector<Layer> t;
    t.push_back({"resources", {}});
    const auto below = [](std::initializer_list<std::string_view> folders, std::size_t domainFolders,
                          std::initializer_list<std::string_view> after) {
      std::vector<std::string_view> list(folders);
      list.insert(list.end(), domain.begin(), domain.begin() + static_cast<std::ptrdiff_t>(domainFolders));
      list.insert(list.end(), after);
      return list;
    };
    // Each of the first six domain folders stands on those before it.
    for (std::size_t i = 0; i < 6; ++i) t.push_back({domain[i], below({"resources"}, i, {})});
    t.push_back({"domain/menus", below({"resources"}, 6, {})});
    t.push_back({"domain/printing", below({"resources"}, 6, {})});
    t.push_back({"domain/calc", below({"resources"}, 8, {})});
    t.push_back({"domain/trackers", below({"resources"}, 8, {})});
    const auto allDomain = [&](std::initializer_list<std::string_view> after) {
      return below({"resources"}, 8, after);
    };
    t.push_back({"models", allDomain({"domain/calc", "domain/trackers"})});
    t.push_back({"widgets/controls", allDomain({"domain/calc", "domain/trackers", "models"})});
    t.push_back({"widgets/dialogs", allDomain({"domain/calc", "domain/trackers", "models", "widgets/controls"})});
    t.push_back({"widgets/view", allDomain({"domain/calc", "domain/trackers", "models", "widgets/controls"})});
    // Charts and printing, a library the program loads on first use.
    t.push_back({"widgets/plugins", allDomain({"domain/calc", "domain/trackers", "models", "widgets/controls"})});
    t.push_back({"widgets/shell", allDomain({"domain/calc", "domain/trackers", "models", "widgets/controls",
                                             "widgets/dialogs", "widgets/view"})});
    t.push_back({"programs/cli", allDomain({"domain/calc", "domain/trackers", "models"})});
    t.push_back({"programs/app", allDomain({"domain/calc", "domain/trackers", "models", "widgets/controls",
                                            "widgets/dialogs", "widgets/view", "widgets/shell"})});
    return t;
  }();
  return table;
}

// The layer a path relative to src/ belongs to, if any.
const Layer* layerOf(std::string_view path) {
  for (const Layer& layer : layers()) {
    if (path.size() > layer.folder.size() && path.substr(0, layer.folder.size()) == layer.folder &&
        path[layer.folder.size()] == '/')
      return &layer;
  }
  return nullptr;
}

// What is wrong with `from` (a file relative to src/) including `target` (also
// relative to src/); empty when nothing is.
std::string includeFault(std::string_view from, std::string_view target) {
  const Layer* source = layerOf(from);
  if (!source) return "the file lies in no layer's folder";
  const Layer* included = layerOf(target);
  if (!included) return "\"" + std::string(target) + "\" lies in no layer's folder";
  if (included == source) return {};
  const auto& below = source->below;
  if (std::find(below.begin(), below.end(), included->folder) != below.end()) return {};
  const bool upward =
      std::find(included->below.begin(), included->below.end(), source->folder) != included->below.end();
  const auto parent = [](std::string_view folder) { return folder.substr(0, folder.find('/')); };
  const char* how = upward                                               ? " includes upward into "
                    : parent(source->folder) == parent(included->folder) ? " includes its sibling "
                                                                         : " may not include ";
  return std::string(source->folder) + how + std::string(included->folder);
}

bool isSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// The file of src/ an #include line names, as the compiler finds it; nothing when the
// line is no include or names a header of the system or a library. A quoted name is
// looked for beside the including file, then under src/; a name in angle brackets only
// under src/, and it is the program's own when its first folder is one of src/.
struct IncludeLine {
  std::string spelled;                // "x.h" or <x.h>, as written
  std::optional<std::string> target;  // relative to src/; empty when it names no file
};

std::optional<IncludeLine> includeOf(const std::string& line, const fs::path& file, const fs::path& src) {
  static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
  std::smatch match;
  if (!std::regex_search(line, match, include)) return std::nullopt;
  const bool quoted = match[1].matched;
  const std::string name = quoted ? match[1].str() : match[2].str();
  IncludeLine found{quoted ? "\"" + name + "\"" : "<" + name + ">", std::nullopt};
  if (quoted && fs::exists(file.parent_path() / name))
    found.target = (file.parent_path() / name).lexically_normal().lexically_relative(src).generic_string();
  else if (fs::exists(src / name))
    found.target = fs::path(name).lexically_normal().generic_string();
  else if (!quoted) {
    const std::string first = name.substr(0, name.find('/'));
    if (name.find('/') == std::string::npos || !fs::is_directory(src / first)) return std::nullopt;
  }
  return found;
}

// Every fault of the tree under `src`, one line each: "FILE:LINE: #include "X": why".
std::vector<std::string> treeFaults(const fs::path& src) {
  std::vector<std::string> faults;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src))
    if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string from = file.lexically_relative(src).generic_string();
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::optional<IncludeLine> include = includeOf(line, file, src);
      if (!include) continue;
      const std::string fault = include->target ? includeFault(from, *include->target) : "names no file of src/";
      if (!fault.empty())
        faults.push_back(from + ":" + std::to_string(number) + ": #include " + include->spelled + ": " + fault);
    }
  }
  return faults;
}

TEST(IncludeLayers, TheRulesKnowUpwardSiblingAndDownwardIncludes) {
  struct Case {
    std::string_view from, target, fault;
  };
  const Case cases[] = {
      {"domain/day/day.cpp", "domain/foods/food.h", ""},
      {"domain/calc/requirements.cpp", "domain/day/day.h", ""},
      {"domain/analysis/analysis_state.cpp", "domain/calc/requirements.h",
       "domain/analysis includes upward into domain/calc"},
      {"domain/foods/food.cpp", "domain/day/day.h", "domain/foods includes upward into domain/day"},
      {"domain/menus/menu_generator.cpp", "domain/printing/print_page.h",
       "domain/menus includes its sibling domain/printing"},
      {"domain/printing/report_layout.cpp", "domain/analysis/day_analysis.h", ""},
      {"domain/calc/bmi.cpp", "domain/trackers/tracker_csv.h", "domain/calc includes its sibling domain/trackers"},
      {"domain/trackers/tracker_model.h", "models/chart_state.h", "domain/trackers includes upward into models"},
      {"models/calc/bmi_model.h", "models/chart_state.h", ""},
      {"models/chart_state.h", "resources/string_table.h", ""},
      {"widgets/view/view_dialogs.cpp", "widgets/dialogs/weight_plan_dialog.h",
       "widgets/view includes its sibling widgets/dialogs"},
      {"widgets/dialogs/calc_dialogs.cpp", "widgets/view/view_dialogs.h",
       "widgets/dialogs includes its sibling widgets/view"},
      {"widgets/dialogs/bmi_dialog.h", "widgets/shell/qt_strings.h",
       "widgets/dialogs includes upward into widgets/shell"},
      {"widgets/shell/program.cpp", "widgets/view/zan_view.h", ""},
      {"programs/cli/cmd_calc.cpp", "widgets/controls/qt_strings.h", "programs/cli may not include widgets/controls"},
      {"programs/cli/main.cpp", "programs/app/main.h", "programs/cli includes its sibling programs/app"},
      {"programs/app/main.cpp", "widgets/shell/program.h", ""},
      {"widgets/shell/program.cpp", "programs/app/main.h", "widgets/shell includes upward into programs/app"},
      {"stray/file.cpp", "domain/day/day.h", "the file lies in no layer's folder"},
      {"domain/day/day.cpp", "stray/file.h", "\"stray/file.h\" lies in no layer's folder"},
  };
  for (const Case& c : cases) EXPECT_EQ(includeFault(c.from, c.target), c.fault) << c.from << " -> " << c.target;
}

// An upward include is found in either spelling; the system's and the libraries'
// headers in angle brackets are not the tree's.
TEST(IncludeLayers, UpwardIncludesAreFoundInQuotesAndInAngleBrackets) {
  // A folder of this run's own (another build's tests may run at the same time),
  // removed however the test ends.
  std::string folder = (fs::path(testing::TempDir()) / "include_layers_src-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const fs::path src = folder;
  struct RemovedAfter {
    fs::path path;
    ~RemovedAfter() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } removedAfter{src};
  fs::create_directories(src / "resources");
  fs::create_directories(src / "models");
  std::ofstream(src / "models/chart_state.h") << "#pragma once\n";
  std::ofstream(src / "resources/table.cpp") << "#include <string>\n"
                                                "#include <QString>\n"
                                                "#include <gtest/gtest.h>\n"
                                                "#include \"models/chart_state.h\"\n"
                                                "  #  include <models/chart_state.h>\n"
                                                "#include <models/gone.h>\n";
  const std::vector<std::string> expected = {
      "resources/table.cpp:4: #include \"models/chart_state.h\": resources includes upward into models",
      "resources/table.cpp:5: #include <models/chart_state.h>: resources includes upward into models",
      "resources/table.cpp:6: #include <models/gone.h>: names no file of src/",
  };
  EXPECT_EQ(treeFaults(src), expected);
}

TEST(IncludeLayers, NoIncludeOfTheTreeRunsUpwardOrAcrossSiblings) {
  const fs::path src = fs::path(PALATIX_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  const std::vector<std::string> faults = treeFaults(src);
  std::string listed;
  for (const std::string& fault : faults) listed += fault + "\n";
  EXPECT_TRUE(faults.empty()) << listed;
}

}  // namespace
