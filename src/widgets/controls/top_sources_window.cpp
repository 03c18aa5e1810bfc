/*
 * Builds a dialog on the stack, fills it with either a three-column table or a single label, and
 * runs it until the user closes it. Its widgets are children of the dialog and go with it when the
 * function returns.
 */
#include "widgets/controls/top_sources_window.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

void showTopSourcesWindow(QWidget* parent, const std::string& title, const std::vector<SourceLine>& lines) {
  QDialog dialog(parent);
  dialog.setWindowTitle(toQString(title));
  auto* layout = new QVBoxLayout(&dialog);
  if (lines.empty()) {
    layout->addWidget(new QLabel(toQString(str(89015)), &dialog));
  } else {
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 3, &dialog);
    table->setObjectName(QStringLiteral("sources"));
    table->setHorizontalHeaderLabels({toQString(str(89016)), toQString(str(89017)), toQString(str(89018))});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows follow the order of the lines given; nothing is sorted here. The table takes ownership
    // of each item.
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      const SourceLine& l = lines[static_cast<std::size_t>(r)];
      table->setItem(r, 0, new QTableWidgetItem(toQString(l.food)));
      auto* amount = new QTableWidgetItem(toQString(l.amount));
      amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(r, 1, amount);
      auto* share = new QTableWidgetItem(toQString(l.share));
      share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(r, 2, share);
    }
    // Widths are measured from the cells, so this has to follow the filling of the rows.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // A header length of 500 gives a minimum width of 540; one of 1000 is held at 900.
    table->setMinimumWidth(std::min(900, table->horizontalHeader()->length() + 40));
    layout->addWidget(table);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // A Close button has the reject role, so the box reports it through rejected, not accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace px
