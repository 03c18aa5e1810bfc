#pragma once
// Stand-ins for the user in the shell's tests: a messenger that records every
// message and gives scripted answers, a path chooser with scripted paths, and a
// command target that claims chosen commands.

#include <deque>
#include <new>
#include <stdexcept>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/command_target.h"
#include "widgets/shell/path_chooser.h"

namespace px {

struct ShownMessage {
  std::string text;
  MessageIcon icon;
  AnswerSet answers;
};

class RecordingMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon icon, AnswerSet answers) override {
    shown.push_back({std::string(text), icon, answers});
    if (answersToGive.empty()) return answers == AnswerSet::kOk ? Answer::kOk : Answer::kCancel;
    Answer a = answersToGive.front();
    answersToGive.pop_front();
    return a;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : shown) out.push_back(m.text);
    return out;
  }
  std::vector<ShownMessage> shown;
  std::deque<Answer> answersToGive;
};

class ScriptedPaths : public PathChooser {
 public:
  std::optional<std::string> openPath(QWidget*) override { return next(); }
  std::optional<std::string> savePath(QWidget*, const std::string& suggested) override {
    suggestions.push_back(suggested);
    return next();
  }
  std::deque<std::optional<std::string>> paths;  // nullopt: the user cancels
  std::vector<std::string> suggestions;
  int asked = 0;

 private:
  std::optional<std::string> next() {
    ++asked;
    if (paths.empty()) return std::nullopt;
    auto p = paths.front();
    paths.pop_front();
    return p;
  }
};

class FakeTarget : public CommandTarget {
 public:
  bool handles(int id) const override { return claimed.count(id) != 0; }
  bool isEnabled(int id) const override { return enabled.count(id) != 0; }
  void run(int id) override {
    ran.push_back(id);
    if (id == throwsBadAlloc) throw std::bad_alloc();
    if (id == throwsOther) throw std::runtime_error("broken");
  }
  std::set<int> claimed, enabled;
  int throwsBadAlloc = -1, throwsOther = -1;
  std::vector<int> ran;
};

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// QVERIFY(status.ok()) for the places that cannot return early, such as a dialog
// stand-in or a helper that must still return its value: a failed write of a
// test's setting or file fails the running test function.
inline void verifyStored(FileStatus status, std::source_location at = std::source_location::current()) {
  if (!status.ok()) QTest::qFail("a setting or file the test needs was not written", at.file_name(), int(at.line()));
}

// A returning user's answers to what a first document window would ask: a
// profile (40 years, 180 lb, activity 5, male), an intake preference and the
// weight of the caloric expenditure, so no dialog is forced open.
inline void storeReturningUser(SettingsStore& settings) {
  QVERIFY(settings.writeInt("Caloric Need", "Age", 40).ok());
  QVERIFY(settings.writeInt("Caloric Need", "Weight", 180).ok());
  QVERIFY(settings.writeInt("Caloric Need", "Ideal Weight", 180).ok());
  QVERIFY(settings.writeInt("Caloric Need", "Activity", 5).ok());
  QVERIFY(settings.writeInt("Caloric Need", "Sex", 0).ok());
  QVERIFY(settings.writeText("NIP", "F1", "1").ok());
  QVERIFY(settings.writeInt("CalExp", "Current Weight", 180).ok());
}

// The least a first document window needs to force no dialog open: a profile's age
// and ideal weight, one intake preference and the current weight of the caloric
// expenditure. False when one of them was not written.
[[nodiscard]] inline bool storeNothingToAsk(SettingsStore& settings) {
  return settings.writeInt("Caloric Need", "Age", 40).ok() &&
         settings.writeInt("Caloric Need", "Ideal Weight", 180).ok() && settings.writeText("NIP", "F1", "2384").ok() &&
         settings.writeInt("CalExp", "Current Weight", 180).ok();
}

// A day with 244 g of food 0 at breakfast and 52 g of food 335 and 50 g of food
// 46 at lunch, as a document file.
inline const QByteArray kExampleDay = QByteArray::fromHex(
    "0100FFFF0000050043466F6F640000F400"
    "0000"
    "020001804F01340001802E003200"
    "000000000000");

}  // namespace px
