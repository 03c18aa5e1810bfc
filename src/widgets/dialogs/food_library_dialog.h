#pragma once
// FoodLibraryDialog: the Food Library window (FoodLibraryModel) with its search
// field, group filter, list of foods, nutrient table and "Add to My Foods".

#include <QDialog>

#include "models/food_library_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace px {

class Messenger;
class PersonalFoodStore;
class Workbench;

class FoodLibraryDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialog = 150;

  // Adds to the personal food file of `foods`.
  FoodLibraryDialog(PersonalFoodStore& foods, Messenger& messenger, QWidget* parent = nullptr);
  // The same with "I Eat", which puts the food into the current meal of the
  // active day of `workbench` (greyed while no day is open).
  FoodLibraryDialog(Workbench& workbench, Messenger& messenger, QWidget* parent = nullptr);

  FoodLibraryModel& model() { return model_; }
  QLineEdit* searchField() const { return search_; }

 private:
  void refillList();
  void showSelected();
  void add();
  void eat();

  Messenger& messenger_;
  FoodLibraryModel model_;
  QLineEdit* search_ = nullptr;
  QComboBox* group_ = nullptr;
  QLabel* count_ = nullptr;
  QListWidget* list_ = nullptr;
  QTableWidget* table_ = nullptr;
  QComboBox* portion_ = nullptr;
  QLineEdit* grams_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* eat_ = nullptr;
  Workbench* workbench_ = nullptr;
};

}  // namespace px
