#pragma once
// Result<T>: the outcome of a change to one of the user's files or stores, and of
// making what is to be stored: the kind of failure, the message for the user, and
// the value when it was done.

#include <optional>
#include <string>

#include "domain/files/file_status.h"

namespace px {

template <class T>
struct [[nodiscard]] Result {
  // Why a file was not read or written; kNone when done, or when refused for a
  // reason that `message` gives (a value that cannot be stored, the file busy).
  FileError error = FileError::kNone;
  // For the user: why not; when done, a warning, what was done, or nothing.
  std::string message;
  std::optional<T> value;  // what was made or written, when done

  bool ok() const { return value.has_value(); }
  const T* operator->() const { return &*value; }
};

}  // namespace px
