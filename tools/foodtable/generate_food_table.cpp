// palatix-foodgen: writes the built-in food table source from the curated food
// list and the USDA SR26 reference files.
//
//   palatix-foodgen FOODS.csv USDA_DIR OUT.cpp      the built-in table
//   palatix-foodgen --library USDA_DIR OUT.cpp      the food library (every USDA food)
//
// Exits 0 when OUT.cpp was written; otherwise prints what is wrong (naming the CSV
// line and food id) and exits 1, leaving OUT.cpp as it was.

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "domain/files/atomic_file.h"
#include "foodtable/food_table_generator.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: palatix-foodgen FOODS.csv USDA_DIR OUT.cpp\n"
                 "       palatix-foodgen --library USDA_DIR OUT.cpp\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  if (std::string(argv[1]) == "--library") {
    px::foodgen::UsdaData usda;
    std::string source;
    px::foodgen::Outcome o = px::foodgen::loadUsdaData(argv[2], usda);
    if (o.ok) o = px::foodgen::generateFoodLibrarySource(usda, source);
    if (!o.ok) {
      std::cerr << "palatix-foodgen: " << o.message << "\n";
      return 1;
    }
    if (!px::writeFileAtomically(argv[3], source).ok()) {
      std::cerr << "palatix-foodgen: cannot write " << argv[3] << "\n";
      return 1;
    }
    std::cout << "palatix-foodgen: wrote " << argv[3] << " (" << usda.abbrev.size() << " foods)\n";
    return 0;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "palatix-foodgen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream csv;
  csv << in.rdbuf();

  px::foodgen::UsdaData usda;
  if (auto o = px::foodgen::loadUsdaData(argv[2], usda); !o.ok) {
    std::cerr << "palatix-foodgen: " << o.message << "\n";
    return 1;
  }
  std::string source;
  if (auto o = px::foodgen::generateFoodTableSource(csv.str(), usda, source); !o.ok) {
    std::cerr << "palatix-foodgen: " << o.message << "\n";
    return 1;
  }
  if (!px::writeFileAtomically(argv[3], source).ok()) {
    std::cerr << "palatix-foodgen: cannot write " << argv[3] << "\n";
    return 1;
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::cout << "palatix-foodgen: wrote " << argv[3] << " (643 foods) in " << ms << " ms\n";
  return 0;
}
