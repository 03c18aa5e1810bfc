/*
 * Shows the day being edited: it turns clicks, keys and commands into calls on a food browser and
 * a meal editor, and shows what these two report back through their observer interfaces. Reports
 * about the analysis add to a shared dirty region, which flush() paints at the end of a handler,
 * or at once while a menu run is in progress. The constructor builds the models before the
 * controls, the first show event lays out and fills them, and a posted call then runs the dialogs
 * a first start needs. Until that call has set started_, the requirements are not refreshed.
 */
#include "widgets/view/zan_view.h"

#include "models/workbench.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QToolButton>
#include <algorithm>
#include <iterator>

#include "domain/calc/caloric_expenditure.h"
#include "domain/analysis/requirements.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/intake_preference.h"
#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/menu_options.h"
#include "domain/files/settings_store.h"
#include "models/readable_strings.h"
#include "models/view_strings.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/controls/frame_link.h"
#include "widgets/controls/model_dialog.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/view/analysis_painter.h"
#include "models/analysis_labels.h"
#include "models/calc/food_pyramid_model.h"
#include "models/day_repeat.h"
#include "models/fat_warning_level.h"
#include "models/meal_templates.h"
#include "models/first_start.h"
#include "widgets/view/analysis_printing.h"
#include "widgets/controls/caloric_analysis_dialog.h"
#include "widgets/view/food_list_delegate.h"
#include "widgets/view/more_nutrients_dialog.h"
#include "widgets/view/nutrient_graph_dialog.h"
#include "widgets/view/view_pictures.h"

namespace px {

namespace {

// These three numbers come from the models that own the dialogs, so a dialog is run here under the
// same number as there.
constexpr int kFatWarningDialog = FatWarningLevelModel::kDialog;
constexpr int kCaloricNeedDialog = caloric_need::kDialog;
constexpr int kIntakePreferenceDialog = intake_preference::kDialog;
// The current meal saved as a personal food: a window of the dialogs, which the view
// knows only by its number (RecipeDialog::kDialog).
constexpr int kRecipeDialog = 152;
constexpr int kSaveMealAsFoodText = 99742;

// The commands the view carries out.
// "%1" is neither a date nor a saved day.
constexpr int kNoDayText = 97720;
constexpr int kSaveTemplateCaption = 97764;
constexpr int kTemplateNameLabel = 97765;
constexpr int kInsertTemplateCaption = 97766;
constexpr int kTemplateLabel = 97767;
constexpr int kNoTemplates = 97768;
constexpr int kReplaceTemplate = 97769;

// handles() looks a command up in this table, and isEnabled() falls back on it for commands
// without a condition of their own. A new command therefore needs an entry here as well as a case
// in run(); with the case alone, handles() would still answer no.
constexpr int kViewCommands[] = {
    cmd::kSearchFoodByName,  cmd::kShowFoodGroups,   cmd::kPersonalFoodDatabase,
    cmd::kReverseFoodGroups, cmd::kFindLowest,       cmd::kFindHighest,
    cmd::kPyramidAnalysis,   cmd::kEditClear,        cmd::kEditCopy,
    cmd::kEditCut,           cmd::kEditPaste,        cmd::kCaloricAnalysis,
    cmd::kNutrientAnalysis,  cmd::kScreenColor,      cmd::kSuggestMenu,
    cmd::kCaloricNeed,       cmd::kIntakePreference, cmd::kEditUndo,
    cmd::kEditRedo,          cmd::kExportDayCsv,     cmd::kFilePrint,
    cmd::kFilePrintPreview,  cmd::kFileExportPdf,    cmd::kPrinterFont,
    cmd::kSuggestFoods,      cmd::kSaveMealAsFood,   cmd::kMoreNutrients,
    cmd::kCopyMealFrom,      cmd::kRepeatYesterday,  cmd::kNextPane,
    cmd::kPreviousPane,      cmd::kSaveMealTemplate, cmd::kInsertTemplate,
};

// The launcher the start-up's forced dialogs go through: a dialog the program has
// not registered counts as confirmed at once, so loading falls back to the values
// the dialog would open with instead of asking for ever. A forced dialog closed
// without OK (its close box, Escape, Cancel) asks whether to quit Palatix; a yes
// ends the program without storing anything more, a no opens the dialog again.
class ForcingLauncher : public DialogLauncher {
 public:
  // `steps`: the dialogs of the first start, whose captions say their step.
  explicit ForcingLauncher(DialogLauncher& launcher, Messenger* messenger, std::vector<int> steps = {})
      : launcher_(launcher), messenger_(messenger), steps_(std::move(steps)) {}
  // Returns true for a dialog that was confirmed or is not registered, false otherwise. There is
  // no loop here, so opening a refused dialog again is up to the caller, which can ask
  // programEnding() first.
  bool runDialog(int dialogId) override {
    // A launcher of another kind gives null here; its dialogs are then run plainly, without the
    // step in the caption and without the question about quitting.
    auto* registry = dynamic_cast<DialogRegistry*>(&launcher_);
    if (registry && !registry->has(dialogId)) return true;
    if (registry) registry->setCaptionLead(dialogId, toQString(firstStartCaptionLead(steps_, dialogId)));
    const bool confirmed = launcher_.runDialog(dialogId);
    // The caption lead lives in the registry, not in this launcher. It is cleared after the run so
    // that the same dialog, opened later from a menu, does not still show a step of the first
    // start.
    if (registry) registry->setCaptionLead(dialogId, QString());
    // The tests stand before the call of show(), so the question appears only for an unconfirmed
    // dialog while the program is not already ending. Any answer but yes leaves the program
    // running and still returns false.
    if (!confirmed && registry && messenger_ && !launcher_.programEnding() &&
        messenger_->show(str(readable_sid::kQuitSetUp), MessageIcon::kQuestion, AnswerSet::kYesNo) == Answer::kYes)
      registry->requestQuit();
    return confirmed;
  }
  bool programEnding() const override { return launcher_.programEnding(); }

 private:
  // Only a reference is kept, so the launcher passed in must live longer than this object. The
  // view creates it on the stack for a single round of dialogs.
  DialogLauncher& launcher_;
  Messenger* messenger_;
  std::vector<int> steps_;
};

// The new button belongs to its parent, which deletes it. The object name is the control's number
// as text, by which the widget can be found.
QToolButton* pictureButton(QWidget* parent, const char* name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoRaise(false);
  // Tab can reach the button, but a mouse click leaves the keyboard focus in the control that had
  // it.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QPushButton* textButton(QWidget* parent, const char* name, int textId) {
  auto* b = new QPushButton(qstr(textId), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// Builds the form shared by the meal list and the food list: a delegate draws the rows, long texts
// wrap, and one row at most is selected. The delegate has the list as its parent and goes with it.
QListWidget* ownerDrawnList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setItemDelegate(new FoodListDelegate(list));
  list->setWordWrap(true);
  // Wrapped texts make rows of different heights, so the list must not take the first row's height
  // for all of them.
  list->setUniformItemSizes(false);
  // A new width changes where the texts wrap, so the rows have to be laid out again on each
  // resize.
  list->setResizeMode(QListView::Adjust);
  list->setLayoutMode(QListView::Batched);
  // A long list lays out 5,000 items a turn of the event loop: few turns for tens of
  // thousands of foods, each a few milliseconds, the first one painted at once.
  list->setBatchSize(5000);
  // With the bar always there, the width left for the text does not depend on how many rows the
  // list has, and texts do not wrap anew when it grows.
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// Fills `list` with `items`; with `foods`, each item carries its food's identifier
// as its data (kFoodIdRole) beside its text.
void fillList(QListWidget* list, const std::vector<std::string>& items, int selected,
              const std::vector<FoodId>* foods = nullptr) {
  // Clearing the list and choosing a row would send currentRowChanged, whose handlers in this view
  // call back into the model that is just reporting its change.
  const QSignalBlocker block(list);
  list->setUpdatesEnabled(false);
  list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts.push_back(toQString(item));
  list->addItems(texts);
  if (foods) {
    // The shorter of the two counts limits the loop, so a list of identifiers that does not match
    // the texts in length is never read past its end; rows beyond it carry no identifier.
    const int n = std::min(list->count(), static_cast<int>(foods->size()));
    for (int row = 0; row < n; ++row)
      list->item(row)->setData(kFoodIdRole, int{(*foods)[static_cast<std::size_t>(row)]});
  }
  // A selection outside the list clears the current row. With three items, 0 to 2 are accepted,
  // while 3 and -1 both leave no row current.
  if (selected >= 0 && selected < list->count())
    list->setCurrentRow(selected);
  else
    list->setCurrentRow(-1);
  list->setUpdatesEnabled(true);
}

// setGeometry() takes a width and a height, not a right and a bottom edge, hence the calls of
// width() and height().
void place(QWidget* w, const Rect& r) { w->setGeometry(r.left, r.top, r.width(), r.height()); }

}  // namespace

// The document is kept by reference and must outlive the view, and the context must bring a
// workbench, which is used here without a test. Both models exist before createControls() because
// that method already asks the browser for the selector's names.
CZanView::CZanView(CZanDoc& document, const ViewContext& context, QWidget* parent)
    : QWidget(parent), document_(document), context_(context) {
  setObjectName(QStringLiteral("CZanView"));
  setFocusPolicy(Qt::ClickFocus);
  // Qt then does not clear the background before painting, which obliges paintEvent() to fill
  // every pixel of the area it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  browser_ = std::make_unique<FoodBrowser>(context_.workbench->personalFoods(), context_.messenger,
                                           static_cast<FoodBrowserObserver*>(this));
  editor_ = std::make_unique<MealEditor>(document_, context_.workbench->personalFoods(), context_.workbench->analysis(),
                                         context_.workbench->mealClipboard(), context_.messenger,
                                         static_cast<MealEditorObserver*>(this));
  // Read each time a main view is created.
  if (context_.settings) {
    context_.workbench->analysis().loadFatWarningLevel(*context_.settings);
    context_.workbench->requestedMenuCalories() = storedRequestedMenuCalories(*context_.settings);
  }
  browser_->setDaysFolder([this] { return daysFolder(); });
  createControls();
  setMinimumSize(320, 240);
}

// The workbench may hold a plain pointer to this view's editor. It is reset only if it still
// points there, so that closing one view does not take the active place from another view's
// editor.
CZanView::~CZanView() {
  // The models report to this object; they go before it.
  if (context_.workbench->activeEditor() == editor_.get()) context_.workbench->setActiveEditor(nullptr);
  // The members are destroyed after this body has run. Without an observer the models can no
  // longer call into a view that is already partly gone.
  editor_->setObserver(nullptr);
  browser_->setObserver(nullptr);
}

void CZanView::documentTitleChanged() {}

// ---- Controls ---------------------------------------------------------------

void CZanView::createControls() {
  mealSelector_ = new QComboBox(this);
  mealSelector_->setObjectName(QStringLiteral("2"));
  // Entries are added in the order of the meal numbers, so an index of the selector is the meal
  // number itself and can go to showMeal() unchanged.
  for (int m = 0; m < kMealCount; ++m) mealSelector_->addItem(qstr(vsid::kMealNameBase + m));
  groupSelector_ = new QComboBox(this);
  groupSelector_->setObjectName(QStringLiteral("3"));
  // A combo box shows this text while its current index is -1, that is, while the browser's list
  // belongs to none of the entries.
  groupSelector_->setPlaceholderText(qstr(vsid::kSuggestionsShown));
  for (const std::string& name : browser_->selectorNames()) groupSelector_->addItem(toQString(name));
  mealList_ = ownerDrawnList(this, "4");
  // The meal list's context menu saves the meal as a recipe.
  mealList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mealList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu m(this);
    // Only the part before the first tab is used as the menu text: "A\tB" would give "A". A text
    // without a tab is used whole.
    QAction* save = m.addAction(qstr(kSaveMealAsFoodText).split(QLatin1Char('\t')).first());
    save->setEnabled(isEnabled(cmd::kSaveMealAsFood));
    // exec() returns null when the menu is dismissed, which never equals the action. The position
    // arrives in the coordinates of the list's viewport, so it is the viewport that maps it to the
    // screen.
    if (m.exec(mealList_->viewport()->mapToGlobal(at)) == save) run(cmd::kSaveMealAsFood);
  });
  foodList_ = ownerDrawnList(this, "5");
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QStringLiteral("60"));
  searchField_->hide();
  searchButton_ = textButton(this, "59", vsid::kSearchButton);
  searchButton_->hide();
  eatButton_ = textButton(this, "56", vsid::kEatButton);
  deleteButton_ = textButton(this, "57", vsid::kDeleteButton);
  amountField_ = new QLineEdit(this);
  amountField_->setObjectName(QStringLiteral("110"));
  amountOkButton_ = textButton(this, "58", vsid::kAmountOkButton);
  fatButton_ = pictureButton(this, "112");
  fatButton_->hide();
  chartButton_ = pictureButton(this, "113");
  chartButton_->hide();
  sortAscending_ = pictureButton(this, "114");
  sortDescending_ = pictureButton(this, "115");
  normalOrder_ = pictureButton(this, "116");
  reverseOrder_ = pictureButton(this, "117");
  globalSearch_ = pictureButton(this, "118");
  globalSearch_->hide();
  localSearch_ = pictureButton(this, "119");
  localSearch_->hide();
  {
    // The picture buttons say what they do.
    QToolButton* tipped[] = {sortAscending_, sortDescending_, normalOrder_, reverseOrder_, globalSearch_, localSearch_};
    // The tip texts are numbered in a row from kFirstBrowserButtonTip, so the order of the array
    // decides which button gets which text: the ascending sort button gets the first, the local
    // search button the one five further on.
    for (int k = 0; k < 6; ++k) tipped[k]->setToolTip(qstr(vsid::kFirstBrowserButtonTip + k));
  }

  // activated is sent only when the user chooses an entry, not when the code sets the index, so
  // showing the editor's meal in the selector does not come back here.
  connect(mealSelector_, &QComboBox::activated, this, [this](int m) {
    editor_->showMeal(m);
    flush();
  });
  connect(groupSelector_, &QComboBox::activated, this, [this](int s) {
    // Override cursors are stacked, so each one set must be matched by one restore, or the wait
    // cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    browser_->chooseSelectorEntry(s);
    QApplication::restoreOverrideCursor();
  });
  // The Delete key on the meal entries list deletes the selected entry, as "Delete" does.
  auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), mealList_, nullptr, nullptr, Qt::WidgetShortcut);
  // The shortcut was made with Qt::WidgetShortcut, so it works only while the meal list itself has
  // the focus. Delete pressed in the amount field still edits the text there.
  connect(deleteKey, &QShortcut::activated, this, [this] {
    editor_->deleteEntry();
    flush();
  });
  connect(mealList_, &QListWidget::currentRowChanged, this, [this](int row) {
    editor_->showEntry(row);
    flush();
  });
  // A click on the row that is already current sends no currentRowChanged, so it needs a handler
  // of its own to show that entry again. The test skips the call when the editor already has this
  // entry selected and shows a food.
  connect(mealList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = mealList_->row(item);
    if (row != editor_->selectedEntry() || !editor_->showsFood()) {
      editor_->showEntry(row);
      flush();
    }
  });
  connect(foodList_, &QListWidget::currentRowChanged, this, [this](int row) { foodSelectionChanged(row); });
  // Activating an item and pressing the eat button go through the same method, so both follow the
  // same checks on the selected row.
  connect(foodList_, &QListWidget::itemActivated, this, [this] { addSelectedFood(); });
  connect(eatButton_, &QPushButton::clicked, this, [this] { addSelectedFood(); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] {
    editor_->deleteEntry();
    flush();
  });
  // The OK button and the Return key in the field share this handler. The text is passed on as
  // typed; reading it and dealing with a bad amount is the editor's part.
  const auto applyAmount = [this] {
    editor_->applyAmount(amountField_->text().toStdString());
    flush();
  };
  connect(amountOkButton_, &QPushButton::clicked, this, applyAmount);
  connect(amountField_, &QLineEdit::returnPressed, this, applyAmount);
  connect(fatButton_, &QToolButton::clicked, this, [this] {
    if (context_.dialogs) context_.dialogs->runDialog(kFatWarningDialog);
  });
  connect(chartButton_, &QToolButton::clicked, this,
          [this] { openCaloricAnalysis(editor_->totals().food(), vsid::kFoodItem); });
  connect(sortAscending_, &QToolButton::clicked, this, [this] { runSortMenu(SortDirection::kAscending); });
  connect(sortDescending_, &QToolButton::clicked, this, [this] { runSortMenu(SortDirection::kDescending); });
  connect(normalOrder_, &QToolButton::clicked, this, [this] { browser_->setGroupOrder(GroupOrder::kNormal); });
  connect(reverseOrder_, &QToolButton::clicked, this, [this] { browser_->setGroupOrder(GroupOrder::kReverse); });
  // One handler serves the picture button, the text button and the Return key in the search field,
  // so the three ways of starting a global search cannot drift apart.
  const auto global = [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    browser_->globalSearch(searchField_->text().toStdString());
    QApplication::restoreOverrideCursor();
  };
  connect(globalSearch_, &QToolButton::clicked, this, global);
  connect(searchButton_, &QPushButton::clicked, this, global);
  connect(searchField_, &QLineEdit::returnPressed, this, global);
  connect(localSearch_, &QToolButton::clicked, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    browser_->localSearch(searchField_->text().toStdString());
    QApplication::restoreOverrideCursor();
  });

  // Tab moves through the controls as they stand, left to right.
  QWidget* order[] = {mealSelector_,   mealList_,      deleteButton_, fatButton_,     chartButton_,   amountField_,
                      amountOkButton_, groupSelector_, searchField_,  normalOrder_,   reverseOrder_,  globalSearch_,
                      localSearch_,    foodList_,      eatButton_,    sortAscending_, sortDescending_};
  // setTabOrder() joins only two widgets at a time, so the chain is built pair by pair: first with
  // second, second with third, and so on.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // Key events go to the control with the focus, not to the view. With the filter on each control
  // of the chain, eventFilter() sees the Alt keys wherever the focus is among them.
  for (QWidget* w : order) w->installEventFilter(this);
  // This comes last because it reads and sets nearly all the controls made above, which must exist
  // by then.
  browserControlsChanged();
}

// Collects the sizes that the layout and the pictures depend on. They are read afresh on each
// call, so a changed font, window or screen counts from the next layout on.
ViewMetrics CZanView::metrics() const {
  const QFontMetrics fm = fontMetrics();
  ViewMetrics m;
  m.width = width();
  m.height = height();
  m.lineHeight = fm.lineSpacing();
  m.averageCharWidth = fm.averageCharWidth();
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without any screen a height of 768 is assumed, which leads to the larger pictures and the
  // solid sort triangles.
  m.screenHeight = s ? s->geometry().height() : 768;
  // Screens lower than 480 pixels get pictures of 16 pixels, all others 24; a height of exactly
  // 480 already gets 24.
  m.picture = m.screenHeight < 480 ? 16 : 24;
  return m;
}

// Returns a function that measures a text in the view's font and remembers the result, since the
// same texts are measured again for each paint. The function keeps a pointer to the view, whose
// cache it fills, so it must not be kept longer than the view or across a change of font.
TextMeasure CZanView::textMeasure() const {
  // Remembered widths hold only for the font they were measured with, so a different font empties
  // the cache before it is used again.
  if (measuredFont_ != font()) {
    textWidths_.clear();
    measuredFont_ = font();
  }
  return [this, fm = fontMetrics()](std::string_view text) {
    // The lookup takes the view of the text as it is; a string of its own is made only when the
    // text is new and has to be stored.
    auto it = textWidths_.find(text);
    if (it == textWidths_.end())
      it = textWidths_.emplace(std::string(text), fm.horizontalAdvance(toQString(text))).first;
    return it->second;
  };
}

// Computes the places of all controls and the geometry of the analysis from one set of metrics,
// then puts the controls there. geometry_ is null until the first call, which is why painting,
// tips and redraws test it.
void CZanView::layoutControls() {
  const ViewMetrics m = metrics();
  layout_ = computeViewLayout(m);
  geometry_ = std::make_unique<AnalysisGeometry>(m, analysisColumnNeeds(textMeasure()));
  place(mealSelector_, layout_.mealSelector);
  // The drop height in pixels becomes a number of rows, less one. A height of 200 with lines of 20
  // gives 10 - 1 = 9 rows. The inner qMax() prevents a division by zero, the outer one keeps at
  // least one row visible.
  mealSelector_->setMaxVisibleItems(qMax(1, layout_.mealDropHeight / qMax(1, m.lineHeight) - 1));
  place(groupSelector_, layout_.groupSelector);
  groupSelector_->setMaxVisibleItems(qMax(1, layout_.groupDropHeight / qMax(1, m.lineHeight) - 1));
  place(searchField_, layout_.searchField);
  place(mealList_, layout_.mealList);
  place(foodList_, layout_.foodList);
  place(deleteButton_, layout_.deleteButton);
  place(fatButton_, layout_.fatIndicator);
  place(chartButton_, layout_.chartButton);
  place(amountField_, layout_.amountField);
  place(amountOkButton_, layout_.amountOkButton);
  place(normalOrder_, layout_.normalOrderButton);
  place(reverseOrder_, layout_.reverseOrderButton);
  place(globalSearch_, layout_.globalSearchButton);
  place(localSearch_, layout_.localSearchButton);
  place(eatButton_, layout_.eatButton);
  place(sortAscending_, layout_.sortAscendingButton);
  place(sortDescending_, layout_.sortDescendingButton);
  for (QToolButton* b : {fatButton_, chartButton_, sortAscending_, sortDescending_, normalOrder_, reverseOrder_,
                         globalSearch_, localSearch_}) {
    // The icon leaves two pixels free on each side of the picture: 24 gives 20, and 16 gives 12.
    b->setIconSize(QSize(m.picture - 4, m.picture - 4));
  }
  // The pictures depend on the sizes just computed, so both reports are replayed here as if the
  // models had sent them.
  browserControlsChanged();
  entryChanged();
}

void CZanView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutControls();
  // update() asks for the whole widget to be painted, which covers any area still waiting; keeping
  // the region would only paint parts twice.
  dirty_ = QRegion();
  update();
}

// ---- Start-up -----------------------------------------------------------------

void CZanView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A widget gets a show event each time it is shown again after being hidden, but the start-up
  // must run once only.
  if (!shownOnce_) {
    shownOnce_ = true;
    startUp();
  }
}

// The layout comes first, so that geometry_ exists when the editor starts and its reports can mark
// areas for drawing.
void CZanView::startUp() {
  layoutControls();
  {
    const QSignalBlocker block(mealSelector_);
    mealSelector_->setCurrentIndex(0);
  }
  browser_->fillFromGroup();
  if (context_.settings) context_.workbench->mouseOptions() = readMouseOptions(*context_.settings);
  editor_->start();
  eatButton_->setFocus();
  // The dialogs the first window forces come once the window is up.
  QTimer::singleShot(0, this, &CZanView::finishStartUp);
}

// Says whether a dialog can be asked for. With no registry behind the launcher the answer is yes,
// because only a registry can tell that a dialog is not there.
bool CZanView::canForce(int dialog) const {
  auto* registry = dynamic_cast<DialogRegistry*>(context_.dialogs);
  return !registry || registry->has(dialog);
}

// Here, unlike in canForce(), a missing registry means no: a meal dialog can be run only through
// the registry, so without one the command has nothing to open.
bool CZanView::mealDialogRegistered() const {
  auto* registry = dynamic_cast<DialogRegistry*>(context_.dialogs);
  return registry && registry->hasMealDialog(kRecipeDialog);
}

bool CZanView::pyramidDialogRegistered() const {
  auto* registry = dynamic_cast<DialogRegistry*>(context_.dialogs);
  return registry && registry->hasDayDialog(PyramidDialogModel::kDialog);
}

// Second half of the start-up, run from the event loop. It loads what the analysis needs, with
// dialogs where values have to be asked for, and only then opens the way for refreshes and draws
// the bars. Without settings or a launcher the loading is skipped, yet the view still counts as
// started.
void CZanView::finishStartUp() {
  if (context_.settings && context_.dialogs) {
    // Before the first dialog the first start forces, one message says why.
    std::vector<int> steps = firstStartSteps(*context_.settings);
    // Dialogs that are not registered are taken out first, so that neither the message nor the
    // steps in the captions announce one that will not appear.
    std::erase_if(steps, [this](int dialog) { return !canForce(dialog); });
    // Nobody is asked when nobody is there (the picture mode).
    if (context_.dialogs->programEnding()) steps.clear();
    if (!steps.empty() && context_.messenger) context_.messenger->show(firstStartMessage(steps));
    ForcingLauncher launcher(*context_.dialogs, context_.messenger, steps);
    AnalysisState& analysis = context_.workbench->analysis();
    // Each of these calls receives the launcher, so their order is the order in which the dialogs
    // they force appear.
    analysis.loadPreferredRanges(*context_.settings, launcher);
    analysis.computeRequirements(*context_.settings, launcher);
    if (canForce(kCaloricExpenditureDialogId)) forceCaloricExpenditure(*context_.settings, launcher);
  }
  // This must come before the next call: refreshRequirements() returns at once while started_ is
  // false, and the bars would be drawn without it.
  started_ = true;
  requirementBarsChanged();
  flush();
  if (context_.frame) context_.frame->reportDayCalories(dayCalories());
}

std::int32_t CZanView::dayCalories() const {
  // The rounded energy of the day is fitted into 32 bits: -5 becomes 0, and 3,000,000,000 becomes
  // 2,147,483,647 instead of wrapping to a negative number.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(editor_->totals().day()[kEnergy].roundedWhole(), 0, INT32_MAX));
}

// Before the start-up has finished there is nothing to follow, because finishStartUp() loads the
// analysis state and draws the bars itself.
void CZanView::followAnalysisChange() {
  if (!started_) return;
  refreshRequirements();
  update();
}

void CZanView::refreshRequirements() {
  if (!started_ || !context_.settings || !context_.dialogs) return;
  // The launcher gets no steps here, as the list serves only the captions of a first start. The
  // rest of its behaviour is the same, including the question about quitting.
  ForcingLauncher launcher(*context_.dialogs, context_.messenger);
  context_.workbench->analysis().refreshRequirements(*context_.settings, launcher);
}

// ---- Painting -------------------------------------------------------------------

AnalysisContent CZanView::analysisContent() const { return px::analysisContent(analysisInputs()); }

// Gathers the figures for both painting and tips in one place, so that a tip explains the same
// numbers the columns show. The meal is the editor's current one.
AnalysisInputs CZanView::analysisInputs() const {
  const AnalysisState& analysis = context_.workbench->analysis();
  const RunningTotals& totals = editor_->totals();
  AnalysisInputs in;
  in.foodShown = editor_->showsFood();
  in.food = totals.food();
  in.unitText = editor_->unitText();
  in.meal = totals.meal(totals.currentMeal());
  in.day = totals.day();
  in.requirements = analysis.requirements();
  in.preferredFrom = analysis.preferredFrom();
  in.preferredTo = analysis.preferredTo();
  in.fatWarningLevel = analysis.fatWarningLevel();
  return in;
}

// Finds what lies under a point of the view and returns its explanation. An empty string means no
// tip, which is also the answer before the first layout.
QString CZanView::analysisTipAt(const QPoint& pos) const {
  if (!geometry_) return {};
  const AnalysisHit hit = analysisHitAt(*geometry_, pos.x(), pos.y());
  switch (hit.kind) {
    case AnalysisHit::Kind::kTitle:
      return toQString(analysisColumnTitle(hit.box));
    case AnalysisHit::Kind::kRow:
      return toQString(nutrientRowTip(hit.nutrient, analysisInputs()));
    case AnalysisHit::Kind::kBar: {
      const AnalysisInputs in = analysisInputs();
      // A bar's tip has two parts with a blank line between them, the requirement first and then
      // what the nutrient's row would say. Both are made from the same inputs.
      return toQString(requirementBarTip(hit.nutrient, in) + "\n\n" + nutrientRowTip(hit.nutrient, in));
    }
    case AnalysisHit::Kind::kNone:
      break;
  }
  return {};
}

bool CZanView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QString tip = analysisTipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      // An ignored tool tip event can go on to the parent widget. The old tip is hidden first, or
      // it would stay while the mouse moves over an empty part.
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(e);
}

void CZanView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The colour is read from the settings at each paint, so a newly stored colour needs no more
  // than an update() to show.
  const Rgb background = context_.settings ? readScreenColor(*context_.settings) : kLightGrey;
  p.fillRect(event->rect(), QColor(background.red, background.green, background.blue));
  // The background has been filled by now, so a paint that comes before the first layout still
  // leaves no unpainted pixels.
  if (!geometry_) return;
  const AnalysisContent content = analysisContent();
  AnalysisPainter painter(p, *geometry_, content, textMeasure());
  painter.paint(event->rect());
}

// Paints what redraw() has collected, at once and not through the event loop. With nothing
// collected it does nothing, so handlers may call it at their end without asking whether something
// changed.
void CZanView::flush() {
  if (dirty_.isEmpty()) return;
  const QRegion area = dirty_;
  // The region is emptied before painting starts, so that an area reported while repaint() runs
  // begins a new region and is not wiped out afterwards.
  dirty_ = QRegion();
  repaint(area);
}

void CZanView::redraw(const QRect& area) {
  // Only the first area of a batch queues a flush; later ones join the same region. If a handler
  // has flushed by the time the queued call arrives, that call finds the region empty and returns.
  const bool first = dirty_.isEmpty();
  dirty_ += area;
  // A menu run does not return to the event loop between meals, so a queued flush would come only
  // after the end. Painting now is what makes the progress visible.
  if (menuRunning_) {
    flush();
    return;
  }
  // The view's own handlers flush when they end; a change that comes from another
  // window (I Eat in the Food Library) ends in none of them, and is drawn as soon as
  // the event loop runs again.
  if (first)
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
}

// ---- What the models report -------------------------------------------------------

void CZanView::foodListChanged() {
  fillList(foodList_, browser_->items(), browser_->selected(), &browser_->ids());
  // How often a frequent food was eaten stands beside it.
  const std::vector<std::string> notes = browser_->itemNotes();
  // The notes may be fewer than the rows, so the loop stops at the end of whichever is shorter.
  for (int row = 0; row < foodList_->count() && row < static_cast<int>(notes.size()); ++row)
    foodList_->item(row)->setData(FoodListDelegate::kAmountRole, toQString(notes[static_cast<std::size_t>(row)]));
  // A suggestion's every gap, on the mouse.
  if (browser_->showsSuggestions()) {
    // fillList() has just made new items, so tips of an earlier suggestion list are gone, and only
    // a list of suggestions gets them.
    for (int row = 0; row < foodList_->count(); ++row)
      foodList_->item(row)->setToolTip(toQString(browser_->suggestionDetailText(row)));
  }
}

void CZanView::browserControlsChanged() {
  // The browser's mode decides which set of controls is seen: the group selector with the two
  // order buttons, or the search field with the two search buttons. The two sets are never visible
  // together.
  const bool group = browser_->mode() == BrowserMode::kGroup;
  groupSelector_->setVisible(group);
  normalOrder_->setVisible(group);
  reverseOrder_->setVisible(group);
  searchField_->setVisible(!group);
  globalSearch_->setVisible(!group);
  localSearch_->setVisible(!group);

  const std::vector<std::string> names = browser_->selectorNames();
  // The selector is filled again only if the number of names differs or the one entry at
  // kEatenListCount does. That single entry stands for the rest, so the browser must supply more
  // than kEatenListCount names, or the index would be out of range.
  if (groupSelector_->count() != static_cast<int>(names.size()) ||
      groupSelector_->itemText(kEatenListCount).toStdString() != names[kEatenListCount]) {
    const QSignalBlocker block(groupSelector_);
    groupSelector_->clear();
    for (const std::string& name : names) groupSelector_->addItem(toQString(name));
  }
  // Clearing the selector has dropped its index, so the comparison comes after the refill and also
  // puts the right entry back.
  if (groupSelector_->currentIndex() != browser_->selectorIndex()) {
    const QSignalBlocker block(groupSelector_);
    groupSelector_->setCurrentIndex(browser_->selectorIndex());
  }

  const ViewMetrics m = metrics();
  const bool solid = m.screenHeight >= 600;
  const bool sorted = browser_->sorted();
  const bool ascending = browser_->sortDirection() == SortDirection::kAscending;
  const bool normal = browser_->groupOrder() == GroupOrder::kNormal;
  // The pictures are drawn again only when what they show changed.
  const PictureState pictures{m.picture, solid, sorted, ascending, normal};
  // The remembered state holds everything the icons depend on: size, solid form, sorting,
  // direction and group order. Anything new that changes a picture must go into PictureState too,
  // or the old icon would stay.
  if (pictures != pictures_) {
    pictures_ = pictures;
    sortAscending_->setIcon(viewPicture(ViewPicture::kSortAscending, m.picture, sorted && ascending, solid));
    sortDescending_->setIcon(viewPicture(ViewPicture::kSortDescending, m.picture, sorted && !ascending, solid));
    normalOrder_->setIcon(viewPicture(ViewPicture::kNormalOrder, m.picture, normal));
    reverseOrder_->setIcon(viewPicture(ViewPicture::kReverseOrder, m.picture, !normal));
    globalSearch_->setIcon(viewPicture(ViewPicture::kGlobalSearch, m.picture));
    localSearch_->setIcon(viewPicture(ViewPicture::kLocalSearch, m.picture));
  }
  // The same states are also kept as properties of the buttons. They are set on each call, outside
  // the test above, so they always match the browser.
  sortAscending_->setProperty("active", sorted && ascending);
  sortDescending_->setProperty("active", sorted && !ascending);
  normalOrder_->setProperty("active", normal);
  reverseOrder_->setProperty("active", !normal);
}

void CZanView::setSearchText(std::string_view text) { searchField_->setText(toQString(text)); }

void CZanView::focusSearchField() {
  // The old text is selected so that typing replaces it at once.
  searchField_->selectAll();
  searchField_->setFocus();
}

// Brings the meal selector, the list and the amounts beside its entries in line with the editor.
// The amounts come last because filling the list creates new items without them.
void CZanView::mealListChanged() {
  // The meal listed may have changed under the selector (undo, redo).
  if (mealSelector_->currentIndex() != editor_->currentMeal()) {
    const QSignalBlocker block(mealSelector_);
    mealSelector_->setCurrentIndex(editor_->currentMeal());
  }
  fillList(mealList_, editor_->items(), editor_->selectedEntry());
  showEntryAmounts();
  // During a menu run the list cannot wait for a paint event and is painted straight away, just as
  // redraw() does for the analysis.
  if (menuRunning_) mealList_->repaint();
}

void CZanView::showEntryAmounts() {
  const std::vector<std::string> amounts = editor_->itemAmounts();
  const QSignalBlocker block(mealList_);
  for (int k = 0; k < mealList_->count() && k < static_cast<int>(amounts.size()); ++k) {
    const QString text = toQString(amounts[static_cast<std::size_t>(k)]);
    QListWidgetItem* item = mealList_->item(k);
    // Only a text that differs is written. This method runs on each change of an entry, and
    // setting the data of every row would make the list work on rows that look the same as before.
    if (item->data(FoodListDelegate::kAmountRole).toString() != text)
      item->setData(FoodListDelegate::kAmountRole, text);
  }
}

// Follows the entry the editor has selected: its amount goes into the field, the two picture
// buttons are shown or hidden, and the first analysis column is marked for drawing.
void CZanView::entryChanged() {
  amountField_->setText(toQString(editor_->amountText()));
  showEntryAmounts();
  const FatIndicator fat = editor_->fatIndicator();
  const int side = metrics().picture;
  // The pictures are set only when the fat indicator is to be seen; a hidden button keeps its old
  // one until it is needed again.
  if (fat != FatIndicator::kHidden) {
    const bool warning = fat == FatIndicator::kWarning;
    fatButton_->setIcon(viewPicture(warning ? ViewPicture::kFatWarning : ViewPicture::kFatOk, side));
    fatButton_->setProperty("warning", warning);
    chartButton_->setIcon(viewPicture(ViewPicture::kChart, side));
  }
  fatButton_->setVisible(fat != FatIndicator::kHidden);
  chartButton_->setVisible(editor_->chartButtonShown());
  if (geometry_) redraw(AnalysisPainter::columnArea(*geometry_, 0));
}

void CZanView::columnChanged(int column) {
  if (geometry_) redraw(AnalysisPainter::columnArea(*geometry_, column));
}

void CZanView::requirementBarsChanged() {
  // The requirements are brought up to date before the bars are marked, since a redraw during a
  // menu run paints at once and would otherwise show the old values.
  refreshRequirements();
  if (geometry_) redraw(AnalysisPainter::barsArea(*geometry_));
}

void CZanView::caloricEquivalence(std::int32_t calories) {
  if (context_.frame) context_.frame->reportDayCalories(calories);
}

void CZanView::focusRequested(EditorFocus focus) {
  switch (focus) {
    case EditorFocus::kEatButton:
      eatButton_->setFocus();
      break;
    case EditorFocus::kDeleteButton:
      deleteButton_->setFocus();
      break;
    case EditorFocus::kAmountField:
      // With the amount selected, the user can type a new one over it without deleting first.
      amountField_->selectAll();
      amountField_->setFocus();
      break;
  }
}

void CZanView::commandStatesChanged() {
  if (context_.frame) context_.frame->commandStatesChanged();
}

// ---- Actions ------------------------------------------------------------------

void CZanView::addSelectedFood() {
  const int row = foodList_->currentRow();
  // The row is -1 when nothing is selected, and it is also checked against the browser's items, so
  // a row that the browser does not have adds nothing.
  if (row < 0 || row >= static_cast<int>(browser_->items().size())) return;
  // The identifier is read from the item and not looked up by row, so what is added is the food
  // whose text the user sees.
  const FoodId food = static_cast<FoodId>(foodList_->item(row)->data(kFoodIdRole).toInt());
  {
    // The food goes into the editor's current meal, so the selector is made to show that meal
    // before the entry appears in the list.
    const QSignalBlocker block(mealSelector_);
    mealSelector_->setCurrentIndex(editor_->currentMeal());
  }
  editor_->addFood(food);
  flush();
}

// Tells the browser which row was chosen and shows what comes back: a status text while
// suggestions are listed, and a menu if the browser returns one. The choice made in that menu is
// not used; it serves for reading only.
void CZanView::foodSelectionChanged(int row) {
  const std::optional<PopupMenu> lookup = browser_->userSelected(row);
  if (browser_->showsSuggestions() && context_.frame) context_.frame->showStatusText(browser_->suggestionStatusText());
  if (!lookup) return;
  // At the left edge of the food list (the menu's right edge there), centred on it.
  const QRect list = foodList_->geometry();
  popup(*lookup, mapToGlobal(QPoint(list.left(), list.center().y())), MenuSide::kRightEdgeAt);
}

// The browser builds the menu for the direction, and the command chosen in it carries the nutrient
// as its distance from kSortCommandBase: base + 5 sorts by nutrient 5.
void CZanView::runSortMenu(SortDirection direction) {
  const PopupMenu menu = browser_->openSortMenu(direction);
  const QRect list = foodList_->geometry();
  const int command = popup(menu, mapToGlobal(QPoint(list.left(), list.center().y())));
  // Accepted are base + 1 to base + kNutrientCount - 1. The 0 that popup() returns for a dismissed
  // menu or a heading falls below this range and leaves the list as it is.
  if (command <= kSortCommandBase || command >= kSortCommandBase + kNutrientCount) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  browser_->sortBy(command - kSortCommandBase);
  QApplication::restoreOverrideCursor();
}

// Lets the user pick a nutrient, has the browser search the whole day for the entry with the
// lowest or highest value, and goes to that entry, ending in its amount field.
void CZanView::runFindMenu(FindMode mode) {
  const PopupMenu menu = browser_->openFindMenu(mode);
  const QRect list = mealList_->geometry();
  const int command = popup(menu, mapToGlobal(QPoint(list.left(), list.center().y())));
  if (command <= kFindCommandBase || command >= kFindCommandBase + kNutrientCount) return;
  const std::optional<FoundEntry> found = browser_->findInDay(document_, command - kFindCommandBase);
  if (!found) return;
  {
    const QSignalBlocker block(mealSelector_);
    mealSelector_->setCurrentIndex(found->meal);
  }
  // The meal is shown first because this fills the list with its entries. The row set below is an
  // index into that new list; set earlier, it would point into the meal shown before.
  editor_->showMeal(found->meal);
  {
    // The row's signal is held back because showEntry() is called directly afterwards; otherwise
    // the entry would be shown twice.
    const QSignalBlocker block(mealList_);
    mealList_->setCurrentRow(found->entry);
  }
  editor_->showEntry(found->entry);
  flush();
  focusRequested(EditorFocus::kAmountField);
}

// Shows a menu beside the anchor and returns the chosen command, or 0 for none. A menu runner,
// when set, takes the place of the window and receives the menu and the anchor, but not the side.
int CZanView::popup(const PopupMenu& menu, const QPoint& anchor, MenuSide side) {
  if (menuRunner_) return menuRunner_(menu, anchor);
  QMenu m(this);
  for (const MenuLine& line : menu) {
    QAction* a = m.addAction(toQString(line.text));
    a->setData(line.command);
    // Lines with command 0 are headings, set in bold. They can be clicked, but their 0 reads as no
    // choice.
    if (line.command == 0) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
  }
  const QSize size = m.sizeHint();
  // The size has to be known before the menu opens to place it. With the anchor at (500, 300) and
  // a menu of 200 by 100, the right edge at the anchor gives left 300 and top 250.
  const int left = side == MenuSide::kLeftEdgeAt ? anchor.x() : anchor.x() - size.width();
  const QAction* chosen = m.exec(QPoint(left, anchor.y() - size.height() / 2));
  return chosen ? chosen->data().toInt() : 0;
}

// A press on the view itself can open a menu of quick amounts. The option set for the button
// selects the menu; buttons other than left and right count as switched off, and an empty menu
// ends the matter.
void CZanView::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const MouseOptions options = context_.workbench->mouseOptions();
  int option = kMouseOff;
  if (event->button() == Qt::LeftButton)
    option = options.left;
  else if (event->button() == Qt::RightButton)
    option = options.right;
  const PopupMenu menu = quickAmountMenu(option);
  if (menu.empty()) return;
  QPoint at = event->globalPosition().toPoint();
  int command = 0;
  if (menuRunner_) {
    command = menuRunner_(menu, at);
  } else {
    QMenu m(this);
    for (const MenuLine& line : menu) m.addAction(toQString(line.text))->setData(line.command);
    const QSize size = m.sizeHint();
    // The menu opens with its centre under the pointer, unlike the menus of popup(), which stand
    // beside an edge.
    const QAction* chosen = m.exec(at - QPoint(size.width() / 2, size.height() / 2));
    command = chosen ? chosen->data().toInt() : 0;
  }
  if (command == 0) return;
  editor_->quickAmount(command);
  flush();
}

// Finds the button whose underlined letter matches the key, or null. Hidden and disabled buttons
// are passed over, so their letters stay free for other uses.
QPushButton* CZanView::mnemonicButton(const QKeyEvent& key) const {
  // The modifiers must be exactly Alt, so Alt with Shift or Ctrl is not taken for a button's
  // letter.
  if (key.modifiers() != Qt::AltModifier) return nullptr;
  for (QPushButton* b : {eatButton_, deleteButton_, amountOkButton_, searchButton_}) {
    if (!b->isVisible() || !b->isEnabled()) continue;
    // The key comes from the ampersand in the button's text: "&Eat" gives Alt+E. A text without
    // one gives an empty sequence and is skipped.
    const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
    if (!mnemonic.isEmpty() && mnemonic[0] == key.keyCombination()) return b;
  }
  return nullptr;
}

// Catches the Alt letters of the buttons while a child control has the focus. Qt sends such a key
// twice, first as ShortcutOverride and then as KeyPress; both are taken, but only the second
// clicks, so one press gives one click.
bool CZanView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
    if (QPushButton* b = mnemonicButton(*static_cast<QKeyEvent*>(event))) {
      // Taking the override keeps the key from the shortcut map; the press itself
      // then comes here.
      event->accept();
      if (type == QEvent::KeyPress) {
        b->setFocus(Qt::ShortcutFocusReason);
        b->click();
      }
      // Returning true keeps the event from the watched control, which would otherwise handle the
      // key as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CZanView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The view has no use for the keyboard focus itself and hands it on to the eat button.
  eatButton_->setFocus();
}

void CZanView::openCaloricAnalysis(const ExactNutrients& v, int labelId) {
  CaloricAnalysisDialog dialog(CaloricAnalysisModel(v, std::string(str(labelId))), this);
  dialog.exec();
}

void CZanView::openNutrientGraph() {
  if (!context_.settings) return;
  std::array<ExactNutrients, kMealCount> meals;
  // The totals of each meal are collected into an array of their own, in meal order, for the
  // dialog to draw.
  for (int m = 0; m < kMealCount; ++m) meals[static_cast<std::size_t>(m)] = editor_->totals().meal(m);
  NutrientGraphDialog dialog(*context_.settings, meals, context_.messenger, this);
  dialog.exec();
}

void CZanView::chooseScreenColor() {
  std::optional<QColor> chosen;
  if (colorChooser_) {
    chosen = colorChooser_(this);
  } else {
    QColorDialog dialog(this);
    // The custom colours are shared by all colour dialogs of the program, so this sets every one
    // of them to white whatever was picked earlier.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedColor();
  }
  // A cancelled dialog leaves the choice empty. Without settings the colour could not take effect
  // either, since paintEvent() reads it from there.
  if (!chosen || !chosen->isValid() || !context_.settings) return;
  const FileStatus stored = storeScreenColor(
      *context_.settings, Rgb{static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                              static_cast<std::uint8_t>(chosen->blue())});
  if (context_.messenger) reportSettingsWrite(stored, *context_.settings, *context_.messenger);
  update();
}

void CZanView::generateMenu() {
  // The notice in the status bar, the wait cursor for the whole run and the
  // focus on the meal selector, then the run, each meal drawn as it fills.
  const std::int16_t requested =
      context_.settings ? menuCaloriesToGenerate(*context_.settings, context_.workbench->requestedMenuCalories())
                        : context_.workbench->requestedMenuCalories();
  // The value is signed and may be negative, so it is raised to 0 before the conversion; -1 would
  // otherwise be reported as a huge unsigned number.
  if (context_.frame) context_.frame->menuGenerationStarts(static_cast<unsigned>(std::max<int>(0, requested)));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  mealSelector_->setFocus();
  // While this is set, redraw() and mealListChanged() paint at once. It must be reset on every way
  // out, so the handler below does this as well as the normal path.
  menuRunning_ = true;
  try {
    GenerateMenu(*editor_, requested, context_.workbench->random(), editor_->menuFoods());
  } catch (...) {
    // What a failed run changed is still one step, which undo takes back.
    editor_->runFinished();
    menuRunning_ = false;
    QApplication::restoreOverrideCursor();
    // The exception goes on to the caller once the flag and the cursor are back; no more is done
    // here about the failure itself.
    throw;
  }
  menuRunning_ = false;
  QApplication::restoreOverrideCursor();
  {
    // The run moves through the meals, so the selector is set to the one the editor ends on.
    const QSignalBlocker block(mealSelector_);
    mealSelector_->setCurrentIndex(editor_->currentMeal());
  }
  flush();
}

void CZanView::suggestFoods() {
  // Ranked once, on request, against the day as it stands and the preferred ranges.
  const AnalysisState& analysis = context_.workbench->analysis();
  const SuggestionDay day{editor_->totals().day(), analysis.preferredFrom(), analysis.preferredTo()};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  browser_->listSuggestions(day);
  QApplication::restoreOverrideCursor();
  // This is the text for the list as a whole; foodSelectionChanged() replaces it with the text of
  // the selected suggestion.
  if (context_.frame) context_.frame->showStatusText(browser_->suggestionListStatusText());
}

void CZanView::openPyramidAnalysis() {
  if (auto* registry = dynamic_cast<DialogRegistry*>(context_.dialogs))
    registry->runDayDialog(PyramidDialogModel::kDialog, this, document_, editor_->totals().day());
}

// Prefers the stored profile and falls back on the one the caloric need dialog would start from.
// Without settings a default profile is returned, so the caller always has one to work with.
PersonProfile CZanView::requirementProfile() const {
  if (!context_.settings) return PersonProfile{};
  const std::optional<PersonProfile> stored = StoredProfile(*context_.settings);
  return stored ? *stored : CaloricNeedDialogProfile(*context_.settings);
}

void CZanView::openMoreNutrients() {
  const RunningTotals& totals = editor_->totals();
  MoreNutrientsInputs in;
  in.foodShown = editor_->showsFood();
  in.food = totals.food();
  in.meal = totals.meal(totals.currentMeal());
  in.day = totals.day();
  in.profile = requirementProfile();
  MoreNutrientsDialog dialog(in, document_, editor_->foods(), this);
  dialog.exec();
}

// Offers the top sources of the nutrient under the pointer, and the dialog with more nutrients. A
// mouse click beside the nutrients is passed to the base class.
void CZanView::contextMenuEvent(QContextMenuEvent* event) {
  if (!geometry_) return;
  const AnalysisHit hit = analysisHitAt(*geometry_, event->pos().x(), event->pos().y());
  // Only rows and bars name a nutrient, and index 0 is left out, just as the keyboard's submenu
  // starts at 1.
  const bool onNutrient =
      (hit.kind == AnalysisHit::Kind::kRow || hit.kind == AnalysisHit::Kind::kBar) && hit.nutrient >= 1;
  // From the keyboard (the menu key) the menu offers every nutrient's top sources.
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  if (!onNutrient && !fromKeyboard) {
    QWidget::contextMenuEvent(event);
    return;
  }
  QMenu menu(this);
  std::vector<std::pair<QAction*, int>> sources;
  // The nutrient under the position is looked at first, so a menu opened by key has the full
  // submenu only if its position is on no nutrient.
  if (onNutrient) {
    sources.push_back(
        {menu.addAction(toQString(formatText(str(89012), {nutrientLongName(hit.nutrient)}))), hit.nutrient});
  } else {
    QMenu* each = menu.addMenu(toQString(str(89019)));
    for (int i = 1; i < kAllNutrientCount; ++i) sources.push_back({each->addAction(toQString(nutrientLongName(i))), i});
  }
  QAction* more = menu.addAction(toQString(str(96122)));
  // exec() runs an event loop of its own. With the flag set, changes reported in the meantime are
  // painted directly instead of being queued.
  menuRunning_ = true;
  QAction* chosen = menu.exec(event->globalPos());
  menuRunning_ = false;
  if (chosen && chosen == more) {
    openMoreNutrients();
    return;
  }
  // Each action occurs once in the list, so at most one dialog opens, and a dismissed menu opens
  // none.
  for (const auto& [action, nutrient] : sources)
    if (chosen && chosen == action) showTopSources(this, editor_->foods(), document_, nutrient);
}

// ---- Meal templates ---------------------------------------------------------------

void CZanView::saveMealTemplate() {
  // An empty meal is refused before a name is asked for, so the user does not type one for
  // nothing.
  if (!editor_->mealHasEntries()) {
    if (context_.messenger) context_.messenger->show(str(vsid::kMealIsEmpty));
    return;
  }
  const std::string folder = QDir::currentPath().toStdString();
  // The loop asks again after a refused name that was typed. Every other outcome leaves it:
  // cancelling, declining to replace, and saving, whether it succeeded or not.
  for (;;) {
    std::optional<std::string> name;
    if (templateNameAsker_) {
      name = templateNameAsker_(this);
    } else {
      bool ok = false;
      const QString typed = QInputDialog::getText(this, qstr(kSaveTemplateCaption), qstr(kTemplateNameLabel),
                                                  QLineEdit::Normal, QString(), &ok);
      if (ok) name = typed.trimmed().toStdString();
    }
    if (!name) return;
    if (const std::string refusal = templateNameRefusal(*name); !refusal.empty()) {
      if (context_.messenger) context_.messenger->show(refusal, MessageIcon::kWarning);
      if (templateNameAsker_) return;  // a scripted name is not asked again
      continue;
    }
    // The question is put only if the name is taken and there is a messenger to ask through. Any
    // answer but yes ends the command and leaves the old template alone.
    if (templateExists(folder, *name) && context_.messenger &&
        context_.messenger->show(formatText(str(kReplaceTemplate), {*name}), MessageIcon::kQuestion,
                                 AnswerSet::kYesNo) != Answer::kYes)
      return;
    // The result is the text of the failure; an empty one means the template was saved.
    const std::string failure = saveTemplate(folder, *name, document_, editor_->currentMeal());
    if (!failure.empty() && context_.messenger) context_.messenger->show(failure, MessageIcon::kWarning);
    return;
  }
}

void CZanView::insertTemplate() {
  const std::string folder = QDir::currentPath().toStdString();
  const std::vector<std::string> names = templateNames(folder);
  if (names.empty()) {
    if (context_.messenger) context_.messenger->show(str(kNoTemplates));
    return;
  }
  std::optional<std::string> name;
  if (templateChooser_) {
    name = templateChooser_(this, names);
  } else {
    QStringList items;
    for (const std::string& n : names) items << toQString(n);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, qstr(kInsertTemplateCaption), qstr(kTemplateLabel), items, 0, false, &ok);
    if (ok) name = chosen.toStdString();
  }
  if (!name) return;
  // The name only says which file to read. If no day comes back, the reason is in the error text
  // and the day shown stays unchanged.
  const SourceDay source = readTemplate(folder, *name);
  if (!source.day) {
    if (context_.messenger) context_.messenger->show(source.error, MessageIcon::kWarning);
    return;
  }
  CopiedEntries entries;
  // All meals of the template are gathered into the current meal. If it holds two entries in meal
  // 0 and one in meal 3 while meal 1 is current, the three go to byMeal[1], in the order of the
  // template's meals.
  for (int m = 0; m < kMealCount; ++m) {
    const CopiedEntries meal = entriesToCopy(*source.day, {m, editor_->currentMeal()});
    auto& into = entries.byMeal[static_cast<std::size_t>(editor_->currentMeal())];
    for (const auto& list : meal.byMeal) into.insert(into.end(), list.begin(), list.end());
  }
  // The entries are collected first and added in one call, together with the template's name for
  // the step.
  editor_->appendEntries(entries, DayStepKind::kInsertTemplate, *name);
}

// ---- Panes ------------------------------------------------------------------------

void CZanView::movePane(int step) {
  // The meal list, the food list, the amount field and the search field (the
  // group selector while the search field is hidden), in turn.
  QWidget* panes[] = {mealList_, foodList_, amountField_,
                      searchField_->isVisible() ? static_cast<QWidget*>(searchField_) : groupSelector_};
  const int n = static_cast<int>(std::size(panes));
  int at = -1;
  // A pane counts as focused also when the focus is in one of its child widgets, as can happen
  // inside a composite control. If none matches, the position stays -1.
  for (int k = 0; k < n; ++k)
    if (panes[k] == focusWidget() || panes[k]->isAncestorOf(focusWidget())) at = k;
  // Adding n keeps the remainder from turning negative. With four panes, a step back from 0 gives
  // (0 - 1 + 4) % 4 = 3. Without a focused pane, moving forward starts at the first and moving
  // back at the last.
  const int next = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
  panes[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The cast is valid only because these two panes are line edits; the lists and the selector must
  // not reach it.
  if (panes[next] == amountField_ || panes[next] == searchField_) static_cast<QLineEdit*>(panes[next])->selectAll();
}

// ---- Meals repeated from other days ---------------------------------------------

std::string CZanView::daysFolder() const {
  // Other days are looked for beside the document: in the folder of its own path, else in that of
  // the path intended for it, and only without either in the current directory.
  const std::string& own = !document_.path().empty() ? document_.path() : document_.intendedPath();
  if (!own.empty()) return QFileInfo(toQString(own)).absolutePath().toStdString();
  return QDir::currentPath().toStdString();
}

void CZanView::copyMealFrom() {
  // The chooser starts from the most likely wish: the day before, with the current meal copied to
  // the same meal.
  MealSourceChoice suggested;
  suggested.day = yesterdayOf(document_.date(), CalendarDate::today()).isoText();
  suggested.copy = {editor_->currentMeal(), editor_->currentMeal()};
  const std::optional<MealSourceChoice> choice = mealSourceChooser_(this, suggested);
  if (!choice) return;
  SourceDay source;
  // The text is tried as a date first and as the name of a file second, so a file whose name reads
  // as a date is not opened by that name. Text that is neither becomes an error, told in the same
  // place as a failed read.
  if (const std::optional<CalendarDate> date = CalendarDate::parse(choice->day)) {
    source = readDatedDay(daysFolder(), *date);
  } else if (QFileInfo(toQString(choice->day)).isFile()) {
    source = readSavedDay(choice->day);
  } else {
    source.error = formatText(str(kNoDayText), {choice->day});
  }
  if (!source.day) {
    if (context_.messenger) context_.messenger->show(source.error, MessageIcon::kWarning);
    return;
  }
  // This names the source for the step: the day alone when all meals are copied, otherwise the
  // meal and the day.
  const std::string what = choice->copy.fromMeal == kAllMeals
                               ? source.name
                               : formatText("%1 of %2", {mealName(choice->copy.fromMeal), source.name});
  editor_->appendEntries(entriesToCopy(*source.day, choice->copy), DayStepKind::kCopyMeals, what);
}

// Repeats the current meal or all of the day before. Yes takes the whole day, no only the current
// meal, and cancel changes nothing; without a messenger it is the current meal.
void CZanView::repeatYesterday() {
  const CalendarDate yesterday = yesterdayOf(document_.date(), CalendarDate::today());
  const SourceDay source = readDatedDay(daysFolder(), yesterday);
  if (!source.day) {
    if (context_.messenger) context_.messenger->show(source.error, MessageIcon::kWarning);
    return;
  }
  const int meal = editor_->currentMeal();
  MealCopy copy{meal, meal};
  std::string what = formatText("%1 of %2", {mealName(meal), source.name});
  if (context_.messenger) {
    const Answer a =
        context_.messenger->show(repeatQuestion(source, meal), MessageIcon::kQuestion, AnswerSet::kYesNoCancel);
    if (a == Answer::kCancel) return;
    if (a == Answer::kYes) {
      // A default MealCopy stands for the whole day, and the description loses the meal's name to
      // match.
      copy = {};
      what = source.name;
    }
  }
  editor_->appendEntries(entriesToCopy(*source.day, copy), DayStepKind::kCopyMeals, what);
}

void CZanView::runRequirementDialog(int dialog) {
  if (!context_.dialogs) return;
  context_.dialogs->runDialog(dialog);
  // The dialog's own result is not looked at. The analysis state tells whether the requirements
  // have changed, so a dialog that changed nothing causes no redraw.
  if (context_.workbench->analysis().requirementsChanged()) {
    requirementBarsChanged();
    flush();
  }
}

// ---- Commands -------------------------------------------------------------------

bool CZanView::handles(int id) const {
  // With a delegate set, all three command methods pass everything to it, so the view's own table
  // and conditions no longer count.
  if (delegate_) return delegate_->handles(id);
  return std::find(std::begin(kViewCommands), std::end(kViewCommands), id) != std::end(kViewCommands);
}

// Commands that need something to work on have a condition here: entries in the day or meal, a
// filled clipboard, a step to undo, or a registered dialog. The others are enabled if the table
// lists them.
bool CZanView::isEnabled(int id) const {
  if (delegate_) return delegate_->isEnabled(id);
  switch (id) {
    case cmd::kFindLowest:
    case cmd::kFindHighest:
      return editor_->dayHasEntries();
    case cmd::kPyramidAnalysis:
      // Both must hold: a day with entries to analyse and a dialog to show it in.
      return editor_->dayHasEntries() && pyramidDialogRegistered();
    case cmd::kEditClear:
    case cmd::kEditCopy:
    case cmd::kEditCut:
      return editor_->mealHasEntries();
    case cmd::kEditPaste:
      return editor_->clipboardHasEntries();
    case cmd::kSaveMealAsFood:
      return editor_->mealHasEntries() && mealDialogRegistered();
    case cmd::kSaveMealTemplate:
      return editor_->mealHasEntries();
    case cmd::kEditUndo:
      return editor_->canUndo();
    case cmd::kEditRedo:
      return editor_->canRedo();
    case cmd::kCaloricNeed:
      return canForce(kCaloricNeedDialog);
    case cmd::kIntakePreference:
      return canForce(kIntakePreferenceDialog);
    default:
      return handles(id);
  }
}

// Carries out a command without asking isEnabled(), so the caller should do that first. Unknown
// numbers do nothing.
void CZanView::run(int id) {
  if (delegate_) {
    delegate_->run(id);
    return;
  }
  switch (id) {
    case cmd::kSearchFoodByName:
      browser_->enterSearchMode();
      break;
    case cmd::kShowFoodGroups:
      browser_->enterGroupMode();
      break;
    case cmd::kPersonalFoodDatabase:
      browser_->listPersonalFoods();
      break;
    case cmd::kReverseFoodGroups:
      browser_->toggleGroupOrder();
      break;
    case cmd::kFindLowest:
      runFindMenu(FindMode::kLowest);
      break;
    case cmd::kFindHighest:
      runFindMenu(FindMode::kHighest);
      break;
    case cmd::kPyramidAnalysis:
      openPyramidAnalysis();
      break;
    case cmd::kSaveMealAsFood:
      if (auto* registry = dynamic_cast<DialogRegistry*>(context_.dialogs))
        registry->runMealDialog(kRecipeDialog, this, document_, editor_->currentMeal());
      break;
    case cmd::kEditClear:
      editor_->clearMeal();
      break;
    case cmd::kEditCopy:
      editor_->copyMeal();
      break;
    case cmd::kEditCut:
      editor_->cutMeal();
      break;
    case cmd::kEditPaste:
      editor_->pasteMeal();
      break;
    case cmd::kEditUndo:
      editor_->undo();
      break;
    case cmd::kCopyMealFrom:
      copyMealFrom();
      break;
    case cmd::kSaveMealTemplate:
      saveMealTemplate();
      break;
    case cmd::kInsertTemplate:
      insertTemplate();
      break;
    case cmd::kNextPane:
    case cmd::kPreviousPane:
      // Both commands share one method, and the sign of the step gives the direction.
      movePane(id == cmd::kNextPane ? 1 : -1);
      break;
    case cmd::kRepeatYesterday:
      repeatYesterday();
      break;
    case cmd::kExportDayCsv:
      // A failed export has been told; the day stays as it is either way.
      (void)exportDayAsCsv(this, document_, context_.workbench->personalFoods(), context_.messenger, csvPathChooser_);
      break;
    case cmd::kEditRedo:
      editor_->redo();
      break;
    case cmd::kCaloricAnalysis:
      openCaloricAnalysis(editor_->totals().day(), vsid::kCurrentDay);
      break;
    case cmd::kNutrientAnalysis:
      openNutrientGraph();
      break;
    case cmd::kMoreNutrients:
      openMoreNutrients();
      break;
    case cmd::kScreenColor:
      chooseScreenColor();
      break;
    case cmd::kSuggestMenu:
      generateMenu();
      break;
    case cmd::kSuggestFoods:
      suggestFoods();
      break;
    case cmd::kCaloricNeed:
      runRequirementDialog(kCaloricNeedDialog);
      break;
    case cmd::kIntakePreference:
      runRequirementDialog(kIntakePreferenceDialog);
      break;
    case cmd::kFilePrint:
    case cmd::kFilePrintPreview:
    case cmd::kFileExportPdf:
      // The three commands differ only in where the pages go, so they share one call and pick the
      // route by number. Without settings nothing is printed.
      if (context_.settings)
        printAnalysis(this, document_, *context_.workbench,
                      id == cmd::kFilePrint          ? PrintRoute::kPrinter
                      : id == cmd::kFilePrintPreview ? PrintRoute::kPreview
                                                     : PrintRoute::kPdf);
      break;
    case cmd::kPrinterFont:
      if (context_.settings && context_.messenger)
        choosePrinterFont(this, *context_.workbench, *context_.messenger, systemPrinterFontServices());
      break;
    default:
      break;
  }
  // The commands above change models that only mark areas for drawing, so this one call paints the
  // result for all of them.
  flush();
}

}  // namespace px
