/*
 * Turns laid-out pages into Qt drawing. A PagePainter made here runs in one sequence: it reads the
 * device's metrics, settles the job's printer font, builds a QtPrintMeasure from both, lets the
 * layout produce pages of drawing operations, and replays them. Layout and replay share that one
 * measure, so text is drawn in the very fonts it was measured with. Coordinates are device pixels
 * throughout, which is why pages laid out for one device do not suit another.
 */
#include "widgets/view/printout_painter.h"

#include "models/workbench.h"

#include <algorithm>
#include <tuple>

#include <QPagedPaintDevice>
#include <QPainter>

#include "domain/day/day.h"
#include "domain/printing/plan_layout.h"
#include "domain/printing/report_layout.h"
#include "domain/files/settings_store.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kStandardPoints = 10;
// About 16.7 million pixels, a box side no text reaches, yet small enough to add to or subtract
// from a page position without overflowing an int.
constexpr int kUnbounded = 1 << 24;

QFont::StyleHint styleHintFor(int pitchAndFamily) {
  // The family is in the upper four bits; the mask drops the pitch in the lower ones. For example,
  // 0x12 becomes 0x10, a serif face.
  switch (pitchAndFamily & 0xF0) {
    case 0x10:
      return QFont::Serif;  // roman
    case 0x30:
      return QFont::Monospace;  // modern
    case 0x40:
      return QFont::Cursive;  // script
    case 0x50:
      return QFont::Decorative;  // decorative
    default:
      return QFont::SansSerif;  // swiss, or no family
  }
}

int wrapFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

// The job's printer font: the run's, or set up from the settings on this device.
PrinterFontSpec jobFont(Workbench& workbench, const PageMetrics& page) {
  return workbench.printerFont().forJob(workbench.settings(), page.standardHeight, page.dpiY);
}

}  // namespace

QFont printerQFont(const PrinterFontSpec& face, const PrintFont& variant, QPaintDevice* device) {
  QFont f(face.faceName.empty() ? QString() : toQString(face.faceName));
  f.setStyleHint(styleHintFor(face.pitchAndFamily));
  const int wanted = std::max(1, variant.height);
  f.setPixelSize(wanted);
  // Weight 0 means no preference and becomes the normal 400; other weights are held within Qt's
  // range of 100 to 900.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(variant.weight == 0 ? 400 : variant.weight, 100, 900)));
  f.setItalic(variant.italic);
  if (variant.stretch != 100) f.setStretch(std::clamp(variant.stretch, 50, 200));
  // The height asked for is the line's full height: scale the em to it.
  const int full = QFontMetrics(f, device).height();
  // Pixel size sets the em, and a line is usually taller than that. If 100 is wanted and the first
  // try measures 118, the size becomes 100 * 100 / 118 = 84, which brings the full line close to
  // 100. The product is taken in long long so that it cannot overflow.
  if (full > 0 && full != wanted)
    f.setPixelSize(std::max(1, static_cast<int>(static_cast<long long>(wanted) * wanted / full)));
  return f;
}

const QtPrintMeasure::Made& QtPrintMeasure::made(const PrintFont& font) {
  // The key holds each property of the variant that printerQFont() reads; face and device are
  // fixed for the life of the measure. References handed out stay valid, since a std::map does not
  // move its entries when others are added.
  const auto key = std::make_tuple(font.height, font.weight, font.italic, font.stretch);
  auto it = made_.find(key);
  if (it == made_.end()) {
    QFont f = printerQFont(face_, font, device_);
    it = made_.emplace(key, Made{f, QFontMetrics(f, device_)}).first;
  }
  return it->second;
}

const QFont& QtPrintMeasure::font(const PrintFont& font) { return made(font).font; }
const QFontMetrics& QtPrintMeasure::metrics(const PrintFont& font) { return made(font).metrics; }

int QtPrintMeasure::textWidth(const PrintFont& font, std::string_view text) {
  return metrics(font).horizontalAdvance(toQString(text));
}

int QtPrintMeasure::wrappedHeight(const PrintFont& font, std::string_view text, int width) {
  // Uses the same wrap flags and the same minimum width of 1 as the drawing in replayPages(), so
  // the lines break alike and the height measured is the height drawn.
  return metrics(font).boundingRect(QRect(0, 0, std::max(1, width), kUnbounded), wrapFlags(), toQString(text)).height();
}

int QtPrintMeasure::lineHeight(const PrintFont& font) { return metrics(font).height(); }
// Some fonts report a negative leading, which would pull lines together; it counts as 0.
int QtPrintMeasure::externalLeading(const PrintFont& font) { return std::max(0, metrics(font).leading()); }

PageMetrics pageMetricsOf(QPaintDevice& device) {
  PageMetrics m;
  m.width = device.width();
  m.height = device.height();
  m.dpiX = device.logicalDpiX();
  m.dpiY = device.logicalDpiY();
  // The standard font is the application's default face at 10 points, measured on this device, so
  // its pixel height grows with the resolution.
  QFont standard;
  standard.setPointSize(kStandardPoints);
  const QFontMetrics fm(standard, &device);
  m.standardHeight = fm.height();
  m.standardCharWidth = fm.averageCharWidth();
  return m;
}

void replayPages(const std::vector<PrintedPage>& pages, QPainter& painter, QPagedPaintDevice& device,
                 QtPrintMeasure& measure) {
  // Lines keep about the same thickness on paper: 4 pixels at 600 dpi. At 96 dpi the division
  // gives 0, so 1 is the least.
  const int lineWidth = std::max(1, device.logicalDpiY() / 150);
  bool first = true;
  for (const PrintedPage& page : pages) {
    if (!first) device.newPage();
    first = false;
    for (const DrawOp& op : page.ops) {
      switch (op.kind) {
        case DrawOp::Kind::kFillRect:
          // x2 and y2 lie just outside the area, while QRect's corner points lie inside it, hence
          // the - 1. From y = 10 to y2 = 40 the rows 10 to 39 are filled; with y2 = 10 one row is
          // still drawn.
          painter.fillRect(QRect(QPoint(op.x, op.y), QPoint(op.x2 - 1, std::max(op.y, op.y2 - 1))),
                           QColor::fromRgb(op.color));
          break;
        case DrawOp::Kind::kLine:
          painter.setPen(QPen(Qt::black, lineWidth));
          // This kind is horizontal and black: y2 and the operation's colour are not used, unlike
          // kSegment.
          painter.drawLine(op.x, op.y, op.x2, op.y);
          break;
        case DrawOp::Kind::kSegment:
          painter.setPen(QPen(QColor::fromRgb(op.color), lineWidth * std::max(1, op.width)));
          painter.drawLine(op.x, op.y, op.x2, op.y2);
          break;
        case DrawOp::Kind::kWrappedText:
          painter.setPen(Qt::black);
          painter.setFont(measure.font(op.font));
          painter.drawText(QRect(op.x, op.y, std::max(1, op.x2 - op.x), kUnbounded), wrapFlags(), toQString(op.text));
          break;
        case DrawOp::Kind::kText: {
          painter.setPen(Qt::black);
          painter.setFont(measure.font(op.font));
          const int h = measure.lineHeight(op.font);
          QRect box;
          int align = Qt::AlignTop | Qt::TextSingleLine;
          switch (op.align) {
            case DrawOp::Align::kLeft:
              box = QRect(op.x, op.y, kUnbounded, h);
              align |= Qt::AlignLeft;
              break;
            case DrawOp::Align::kRight:
              // For right alignment x is the right edge, so the box reaches far to the left of it
              // and the text ends just before x.
              box = QRect(op.x - kUnbounded, op.y, kUnbounded, h);
              align |= Qt::AlignRight;
              break;
            case DrawOp::Align::kCenter:
              // Centred text is the one alignment here that needs x2, as the right end of the span
              // it is centred in.
              box = QRect(op.x, op.y, std::max(1, op.x2 - op.x), h);
              align |= Qt::AlignHCenter;
              break;
          }
          painter.drawText(box, align, toQString(op.text));
          break;
        }
      }
    }
  }
}

PagePainter analysisPrintout(const CDay& day, std::string path, Workbench& workbench, std::uint16_t fatWarningLevel) {
  // The fat warning level is fixed when the printout is made, while the print flags and the font
  // are read on each run.
  return [&day, path = std::move(path), &workbench, fatWarningLevel](QPainter& painter, QPagedPaintDevice& device) {
    const PageMetrics page = pageMetricsOf(device);
    const PrinterFontSpec face = jobFont(workbench, page);
    AnalysisPrintout p;
    p.day = &day;
    p.foods = &workbench.personalFoods();
    // Copied and not moved, so the same painter can run again, for instance for a preview and then
    // the printer.
    p.path = path;
    p.flags = printFlagsFromSettings(workbench.settings());
    p.fatWarningLevel = fatWarningLevel;
    p.fontHeight = printerFontHeightAt(face, page.dpiY);
    QtPrintMeasure measure(face, &device);
    replayPages(layoutAnalysis(p, page, measure), painter, device, measure);
  };
}

PagePainter healthReportPrintout(HealthReport report, Workbench& workbench) {
  // The painter owns the report, so the caller need not keep it; the workbench is held by
  // reference and must outlive the painter.
  return [report = std::move(report), &workbench](QPainter& painter, QPagedPaintDevice& device) {
    const PageMetrics page = pageMetricsOf(device);
    QtPrintMeasure measure(jobFont(workbench, page), &device);
    replayPages(layoutHealthReport(report, page, measure), painter, device, measure);
  };
}

PagePainter planPrintout(const PlanPrintout& plan, Workbench& workbench) {
  return [plan, &workbench](QPainter& painter, QPagedPaintDevice& device) {
    const PageMetrics page = pageMetricsOf(device);
    const PrinterFontSpec face = jobFont(workbench, page);
    // Each run fills in a fresh copy, because the flags and the font height depend on the settings
    // and the device of that run.
    PlanPrintout p = plan;
    p.flags = printFlagsFromSettings(workbench.settings());
    p.fontHeight = printerFontHeightAt(face, page.dpiY);
    QtPrintMeasure measure(face, &device);
    replayPages(layoutPlan(p, page, measure), painter, device, measure);
  };
}

}  // namespace px
