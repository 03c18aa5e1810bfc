#include "widgets/shell/document_window.h"

#include <QCloseEvent>
#include <QStyle>

#include "domain/day/zan_doc.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/svg_picture.h"

namespace px {

DocumentWindow::DocumentWindow(std::unique_ptr<CZanDoc> document, const ViewContext& context,
                               std::function<bool(DocumentWindow&)> mayClose, QWidget* parent)
    : QMdiSubWindow(parent), document_(std::move(document)), mayClose_(std::move(mayClose)) {
  setAttribute(Qt::WA_DeleteOnClose);
  view_ = new CZanView(*document_, context, this);
  setWidget(view_);
  // The picture a window shows at its title, at the small icons' size.
  const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  setWindowIcon(svgPictureIcon(QStringLiteral(":/icons/palatix.svg"), QSize(side, side), devicePixelRatioF()));
  retitle();
}

DocumentWindow::~DocumentWindow() {
  // The view points to the document: it goes first.
  delete view_;
  view_ = nullptr;
}

void DocumentWindow::retitle() {
  // "[*]" shows as "*" while the document has unsaved changes.
  setWindowTitle(toQString(dayWindowTitle(document_->title(), document_->date())) + QStringLiteral("[*]"));
  setWindowModified(document_->isModified());
  view_->documentTitleChanged();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  if (!skipQuestion_ && mayClose_ && !mayClose_(*this)) {
    event->ignore();
    return;
  }
  skipQuestion_ = false;
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace px
