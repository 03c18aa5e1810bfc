#pragma once
// A stand-in for the user at the print dialogs: says whether there is a default
// printer, answers the print dialog by sending the job to a file (or to a file
// that cannot be made), gives the scripted answer to the no-printer offer and the
// PDF file name, runs the preview's pages on a PDF file, and records every call.

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include "widgets/controls/print_output.h"

namespace px {

class FakePrintPrompts : public PrintPrompts {
 public:
  FakePrintPrompts() { setPrintPrompts(this); }
  ~FakePrintPrompts() override { setPrintPrompts(nullptr); }

  bool hasDefaultPrinter() override { return printerThere; }
  bool confirmPrint(QPrinter& printer, QWidget*) override {
    calls << "print dialog";
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }
  NoPrinterChoice noPrinter(QWidget*) override {
    calls << "no printer";
    return choice;
  }
  QString pdfPath(QWidget*, const QString& suggested) override {
    calls << "pdf path " + suggested;
    return pdfTo;
  }
  void preview(QPrinter&, const PagePainter& pages, QWidget*) override {
    calls << "preview";
    QPrinter target(QPrinter::HighResolution);
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setPageSize(QPageSize(QPageSize::A4));
    target.setOutputFileName(previewTo);
    QPainter painter(&target);
    pages(painter, target);
  }
  void error(QWidget*, const QString& text) override { errors << text; }

  bool printerThere = false;
  QString printTo;  // where the print dialog sends the job; empty: the user cancels
  NoPrinterChoice choice = NoPrinterChoice::kCancel;
  QString pdfTo;      // the PDF file name given; empty: the user cancels
  QString previewTo;  // the file the preview's pages are painted into
  QStringList calls;
  QStringList errors;
};

}  // namespace px
