/*
 * Builds the splash from an icon and four labels, then sets up two ways of closing it: a
 * single-shot timer and an event filter on the whole application. Both end in close(), which also
 * deletes the window, so it must live on the heap and holders need a guarded pointer.
 */
#include "widgets/shell/splash_window.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/shell/command_table.h"
#include "widgets/controls/program_icon_button.h"
#include "widgets/controls/qt_strings.h"

namespace px {

SplashWindow::SplashWindow(const QElapsedTimer& sinceStart, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QString::number(kSplashWindow));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* icon = new ProgramIconButton(this);
  icon->setObjectName(QString::number(kSplashIcon));
  auto* texts = new QVBoxLayout;
  auto* name = new QLabel(qstr(2), this);
  QFont big = name->font();
  big.setBold(true);
  // Scales the label's own font, so a 10 point default gives 18 points.
  big.setPointSizeF(big.pointSizeF() * 1.8);
  name->setFont(big);
  texts->addWidget(name);
  texts->addWidget(new QLabel(qstr(sid::kAppTitle), this));
  texts->addSpacing(6);
  texts->addWidget(new QLabel(qstr(96241), this));
  texts->addWidget(new QLabel(qstr(96235), this));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(24, 24, 32, 24);
  layout->addWidget(icon, 0, Qt::AlignVCenter);
  layout->addSpacing(18);
  layout->addLayout(texts);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // never closes before its time
  connect(&timer_, &QTimer::timeout, this, &QWidget::close);
  // The time already spent starting counts: after 800 ms the timer runs 1700 ms, after 3000 ms it
  // fires as soon as events are handled.
  timer_.start(static_cast<int>(std::max<qint64>(0, kShowMs - sinceStart.elapsed())));
  qApp->installEventFilter(this);
}

SplashWindow::~SplashWindow() { qApp->removeEventFilter(this); }

void SplashWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(QColor(32, 64, 128), 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      // Closing waits for the event loop, so the key or click still reaches its target first.
      QTimer::singleShot(0, this, &QWidget::close);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace px
