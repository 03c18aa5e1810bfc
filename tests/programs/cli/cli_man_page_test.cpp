// The manual page of palatix-cli (docs/man/palatix-cli.1) describes every command
// that palatix-cli --help lists, and every calculator that calc --help names.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

std::string manPage() {
  const std::filesystem::path page = std::filesystem::path(__FILE__).parent_path() / "../../../docs/man/palatix-cli.1";
  return testing::readText(page.lexically_normal().string());
}

// The names of the "commands:" part of palatix-cli --help.
std::vector<std::string> listedCommands(const std::string& help) {
  std::vector<std::string> names;
  std::istringstream in(help);
  bool inCommands = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "commands:") {
      inCommands = true;
    } else if (inCommands && line.empty()) {
      break;
    } else if (inCommands) {
      std::istringstream words(line);
      std::string name;
      words >> name;
      names.push_back(name);
    }
  }
  return names;
}

TEST(CliManPage, DescribesEveryCommand) {
  testing::ScratchFolder folder;
  const testing::ProgramRun help =
      testing::runCommand("'" PALATIX_CLI "' --help", folder.file("out"), folder.file("err"));
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> commands = listedCommands(help.out);
  ASSERT_GE(commands.size(), 10u) << help.out;
  const std::string page = manPage();
  ASSERT_FALSE(page.empty());
  for (const std::string& name : commands) {
    // A command's entry opens a tagged paragraph: ".TP", then ".B NAME" or ".BI NAME"
    // (possibly quoted with its first word of arguments).
    const std::regex entry("\\n\\.TP\\n\\.BI? \"?" + name + "[ \"\\n]");
    EXPECT_TRUE(std::regex_search(page, entry)) << "no entry for " << name;
  }

  const testing::ProgramRun calc =
      testing::runCommand("'" PALATIX_CLI "' calc --help", folder.file("out"), folder.file("err"));
  ASSERT_EQ(calc.status, 0);
  std::smatch names;
  ASSERT_TRUE(std::regex_search(calc.out, names, std::regex("NAME is one of ([^.]*)\\.")));
  std::string list = names[1];
  for (char& c : list)
    if (c == '\n' || c == ',') c = ' ';
  std::istringstream in(list);
  for (std::string calculator; in >> calculator;) {
    std::string inPage;  // the man page writes a hyphen as "\-"
    for (char c : calculator) inPage += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(page.find(inPage), std::string::npos) << "calc " << calculator << " is not in the manual page";
  }
}

}  // namespace
}  // namespace px
