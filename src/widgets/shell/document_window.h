#pragma once
// DocumentWindow: one document window of the main frame. It owns its document
// (CZanDoc) and shows it through its main view (CZanView). Before it closes, it
// asks the frame whether it may (the "Save Changes to ...?" question).

#include <functional>
#include <memory>

#include <QMdiSubWindow>

#include "widgets/view/zan_view.h"

namespace px {

class CZanDoc;

class DocumentWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  // `mayClose` is asked on every attempt to close the window.
  DocumentWindow(std::unique_ptr<CZanDoc> document, const ViewContext& context,
                 std::function<bool(DocumentWindow&)> mayClose, QWidget* parent = nullptr);
  ~DocumentWindow() override;

  CZanDoc& document() const { return *document_; }
  CZanView& view() const { return *view_; }

  // The next close goes ahead without asking (the question was already answered).
  void skipCloseQuestion() { skipQuestion_ = true; }
  // Shows the document's title again, in the window and in the view.
  void retitle();

 signals:
  // The window accepted to close; it is deleted soon after.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<CZanDoc> document_;
  CZanView* view_ = nullptr;
  std::function<bool(DocumentWindow&)> mayClose_;
  bool skipQuestion_ = false;
};

}  // namespace px
