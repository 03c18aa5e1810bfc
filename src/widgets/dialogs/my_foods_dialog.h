#pragma once
// MyFoodsDialog: the personal foods listed, with New, Edit and Delete (which
// explains why a food stays and offers renaming); FoodFormDialog: the form of one
// food (MyFoodsModel).

#include <array>
#include <functional>

#include <QDialog>

#include "models/my_foods_model.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace px {

class Messenger;
class PersonalFoodStore;

class FoodFormDialog : public QDialog {
  Q_OBJECT

 public:
  // `id` 0 for a new food.
  FoodFormDialog(MyFoodsModel& model, Messenger& messenger, FoodId id, QWidget* parent = nullptr);

  void setForm(const FoodForm& form);
  FoodForm form() const;
  QLineEdit* nameField() const { return name_; }
  QLineEdit* valueField(int nutrient) const { return values_[static_cast<std::size_t>(nutrient - 1)]; }
  FoodId savedId() const { return savedId_; }

  void accept() override;

 private:
  MyFoodsModel& model_;
  Messenger& messenger_;
  FoodId id_;
  FoodId savedId_ = 0;
  QLineEdit* name_ = nullptr;
  QLineEdit* portion_ = nullptr;
  QLineEdit* grams_ = nullptr;
  std::array<QLineEdit*, 27> values_{};
  QComboBox* pyramid_ = nullptr;
};

class MyFoodsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialog = 151;

  // The personal foods of `foods`; the list follows every change of them.
  MyFoodsDialog(PersonalFoodStore& foods, Messenger& messenger, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  MyFoodsModel& model() { return model_; }
  // The buttons' work, the form run modally (tests replace `runForm`).
  void newFood();
  void editFood(bool focusName = false);
  void deleteFood();
  std::function<int(FoodFormDialog&)> runForm = [](FoodFormDialog& d) { return d.exec(); };

 private:
  void refill(int select);
  void showItems(int select);  // the model's items as they are

  Messenger& messenger_;
  MyFoodsModel model_;
  QListWidget* list_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace px
