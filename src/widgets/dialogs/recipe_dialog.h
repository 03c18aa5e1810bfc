#pragma once
// RecipeDialog (152): "Save Meal as My Food": a meal of the day saved as one
// personal food (recipeFood), with a name, the portion, the servings the meal
// makes, the cooked weight when it differs from the meal's, and a pyramid group.

#include <QDialog>

#include "domain/day/day.h"
#include "domain/foods/food.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace px {

class Messenger;
class PersonalFoodStore;

class RecipeDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialog = 152;

  // Saves into the personal food file of `foods`.
  RecipeDialog(const CMeal& meal, int mealIndex, PersonalFoodStore& foods, Messenger& messenger,
               QWidget* parent = nullptr);

  QLineEdit* nameField() const { return name_; }
  QLineEdit* servingsField() const { return servings_; }
  QLineEdit* cookedField() const { return cooked_; }
  FoodId savedId() const { return savedId_; }

  void accept() override;

 private:
  void showServing();

  CMeal meal_;
  PersonalFoodStore& foods_;
  Messenger& messenger_;
  FoodId savedId_ = 0;
  QLabel* summary_ = nullptr;
  QLabel* serving_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* portion_ = nullptr;
  QLineEdit* servings_ = nullptr;
  QLineEdit* cooked_ = nullptr;
  QComboBox* pyramid_ = nullptr;
};

}  // namespace px
