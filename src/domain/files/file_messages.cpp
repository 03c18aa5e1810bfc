/*
 * Maps a FileError and a path to the text shown to the user. Opening and saving have separate
 * switches because one cause reads differently in each: kAccessDenied is a failed read in the
 * first and a failed write in the second. Causes without a case of their own get the general text
 * of that operation.
 */
#include "domain/files/file_messages.h"

#include "resources/string_table.h"

namespace px {

namespace {

// Texts of failed opens and saves.
enum FileTextId : int {
  // These numbers are looked up with str(), so each must stay equal to its entry in the string
  // table.
  kUnexpectedFormat = 90000,
  kCannotFind = 90001,
  kCannotRead = 90002,
  kCannotWrite = 90003,
  kDiskFull = 90004,
  kReadError = 90005,
  kWriteError = 90006,
  kInvalidFilename = 90007,
  kFailedToOpen = 90008,
  kFailedToSave = 90009,
  kFolderNotWritable = 90016,
  kChangedOnDisk = 90019,
};

std::string fileText(int id, const std::string& path) { return formatText(str(id), {path}); }

}  // namespace

std::string documentOpenErrorText(FileError error, const std::string& path) {
  switch (error) {
    case FileError::kBadFormat:
      return fileText(kUnexpectedFormat, path);
    case FileError::kNotFound:
      return fileText(kCannotFind, path);
    case FileError::kAccessDenied:
      return fileText(kCannotRead, path);
    case FileError::kIoError:
      return fileText(kReadError, path);
    default:
      return fileText(kFailedToOpen, path);
  }
}

std::string fileSaveErrorText(FileError error, const std::string& path) {
  switch (error) {
    case FileError::kNotFound:
      return fileText(kCannotFind, path);
    case FileError::kAccessDenied:
      return fileText(kCannotWrite, path);
    case FileError::kDiskFull:
      return fileText(kDiskFull, path);
    case FileError::kIoError:
      return fileText(kWriteError, path);
    case FileError::kInvalidName:
      return fileText(kInvalidFilename, path);
    case FileError::kFolderNotWritable:
      // The unqualified name is the text id above; the FileError of the same name is scoped and
      // does not clash.
      return fileText(kFolderNotWritable, path);
    default:
      return fileText(kFailedToSave, path);
  }
}

std::string replaceChangedFileQuestion(const std::string& path) { return fileText(kChangedOnDisk, path); }

}  // namespace px
