// Where a PDF may be written: in place of nothing or of an earlier PDF only; a
// FIFO, device or folder is told apart without being opened.

#include "domain/files/pdf_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::ScratchFolder;

TEST(PdfTarget, OnlyNothingOrAnEarlierPdfMayBeReplaced) {
  ScratchFolder dir;
  std::ofstream(dir.file("old.pdf"), std::ios::binary) << "%PDF-1.4\n...";
  // Twelve zero bytes stand for a file with other content, which must not be overwritten even when
  // it is reached through a name ending in .pdf.
  std::ofstream(dir.file("day.vx4"), std::ios::binary) << std::string(12, '\0');
  // Only the first three characters of the PDF marker: a file too short to hold it counts as not a
  // PDF, as the empty one does.
  std::ofstream(dir.file("short.pdf"), std::ios::binary) << "%PD";
  std::ofstream(dir.file("empty.pdf"), std::ios::binary);
  // Opening a FIFO for reading normally waits for a writer, so a check that opened it first would
  // hang this test.
  ASSERT_EQ(::mkfifo(dir.file("fifo.pdf").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.pdf"));
  // Links are judged by what they lead to, whatever their own name says; one that leads nowhere
  // counts as free.
  std::filesystem::create_symlink(dir.file("day.vx4"), dir.file("link-to-day.pdf"));
  std::filesystem::create_symlink(dir.file("old.pdf"), dir.file("link-to-pdf.pdf"));
  std::filesystem::create_symlink(dir.file("fifo.pdf"), dir.file("link-to-fifo.pdf"));
  std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling.pdf"));
  const struct {
    const char* name;
    PdfTarget target;
  } cases[] = {
      {"new.pdf", PdfTarget::kFree},          {"dangling.pdf", PdfTarget::kFree},
      {"old.pdf", PdfTarget::kEarlierPdf},    {"link-to-pdf.pdf", PdfTarget::kEarlierPdf},
      {"day.vx4", PdfTarget::kNotPdf},        {"link-to-day.pdf", PdfTarget::kNotPdf},
      {"short.pdf", PdfTarget::kNotPdf},      {"empty.pdf", PdfTarget::kNotPdf},
      {"fifo.pdf", PdfTarget::kNotRegular},   {"link-to-fifo.pdf", PdfTarget::kNotRegular},
      {"folder.pdf", PdfTarget::kNotRegular},
  };
  for (const auto& c : cases) EXPECT_EQ(pdfTargetAt(dir.file(c.name)), c.target) << c.name;
  // A device is refused too, although writing to this one would destroy nothing.
  EXPECT_EQ(pdfTargetAt("/dev/null"), PdfTarget::kNotRegular);
  EXPECT_TRUE(mayWritePdfAt(PdfTarget::kFree));
  EXPECT_TRUE(mayWritePdfAt(PdfTarget::kEarlierPdf));
  EXPECT_FALSE(mayWritePdfAt(PdfTarget::kNotPdf));
  EXPECT_FALSE(mayWritePdfAt(PdfTarget::kNotRegular));
}

}  // namespace
}  // namespace px
