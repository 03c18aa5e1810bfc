#pragma once
// What the dialog tests share: a settings file in a fresh temporary folder, a
// messenger that records instead of showing (the shell tests' one), and lookups of controls by number.

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "widgets/controls/model_dialog.h"
#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "models/workbench.h"
#include "shell_fakes.h"

namespace px::testing {

using px::RecordingMessenger;

// A settings file "palatix.ini" in a temporary folder of its own, in a workbench
// whose personal food file is "userfood.txt" beside it.
struct TempSettings {
  QTemporaryDir dir;
  std::string path = dir.filePath(QStringLiteral("palatix.ini")).toStdString();
  Workbench bench{path, dir.filePath(QStringLiteral("userfood.txt")).toStdString()};
  SettingsStore& store = bench.settings();

  // The bytes of the file now; empty when it does not exist.
  QByteArray bytes() const {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// A settings store whose file can never be written: its folder is a plain file.
struct UnwritableSettings {
  QTemporaryDir dir;
  std::string blocker = dir.filePath(QStringLiteral("not-a-folder")).toStdString();
  SettingsStore store{blocker + "/palatix.ini"};
  UnwritableSettings() {
    QFile f(QString::fromStdString(blocker));
    if (f.open(QIODevice::WriteOnly)) f.write("x");
  }
};

// The child named `number` of type T, or null.
template <typename T>
T* control(QWidget& dialog, int number) {
  return dialog.findChild<T*>(QString::number(number));
}

// The text a ModelDialog shows in value text `number`.
inline QString shown(const ModelDialog& dialog, int number) {
  auto* text = dialog.valueText(number);
  return text ? text->text() : QStringLiteral("<no control %1>").arg(number);
}

}  // namespace px::testing
