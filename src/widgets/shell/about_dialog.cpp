/*
 * Builds a fixed-size box with the program icon on the left, product lines and a small system
 * table on the right, and one button below. The static text methods read the system while the
 * constructor runs, so the values are a snapshot and do not change while the box is open. Memory
 * and disk share string 18 as the text for a value that could not be found.
 */
#include "widgets/shell/about_dialog.h"

#include <filesystem>
#include <system_error>

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/shell/command_table.h"
#include "widgets/controls/program_icon_button.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/shell/system_info.h"

namespace px {

QString AboutDialog::memoryText() {
  auto kb = availableMemoryKb();
  return kb ? toQString(formatUnsigned(str(22), *kb)) : qstr(18);
}

QString AboutDialog::coprocessorText() { return qstr(hasMathCoprocessor() ? 21 : 20); }

QString AboutDialog::diskText() {
  // With an error code current_path reports failure instead of throwing, for example when the
  // current directory has been removed; `here` is then not used.
  std::error_code ec;
  auto here = std::filesystem::current_path(ec);
  auto kb = ec ? std::nullopt : freeDiskKb(here.string());
  return kb ? toQString(formatUnsigned(str(19), *kb)) : qstr(18);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::number(kAboutDialog));
  setWindowTitle(qstr(96230));
  auto* top = new QHBoxLayout;
  auto* icon = new ProgramIconButton(this);
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addSpacing(12);

  auto* product = new QVBoxLayout;
  for (int id = 96234; id <= 96237; ++id) {
    auto* line = new QLabel(qstr(id), this);
    // Only the first line is a heading: bold and a quarter larger, so 10 points become 12.5.
    if (id == 96234) {
      QFont f = line->font();
      f.setBold(true);
      f.setPointSizeF(f.pointSizeF() * 1.25);
      line->setFont(f);
    }
    product->addWidget(line);
  }
  product->addSpacing(10);

  auto* system = new QGridLayout;
  // The order must match the captions 96231 to 96233, since `row` picks both: row 2 pairs caption
  // 96233 with the disk text.
  const QString values[] = {memoryText(), coprocessorText(), diskText()};
  for (int row = 0; row < 3; ++row) {
    system->addWidget(new QLabel(qstr(96231 + row), this), row, 0);
    auto* value = new QLabel(values[row], this);
    value->setObjectName(QStringLiteral("system%1").arg(row));
    system->addWidget(value, row, 1);
  }
  system->setColumnStretch(1, 1);
  product->addLayout(system);
  top->addLayout(product, 1);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(qstr(96238), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addWidget(buttons);
  // Ties the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace px
