#pragma once
// The messages of a failed open or save of a file the program keeps (documents,
// tracker files, the personal food file), and the question before a save replaces
// a file that another program changed.

#include <string>

#include "domain/files/file_status.h"

namespace px {

// The message for a failed open or save of `path`. A save's message names no way
// out: only a document can be saved elsewhere (documentSaveErrorText says how);
// the personal food file, the tracker files and the settings live where they are.
std::string documentOpenErrorText(FileError error, const std::string& path);
std::string fileSaveErrorText(FileError error, const std::string& path);
// The question before a save replaces a file that another program changed since
// it was read (see changedOnDiskSince), naming the file; the same for documents
// and tracker files.
std::string replaceChangedFileQuestion(const std::string& path);

}  // namespace px
