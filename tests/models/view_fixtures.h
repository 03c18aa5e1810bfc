#pragma once
// Test helpers for the main view's models: a messenger that records what it was
// asked to show, and a personal food file installed for the length of a test.

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"
#include "domain/base/messenger.h"
#include "domain/foods/personal_food_db.h"
#include "domain/core/scratch_folder.h"

namespace px::testing {

class MessageRecorder : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon, AnswerSet) override {
    texts.emplace_back(text);
    return Answer::kOk;
  }
  std::vector<std::string> texts;
};

// Writes `content` as the personal food file and makes it the database in use;
// the previous database is put back afterwards.
class PersonalFoods {
 public:
  explicit PersonalFoods(std::string_view content) : previous_(personalFoodDatabase()) {
    const std::string path = folder_.file("userfood.txt");
    std::ofstream(path, std::ios::binary) << content;
    db_ = PersonalFoodDatabase::open(path);
    setPersonalFoodDatabase(db_.get());
  }
  ~PersonalFoods() { setPersonalFoodDatabase(previous_); }
  PersonalFoods(const PersonalFoods&) = delete;
  PersonalFoods& operator=(const PersonalFoods&) = delete;

 private:
  ScratchFolder folder_;
  std::unique_ptr<PersonalFoodDatabase> db_;
  const PersonalFoodDatabase* previous_;
};

// No personal database for the length of a test.
class NoPersonalFoods {
 public:
  NoPersonalFoods() : previous_(personalFoodDatabase()) { setPersonalFoodDatabase(nullptr); }
  ~NoPersonalFoods() { setPersonalFoodDatabase(previous_); }

 private:
  const PersonalFoodDatabase* previous_;
};

}  // namespace px::testing
