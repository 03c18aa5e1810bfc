#pragma once
// Where the program may write a PDF file it makes from the command line (the
// printed analysis, the health report): in place of nothing, or of an earlier
// PDF file, never of a day, a tracker file or any other file of the user's that a
// mistyped name leads to. What stands at the name is looked at without opening
// anything but a regular file, so that a FIFO or device in its place can neither
// hang the program nor be written.

#include <string>

namespace px {

enum class PdfTarget {
  kFree,        // nothing there yet (a link that leads nowhere counts so), or a name
                // that cannot be looked at (its write then says why it fails)
  kEarlierPdf,  // a regular file beginning as a PDF does
  kNotRegular,  // a folder, device, FIFO or socket, or a link to one
  kNotPdf,      // a regular file that holds something else, or that cannot be read
                // to tell
};

// What stands at `path`, as a place to write a PDF.
PdfTarget pdfTargetAt(const std::string& path);
// Whether a PDF may be written there: kFree or kEarlierPdf.
inline bool mayWritePdfAt(PdfTarget target) { return target == PdfTarget::kFree || target == PdfTarget::kEarlierPdf; }

}  // namespace px
