#pragma once
// Test helpers for the main view's models: a messenger that records what it was
// asked to show, and a personal food file (or none) with its store for the length
// of a test.

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"
#include "domain/base/messenger.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_store.h"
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

// Writes `content` as the personal food file, with a store over it.
class PersonalFoods {
 public:
  explicit PersonalFoods(std::string_view content) {
    path_ = folder_.file("userfood.txt");
    std::ofstream(path_, std::ios::binary) << content;
    store_ = std::make_unique<PersonalFoodStore>(path_);
  }
  PersonalFoods(const PersonalFoods&) = delete;
  PersonalFoods& operator=(const PersonalFoods&) = delete;

  PersonalFoodStore& store() { return *store_; }
  const std::string& path() const { return path_; }

 private:
  ScratchFolder folder_;
  std::string path_;
  std::unique_ptr<PersonalFoodStore> store_;
};

// No personal food file: a store without one.
class NoPersonalFoods {
 public:
  PersonalFoodStore& store() { return store_; }

 private:
  PersonalFoodStore store_{""};
};

}  // namespace px::testing
