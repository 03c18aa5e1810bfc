#include "widgets/shell/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
const QString kManual = QStringLiteral("qrc:/help/index.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(qstr(96250));
  setWindowIcon(QIcon(QStringLiteral(":/icons/palatix.svg")));
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  auto* back = new QPushButton(qstr(96251), this);
  auto* forward = new QPushButton(qstr(96252), this);
  auto* contents = new QPushButton(qstr(96253), this);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents, &QPushButton::clicked, this, [this] { showTopic(QString()); });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  back->setEnabled(false);
  forward->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);
  resize(860, 640);  // the manual's picture of the main window shows at its own size
}

void HelpWindow::showTopic(const QString& anchor) {
  QUrl url(kManual);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser_->setSource(url);
  if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
  show();
  raise();
  activateWindow();
}

}  // namespace px
