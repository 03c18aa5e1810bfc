#pragma once
// SettingsStore: the program's INI settings file.
//
// Sections and keys are matched without regard to case. Every write goes to the
// file at once, through a crash-safe replace; the file's other sections, keys,
// comments, line ends and their order are kept as they were. Reads see the file
// as it is on disk: when it changed since it was last read, it is read again. A
// file that is there but cannot be read is never overwritten.
//
// The keys of one confirmation (a dialog's OK) are written together through a
// Batch: one replace of the file holding all of them, or, when it fails, none.
//
// Writes are serialised between programs: each one takes a lock beside the file
// (its name and ".lock", removed again afterwards), reads the file afresh under
// it and applies its keys to what it read, so the keys another running program
// stored meanwhile stay.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/files/file_status.h"
#include "domain/files/ini_text.h"
#include "domain/files/setting.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class SettingsStore {
 public:
  // A store over the file at `path`; the file (and its folder) need not exist yet.
  explicit SettingsStore(std::string path);
  // A store with no file behind it: it starts empty, and writes change only what
  // later reads see (palatix-cli runs the dialogs' models over one).
  static SettingsStore inMemory();
  // A store that starts with what the file at `path` holds now and never writes
  // it: later writes change only what this store's reads see (the picture mode
  // shows the user's settings and leaves them as they were). path() names that file.
  static SettingsStore inMemoryCopyOf(std::string path);

  const std::string& path() const { return path_; }

  // The integer at section/key. A missing file, section or key gives `defaultValue`;
  // text that does not begin with a digit reads 0; the value is taken as an
  // unsigned 16-bit number.
  int readInt(std::string_view section, std::string_view key, int defaultValue) const;
  // readInt, then a value below `low` reads as `low` and one above `high` as `high`.
  int readIntClamped(std::string_view section, std::string_view key, int defaultValue, int low, int high) const;
  // The text at section/key, or `defaultValue` when it is missing.
  std::string readText(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
  bool hasKey(std::string_view section, std::string_view key) const;

  // Writes one value and saves the file at once, creating it (and its folder)
  // when needed. On failure the file and the values read stay as they were:
  // kNotStorable for a name or text with a line break (see IniText::set), the
  // file's reading error when it is there but cannot be read, else the error of
  // the save.
  FileStatus writeInt(std::string_view section, std::string_view key, int value);
  FileStatus writeText(std::string_view section, std::string_view key, std::string_view value);
  // The same, for a declared setting.
  FileStatus write(const WholeSetting& setting, int value) { return writeInt(setting.section, setting.key, value); }
  FileStatus write(const TextSetting& setting, std::string_view value) {
    return writeText(setting.section, setting.key, value);
  }

  // The file's content as it would be written now (for tests and diagnostics).
  std::string content() const;

  // The writes of one confirmation. While a batch is open, the store's writes
  // (its own and the store's writeInt/writeText) are kept in memory and seen by
  // the store's reads; commit() then stores them all in one write of the file, or
  // none of them: it gives the first write's refusal (kNotStorable), the file's
  // reading error, or the error of the save. A batch closed without commit()
  // drops its writes. A batch opened while another is open on the same store
  // joins it: its commit() only reports, and the outer one writes.
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void writeInt(std::string_view section, std::string_view key, int value);
    void writeText(std::string_view section, std::string_view key, std::string_view value);
    void write(const WholeSetting& setting, int value) { writeInt(setting.section, setting.key, value); }
    void write(const TextSetting& setting, std::string_view value) { writeText(setting.section, setting.key, value); }
    FileStatus commit();

   private:
    SettingsStore& store_;
    bool outer_ = false;
    bool done_ = false;
  };

 private:
  struct Edit {
    std::string section, key, value;
  };
  struct OpenBatch {
    int depth = 0;
    IniText view;             // what reads see: the file when the batch began, and its edits
    std::vector<Edit> edits;  // in the order written
    FileStatus first;         // the first refusal of a write
  };

  void refresh() const;
  const IniText& current() const;
  FileStatus record(std::string_view section, std::string_view key, std::string_view value);
  // Stores `edits` in one write under the lock; the store's view follows on success.
  FileStatus store(const std::vector<Edit>& edits);

  std::string path_;
  bool inMemory_ = false;
  mutable IniText text_;
  mutable FileStatus readStatus_;
  mutable bool loaded_ = false;
  mutable std::int64_t stamp_ = -1;  // modification time in ns, -1 when no file
  mutable std::int64_t size_ = -1;
  std::unique_ptr<OpenBatch> batch_;
};

// The settings file's usual place: $XDG_CONFIG_HOME/palatix/palatix.ini, or
// ~/.config/palatix/palatix.ini.
std::string defaultSettingsPath();

using PrintFlags = std::array<bool, kNutrientCount>;

// The 28 print flags of a "Print nutrients" value: every flag starts as printed,
// and each position present in the text is printed only if it holds "1".
PrintFlags printFlagsFromText(std::string_view text);
// Which nutrients a printed analysis shows: a "0"/"1" text, one place per nutrient.
inline constexpr TextSetting kPrintNutrientsSetting{{"Options", "Print nutrients"}};
// The flags as stored now in "Options" / "Print nutrients".
PrintFlags printFlagsFromSettings(const SettingsStore& settings);
int printedNutrientCount(const PrintFlags& flags);
// The 28-character "0"/"1" text of a set of print flags.
std::string printFlagsText(const PrintFlags& flags);

}  // namespace px
