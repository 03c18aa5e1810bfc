#pragma once
// CZanView: the main view, the content of one document window: the meal editor
// on the left, the food browser on the right and the analysis tables across the
// bottom. The widgets are thin: FoodBrowser and MealEditor decide, the layout and
// the colours come from analysis_layout, and this class forwards the user's
// actions to the models and redraws what they report.
//
// The contract between the main frame and a view:
// - The frame creates one CZanView per document window and owns the document
//   (CZanDoc) through the window; the view only points to it and never deletes it.
//   The view marks the document modified whenever it edits the day.
// - Commands: the view is a CommandTarget. The frame offers every menu, toolbar
//   and accelerator command to the view of the active window first: a command
//   for which handles() is true is the view's alone (isEnabled() greys it out,
//   run() carries it out); all others go to the frame. The view claims the
//   commands of the food browser, the meal editor, the analysis graphs, the
//   screen colour, the menu generator, the pyramid analysis, and the caloric need
//   and intake preference dialogs (after which it redraws the requirement bars).
//   setCommandDelegate() hands its commands to another target (a controller).
// - Through ViewContext::frame (a FrameLink) the view tells the frame the day's
//   Calories whenever they change (reportDayCalories), announces a menu about to
//   be generated (menuGenerationStarts) and asks it to re-read the enabled state
//   of its commands (commandStatesChanged).
// - The frame calls documentTitleChanged() after the document got a new path
//   and title (Save As, a first Save).
// - Settings, messages and dialogs (the DialogLauncher, which opens any dialog
//   registered by number) come from the ViewContext; they outlive every view.
//
// Child controls carry their numbers as objectName ("2", "3", "4", "5", "56",
// "57", "58", "59", "60", "110", "112", "113", "114".."119"). When the window is
// resized the controls and tables are laid out again in the same proportions.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "domain/analysis/requirements.h"
#include "models/analysis_labels.h"
#include "models/analysis_layout.h"
#include "models/food_browser.h"
#include "models/meal_editor.h"
#include "models/popup_menu.h"
#include "widgets/controls/command_target.h"
#include "widgets/view/copy_meal_dialog.h"
#include "widgets/view/day_export.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace px {

class CZanDoc;
class DialogLauncher;

// The role of the food list's item data that holds the item's food identifier.
inline constexpr int kFoodIdRole = Qt::UserRole;
class FrameLink;
class Messenger;
class SettingsStore;
class Workbench;

// What a view works with; everything outlives the view. `settings` is the
// workbench's.
struct ViewContext {
  Workbench* workbench = nullptr;
  SettingsStore* settings = nullptr;
  Messenger* messenger = nullptr;
  DialogLauncher* dialogs = nullptr;
  FrameLink* frame = nullptr;
};

class CZanView : public QWidget, public CommandTarget, private FoodBrowserObserver, private MealEditorObserver {
  Q_OBJECT

 public:
  CZanView(CZanDoc& document, const ViewContext& context, QWidget* parent = nullptr);
  ~CZanView() override;

  CZanDoc& document() const { return document_; }
  const ViewContext& context() const { return context_; }

  void documentTitleChanged();
  // The shared requirements or preferred ranges may have changed (a dialog was
  // confirmed, perhaps from another window): recomputes and redraws the analysis.
  void followAnalysisChange();
  // The day's Calories, for the status bar.
  std::int32_t dayCalories() const;
  // Commands are the delegate's from now on (not owned; null: the view's own).
  void setCommandDelegate(CommandTarget* delegate) { delegate_ = delegate; }

  bool handles(int id) const override;
  bool isEnabled(int id) const override;
  void run(int id) override;

  // ---- For tests and tools
  FoodBrowser& browser() { return *browser_; }
  MealEditor& editor() { return *editor_; }
  // True once the first showing's start-up, forced dialogs included, is done.
  bool isStarted() const { return started_; }
  // What the analysis tables show now.
  AnalysisContent analysisContent() const;
  // What the analysis tables are drawn from, now.
  AnalysisInputs analysisInputs() const;
  // The tooltip of the analysis area at `pos` (a title, a nutrient row, a bar); empty
  // elsewhere.
  QString analysisTipAt(const QPoint& pos) const;
  const ViewLayout& layoutNow() const { return layout_; }
  // Where the analysis tables are drawn now; null before the first layout.
  const AnalysisGeometry* analysisGeometry() const { return geometry_.get(); }
  // Pop-up menus: by default a QMenu at the position; the runner returns the
  // chosen command, 0 for none. Tests put their own runner in place.
  using MenuRunner = std::function<int(const PopupMenu& menu, const QPoint& globalPos)>;
  void setMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }
  // The colour chooser of command 32793; nothing when cancelled.
  using ColorChooser = std::function<std::optional<QColor>(QWidget* owner)>;
  void setColorChooser(ColorChooser chooser) { colorChooser_ = std::move(chooser); }
  // Where command 33140 (Export Day as CSV) writes; by default a Save dialog.
  void setCsvPathChooser(CsvPathChooser chooser) { csvPathChooser_ = std::move(chooser); }
  // What "Save Meal as Template" asks (the name) and "Insert Template" (one of
  // the names); by default input dialogs. Nothing when cancelled.
  using TemplateNameAsker = std::function<std::optional<std::string>(QWidget* owner)>;
  using TemplateChooser =
      std::function<std::optional<std::string>(QWidget* owner, const std::vector<std::string>& names)>;
  void setTemplateAskers(TemplateNameAsker name, TemplateChooser choose) {
    templateNameAsker_ = std::move(name);
    templateChooser_ = std::move(choose);
  }
  // What "Copy Meal From..." asks; by default its dialog.
  void setMealSourceChooser(MealSourceChooser chooser) { mealSourceChooser_ = std::move(chooser); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  // On a nutrient of the analysis: its top sources, and the further nutrients.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Alt + the underlined letter of a visible button of the view presses that
  // button from whichever control of the view has the focus, before the menu bar
  // sees the key ("I &Eat" and the "&Edit" menu share Alt+E).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FoodBrowserObserver
  void foodListChanged() override;
  void browserControlsChanged() override;
  void setSearchText(std::string_view text) override;
  void focusSearchField() override;
  // MealEditorObserver
  void mealListChanged() override;
  // The amount beside each entry of the meal list.
  void showEntryAmounts();
  void entryChanged() override;
  void columnChanged(int column) override;
  void requirementBarsChanged() override;
  void caloricEquivalence(std::int32_t calories) override;
  void focusRequested(EditorFocus focus) override;
  void commandStatesChanged() override;

  void createControls();
  void layoutControls();
  ViewMetrics metrics() const;
  // A text's width in the view's font. The layout and every painting of the analysis
  // measure the same labels: each is measured once, and again after the font changes.
  TextMeasure textMeasure() const;
  void startUp();
  void finishStartUp();
  bool canForce(int dialog) const;
  QPushButton* mnemonicButton(const QKeyEvent& key) const;

  // Actions of the controls.
  void addSelectedFood();
  void runSortMenu(SortDirection direction);
  void runFindMenu(FindMode mode);
  void foodSelectionChanged(int row);
  void openCaloricAnalysis(const ExactNutrients& v, int labelId);
  void openNutrientGraph();
  void chooseScreenColor();
  void generateMenu();
  void suggestFoods();
  void openPyramidAnalysis();
  // The further nutrients of the food, meal and day (View > More Nutrients).
  void openMoreNutrients();
  // The profile whose reference intakes the further nutrients are measured against.
  PersonProfile requirementProfile() const;
  // Whether the food pyramid analysis (138) is registered to open over the day.
  bool pyramidDialogRegistered() const;
  bool mealDialogRegistered() const;
  void runRequirementDialog(int dialog);
  // "Save Meal as Template" and "Insert Template".
  void saveMealTemplate();
  void insertTemplate();
  // F6 and Shift+F6: the focus to the next (previous) pane of the view.
  void movePane(int step);
  // "Copy Meal From..." and "Repeat Yesterday": entries of another saved day.
  void copyMealFrom();
  void repeatYesterday();
  // The folder of the day's own file, or the working folder.
  std::string daysFolder() const;
  // Opens a pop-up menu vertically centred on `globalPos`, its left (or right)
  // edge there; returns the chosen command, 0 for none.
  enum class MenuSide { kLeftEdgeAt, kRightEdgeAt };
  int popup(const PopupMenu& menu, const QPoint& globalPos, MenuSide side = MenuSide::kLeftEdgeAt);
  // Marks an area to be drawn again; flush() draws what is marked, at once.
  void redraw(const QRect& area);
  void flush();
  void refreshRequirements();

  CZanDoc& document_;
  ViewContext context_;
  std::unique_ptr<FoodBrowser> browser_;
  std::unique_ptr<MealEditor> editor_;
  MenuRunner menuRunner_;
  ColorChooser colorChooser_;
  CsvPathChooser csvPathChooser_;
  MealSourceChooser mealSourceChooser_ = chooseMealSource;
  TemplateNameAsker templateNameAsker_;
  TemplateChooser templateChooser_;
  ViewLayout layout_;
  std::unique_ptr<AnalysisGeometry> geometry_;
  // What the browser's picture buttons show: their side, solid or not, and the sort
  // and group order states.
  struct PictureState {
    int side = 0;
    bool solid = false;
    bool sorted = false;
    bool ascending = false;
    bool normal = false;
    bool operator==(const PictureState&) const = default;
  };
  std::optional<PictureState> pictures_;
  mutable std::map<std::string, int, std::less<>> textWidths_;
  mutable std::optional<QFont> measuredFont_;
  bool shownOnce_ = false;
  bool started_ = false;
  bool menuRunning_ = false;
  CommandTarget* delegate_ = nullptr;
  QRegion dirty_;

  QComboBox* mealSelector_ = nullptr;      // 2
  QComboBox* groupSelector_ = nullptr;     // 3
  QListWidget* mealList_ = nullptr;        // 4
  QListWidget* foodList_ = nullptr;        // 5
  QLineEdit* searchField_ = nullptr;       // 60
  QPushButton* searchButton_ = nullptr;    // 59
  QPushButton* eatButton_ = nullptr;       // 56
  QPushButton* deleteButton_ = nullptr;    // 57
  QLineEdit* amountField_ = nullptr;       // 110
  QPushButton* amountOkButton_ = nullptr;  // 58
  QToolButton* fatButton_ = nullptr;       // 112
  QToolButton* chartButton_ = nullptr;     // 113
  QToolButton* sortAscending_ = nullptr;   // 114
  QToolButton* sortDescending_ = nullptr;  // 115
  QToolButton* normalOrder_ = nullptr;     // 116
  QToolButton* reverseOrder_ = nullptr;    // 117
  QToolButton* globalSearch_ = nullptr;    // 118
  QToolButton* localSearch_ = nullptr;     // 119
};

}  // namespace px
