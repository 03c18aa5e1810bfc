#pragma once
// DialogRegistry: the program's modal dialogs by number.
//
// Code that brings a dialog registers how to run it under its number; the main
// frame's commands, the views and the models (through the DialogLauncher
// interface) then open it by that number. A command whose dialog is not
// registered is greyed out. A dialog that shows a document's day (the food pyramid
// analysis) is registered as a day dialog, which a view opens over its day.
//
// A number names one dialog: registering a number that is taken (as a dialog, a day
// dialog or a meal dialog) throws std::logic_error, so that two dialogs given the
// same number stop the program's start instead of one silently replacing the other.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "domain/base/messenger.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class CDay;

class DialogRegistry : public DialogLauncher {
 public:
  // Runs a dialog modally over `parent`; returns true when the user confirmed it.
  using Runner = std::function<bool(QWidget* parent)>;
  // Makes a dialog over `parent`; it is run modally and destroyed afterwards.
  using Factory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
  // Runs a dialog modally over `parent` that shows `day` with its totals.
  using DayRunner = std::function<void(QWidget* parent, const CDay& day, const ExactNutrients& dayTotals)>;

  DialogRegistry();

  // Each throws std::logic_error when `dialogId` is registered already.
  void add(int dialogId, Runner runner);
  void addFactory(int dialogId, Factory factory);
  bool has(int dialogId) const;
  std::vector<int> ids() const;

  // Runs a dialog modally over `parent` that works on meal `meal` (0..5) of `day`.
  using MealRunner = std::function<void(QWidget* parent, const CDay& day, int meal)>;

  void addDayDialog(int dialogId, DayRunner runner);
  void addMealDialog(int dialogId, MealRunner runner);
  bool hasMealDialog(int dialogId) const;
  void runMealDialog(int dialogId, QWidget* parent, const CDay& day, int meal) const;
  bool hasDayDialog(int dialogId) const;
  // Runs day dialog `dialogId` over `parent`; nothing when it is not registered.
  void runDayDialog(int dialogId, QWidget* parent, const CDay& day, const ExactNutrients& dayTotals) const;

  // The window dialogs open over (the main window); none gives the active window.
  void setParent(QWidget* parent) { parent_ = parent; }

  // Runs dialog `dialogId`; false when it was not confirmed or is not registered.
  bool runDialog(int dialogId) override;
  // True once the application was asked to quit while a dialog ran or after, and
  // always when unattended.
  bool programEnding() const override;
  // Nobody is there to answer (the picture mode): the dialogs that are opened again
  // until confirmed are not asked for, as when the program is ending, and their
  // defaults stand in. Dialogs opened by number still open.
  void setUnattended(bool unattended) { unattended_ = unattended; }
  // The user chose to quit while a dialog was forced open: the program is ending
  // from now on, and the application is asked to quit.
  void requestQuit();

  // A text put before the caption of dialog `dialogId` (made by a factory) while it is
  // set; empty removes it. The first start numbers the dialogs it forces with it.
  void setCaptionLead(int dialogId, const QString& lead);

 private:
  void claim(int dialogId) const;

  std::map<int, Runner> runners_;
  std::map<int, DayRunner> dayRunners_;
  std::map<int, MealRunner> mealRunners_;
  std::map<int, QString> captionLeads_;
  QPointer<QWidget> parent_;
  bool unattended_ = false;
  bool quitRequested_ = false;
};

}  // namespace px
