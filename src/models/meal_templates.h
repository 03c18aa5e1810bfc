#pragma once
// Saved meals: a meal kept as a template, its entries (foods and grams) as they
// are, to be inserted into a meal of any day later. Unlike a recipe, which becomes
// one food, a template puts its entries back one by one.
//
// Templates are day files (".vx4") in the folder "Templates" of the working
// folder, named after the template ("Work lunch.vx4"); the saved meal stands in
// the meal it was saved from.

#include <string>
#include <string_view>
#include <vector>

#include "domain/day/day.h"
#include "domain/files/file_status.h"
#include "models/day_repeat.h"

namespace px {

inline constexpr const char* kTemplatesFolderName = "Templates";

std::string templatesFolder(const std::string& workingFolder);
// The names of the templates of the folder (the regular files ending in ".vx4"),
// sorted without regard to case.
std::vector<std::string> templateNames(const std::string& workingFolder);
// Why `name` cannot name a template (empty, a path, a name the system keeps for
// itself, too long); empty when it can.
std::string templateNameRefusal(std::string_view name);
std::string templatePath(const std::string& workingFolder, std::string_view name);
bool templateExists(const std::string& workingFolder, std::string_view name);
// Saves meal `meal` of `day` as the template `name`, making the folder when it is
// not there yet; under the file's lock and crash-safely. The message when it fails.
std::string saveTemplate(const std::string& workingFolder, std::string_view name, const CDay& day, int meal);
// The template as a day (its entries in their meals), or why it cannot be read.
SourceDay readTemplate(const std::string& workingFolder, std::string_view name);

}  // namespace px
