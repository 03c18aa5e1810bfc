#pragma once
// What the tracker model tests share: a scratch folder made the current folder for
// the test (the trackers read and write bare file names), a clock for the dates of
// new entries, and a messenger that records every message and gives scripted answers.

#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "domain/base/messenger.h"
#include "domain/core/scratch_folder.h"
#include "models/trackers/tracker_model.h"
#include "support/test_seams.h"

namespace px::testing {

// The clock that dates new entries while it lives: `now`, which a test may move.
struct TestClock {
  EntryTime now = *parseEntryTime("2026-12-25T09:00:00");
  TestClock() {
    setTrackerClockForTesting([this] { return now; });
  }
  ~TestClock() { setTrackerClockForTesting(nullptr); }
  void set(const char* iso) { now = *parseEntryTime(iso); }
};

class InScratchFolder {
 public:
  InScratchFolder() {
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) old_ = buf;
    if (::chdir(dir.path().c_str()) != 0) old_.clear();
  }
  ~InScratchFolder() {
    if (!old_.empty() && ::chdir(old_.c_str()) != 0) return;
  }
  ScratchFolder dir;

 private:
  std::string old_;
};

struct Shown {
  std::string text;
  MessageIcon icon;
  AnswerSet answers;
};

class Recorder : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon icon, AnswerSet answers) override {
    shown.push_back({std::string(text), icon, answers});
    if (answers == AnswerSet::kOk) return Answer::kOk;
    if (replies.empty()) return Answer::kNo;
    const Answer a = replies.front();
    replies.pop_front();
    return a;
  }
  // The texts shown, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : shown) out.push_back(m.text);
    return out;
  }
  std::vector<Shown> shown;
  std::deque<Answer> replies;  // answers to questions; No once they run out
};

}  // namespace px::testing
