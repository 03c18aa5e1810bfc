// No mutable program state below the shell: the Qt-free layers (resources, domain,
// models) define nothing writable at namespace scope or as a function-local static,
// apart from the caches of constant data named here. The program's state is the
// Workbench's, handed down; a global that appears in one of these libraries fails
// this test with its name.
//
// The libraries' symbols are read with objdump: every object in a writable section
// (.bss, .data, .tbss, .tdata; not .data.rel.ro, which is read-only once the
// program is loaded) is program state, unless it is listed below.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Constant data made once on first use, and a scratch buffer that holds nothing
// from one call to the next.
const std::set<std::string> kAllowed = {
    // The string table sorted by identifier, from the constant table.
    "px::(anonymous namespace)::sortedEntries()::sorted",
    // The Food Library's search words, from the constant library.
    "px::(anonymous namespace)::libraryWords()::words",
    // The built-in foods' search words, from the constant food table.
    "px::(anonymous namespace)::builtInSearchIndex()::index",
    // The empty panel of the pyramid dialog's model, a constant.
    "px::(anonymous namespace)::kNoPanel",
};

struct Symbol {
  std::string library, section, name;
};

// The objects of writable sections in the static library at `path`.
std::vector<Symbol> writableObjects(const std::string& path) {
  std::vector<Symbol> found;
  const std::string command = "objdump -t -C '" + path + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return found;
  // value, seven flag characters, section, size, name
  static const std::regex line(R"(^[0-9a-f]+ (.{7}) (\S+)\s+[0-9a-f]+ (.*)$)");
  static const std::regex writable(R"(^\.(bss|data|tbss|tdata)(\..*)?$)");
  std::array<char, 4096> buffer{};
  std::string text;
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) {
    text = buffer.data();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    const std::string flags = m[1], section = m[2];
    std::string name = m[3];
    if (flags.find_first_of("Fdf") != std::string::npos) continue;  // functions, sections, files
    if (!std::regex_match(section, writable) || section.rfind(".data.rel.ro", 0) == 0) continue;
    if (name.rfind(".hidden ", 0) == 0) name.erase(0, 8);
    // The compiler's own: exception-handling references, local labels, the guards
    // of function-local statics (their statics are checked), sanitizer data.
    if (name.rfind("DW.ref.", 0) == 0 || name.rfind(".L", 0) == 0 || name.rfind("guard variable for ", 0) == 0 ||
        name.rfind("__", 0) == 0)
      continue;
    found.push_back({path, section, name});
  }
  return found;
}

TEST(ProgramState, NoLayerBelowTheShellHoldsMutableState) {
  const std::vector<std::string> libraries = {PALATIX_RESOURCES_LIB, PALATIX_DOMAIN_LIB, PALATIX_MODELS_LIB};
  std::string faults;
  std::size_t objects = 0;
  for (const std::string& library : libraries) {
    const std::vector<Symbol> symbols = writableObjects(library);
    objects += symbols.size();
    for (const Symbol& s : symbols)
      if (!kAllowed.count(s.name)) faults += s.library + ": " + s.section + ": " + s.name + "\n";
  }
  // The allowed caches are there, so the symbols were read at all.
  EXPECT_GE(objects, 2u) << "objdump read no symbols";
  EXPECT_TRUE(faults.empty()) << "program state defined below the shell:\n" << faults;
}

// The strong (not inline, not template) symbols `path` defines, by their mangled
// names; `nm` reads a static library or a shared one alike.
std::set<std::string> strongDefinitions(const std::string& path, bool dynamic) {
  std::set<std::string> names;
  const std::string command = std::string("nm --defined-only ") + (dynamic ? "-D " : "") + "'" + path + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return names;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) {
    std::string text = buffer.data();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::size_t type = text.find(' ');
    if (type == std::string::npos || type + 3 > text.size()) continue;
    const char kind = text[type + 1];
    if (kind == 'T' || kind == 'D' || kind == 'B' || kind == 'R') names.insert(text.substr(type + 3));
  }
  return names;
}

#ifdef PALATIX_OUTPUT_PLUGIN
// The charts and printing library takes the chart state from the program that
// loads it: it defines nothing the program's layers define.
TEST(ProgramState, TheOutputLibraryHoldsNoSecondCopyOfALayer) {
  const std::set<std::string> plugin = strongDefinitions(PALATIX_OUTPUT_PLUGIN, true);
  ASSERT_FALSE(plugin.empty()) << "nm read no symbols of " << PALATIX_OUTPUT_PLUGIN;
  std::string copies;
  for (const char* library : {PALATIX_RESOURCES_LIB, PALATIX_DOMAIN_LIB, PALATIX_MODELS_LIB})
    for (const std::string& name : strongDefinitions(library, false))
      if (plugin.count(name)) copies += std::string(library) + ": " + name + "\n";
  EXPECT_TRUE(copies.empty()) << "defined again in the output library:\n" << copies;
}
#endif

}  // namespace
