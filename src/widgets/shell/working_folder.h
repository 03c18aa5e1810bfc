#pragma once
// The working folder: where the personal food file, the tracker files and the
// documents the planner and diet tracker list are kept, and where Open and Save
// As start. The program makes it its current directory at start-up, so the bare
// file names it uses resolve there.

#include <QString>

namespace px {

// "Palatix" in the user's documents folder.
QString defaultWorkingFolder();

// Creates `folder` when it is missing and makes it the current directory.
// False when that is not possible; the current directory is then unchanged.
bool enterWorkingFolder(const QString& folder);

}  // namespace px
