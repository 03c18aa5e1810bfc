/*
 * Shows the built-in HTML manual in a window of its own, with history and contents buttons and a
 * search field. showTopic() loads the manual, fits the window to the screen the first time and
 * brings it to the front. Typing and Enter both lead to findNext(), which works on the browser's
 * text cursor, so the current selection marks where a search goes on.
 */
#include "widgets/shell/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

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
  // The browser's signals switch these two buttons only when its history changes, so they start
  // disabled.
  back->setEnabled(false);
  forward->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch(1);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("helpSearch"));
  search_->setPlaceholderText(qstr(96255));
  search_->setClearButtonEnabled(true);
  search_->setMinimumWidth(search_->fontMetrics().horizontalAdvance(qstr(96255)) + 40);
  auto* searchLabel = new QLabel(qstr(96254), this);
  searchLabel->setBuddy(search_);
  buttons->addWidget(searchLabel);
  buttons->addWidget(search_);
  // Enter searches on from the selected match and so moves to the next one.
  connect(search_, &QLineEdit::returnPressed, this, [this] { findNext(search_->text()); });
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each new letter searches again from where the last find began.
    QTextCursor c = browser_->textCursor();
    // Dropping the selection to its start lets "sal" match where "sa" was just found, instead of
    // skipping to a later place.
    c.setPosition(c.selectionStart());
    browser_->setTextCursor(c);
    findNext(text);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);
  resize(860, 640);  // the manual's picture of the main window shows at its own size
}

void HelpWindow::fitScreen() {
  // Room for the title bar and the frame, which the window manager adds around.
  constexpr int kFrameWidth = 16, kFrameHeight = 48;
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect room = s->availableGeometry();
  // With 800 x 600 available, 860 x 640 shrinks to 784 x 552; a window that already fits keeps its
  // size.
  const QSize size(std::min(width(), room.width() - kFrameWidth), std::min(height(), room.height() - kFrameHeight));
  resize(size);
  move(room.left() + (room.width() - size.width() - kFrameWidth) / 2,
       room.top() + std::max(0, (room.height() - size.height() - kFrameHeight) / 2));
}

bool HelpWindow::findNext(const QString& text) {
  bool found = text.isEmpty() || browser_->find(text);
  // Nothing after the cursor: try once more from the top, so the search wraps round. If that fails
  // too, the cursor stays at the top.
  if (!found) {
    QTextCursor top = browser_->textCursor();
    top.movePosition(QTextCursor::Start);
    browser_->setTextCursor(top);
    found = browser_->find(text);
  }
  search_->setProperty("notFound", !found);
  search_->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
  search_->setToolTip(found ? QString() : qstr(96256));
  return found;
}

void HelpWindow::showTopic(const QString& anchor) {
  QUrl url(kManual);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser_->setSource(url);
  if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
  // Only the first call fits and centres the window; later calls keep the size and place the user
  // gave it.
  if (!fitted_) {
    fitScreen();
    fitted_ = true;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace px
