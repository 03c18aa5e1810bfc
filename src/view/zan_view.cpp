/*
 * Shows the document's title in an enlarged bold label and forwards commands to a delegate. Until
 * one is set, handles() and isEnabled() answer false and run() does nothing.
 */
#include "view/zan_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/zan_doc.h"
#include "shell/qt_strings.h"

namespace px {

CZanView::CZanView(CZanDoc& document, const ViewContext& context, QWidget* parent)
    : QWidget(parent), document_(document), context_(context) {
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setAlignment(Qt::AlignCenter);
  QFont f = title_->font();
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  title_->setFont(f);
  layout->addWidget(title_);
  setMinimumSize(320, 200);
  // This fills the label for the first time, so it must come after title_ is created.
  documentTitleChanged();
}

void CZanView::documentTitleChanged() { title_->setText(toQString(document_.title())); }

bool CZanView::handles(int id) const { return delegate_ && delegate_->handles(id); }
bool CZanView::isEnabled(int id) const { return delegate_ && delegate_->isEnabled(id); }
void CZanView::run(int id) {
  if (delegate_) delegate_->run(id);
}

}  // namespace px
