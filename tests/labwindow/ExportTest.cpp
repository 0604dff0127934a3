// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exports from the File menu write files that their readers take: the pictures load, the
// drawing is well-formed SVG, the table has the runner's columns; a file that cannot be written
// is reported, never passed over in silence.

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <functional>

#include "ChaseCsv.h"
#include "ChoiceTitles.h"
#include "Export.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"
#include "NamedCase.h"

namespace corvane::labwindow {
namespace {

using testing::LabWindowFixture;

// Each File menu export is triggered through its action, with the fixture's saveAs_ as the save
// dialog's answer, and the file is read back by a check suited to its kind. Messages gather in
// errors_ and the name the dialog offered in suggested_. The same rows serve three outcomes: a
// file written, a path that cannot be written and a dialog cancelled.
struct TExportCase : corvane::testing::TNamedCase {
  // A pointer to member, since the table is built before any window exists; each test applies it
  // to its own window.
  QAction* TLabWindow::*Action;
  const char* Suffix;
  std::function<void(const QString& file)> Check;
};

void IsFieldPicture(const QString& file) {
  QImageReader reader(file);
  EXPECT_EQ(reader.format(), "png");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  // The field, with its caption's band beneath.
  EXPECT_EQ(image.width(), FieldSize().width());
  EXPECT_GT(image.height(), FieldSize().height());
}

void IsSvg(const QString& file) {
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&in);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  int elements = 0;
  // Reading to the end is what brings a cut-off or badly nested file to light; an error also ends
  // the loop. The root was consumed above and is not counted, so at least six elements must lie
  // below it.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(elements, 5);
}

void IsChaseTable(const QString& file) {
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = in.readAll().split('\n');
  // A header, the start and one step, each with its newline, split into four pieces, the least
  // that passes.
  ASSERT_GT(rows.size(), 3);
  EXPECT_EQ(rows[0].toStdString(), lab::ChaseCsvHeader());
  const qsizetype columns = rows[0].count(',');
  // The start, a row per step, and the empty piece after the last newline.
  EXPECT_EQ(rows.last(), QByteArray());
  for (qsizetype i = 1; i + 1 < rows.size(); ++i) {
    EXPECT_EQ(rows[i].count(','), columns) << "row " << i;
    // Row 1 is step 0, so row 2 must begin with "1,". The comma matters: without it "10" would
    // pass for step 1.
    EXPECT_TRUE(rows[i].startsWith(QByteArray::number(i - 1) + ',')) << "row " << i;
  }
}

class ExportTest : public LabWindowFixture, public ::testing::WithParamInterface<TExportCase> {
 protected:
  // Map export reports an error until a map is ready, so the wait comes before any test body. If
  // it fails, GoogleTest skips the body.
  void SetUp() override {
    LabWindowFixture::SetUp();
    W().MapAction->setChecked(true);
    ASSERT_TRUE(WaitForMap());
    W().StepForwardAction->trigger();
  }
};

TEST_P(ExportTest, WritesAFileItsReaderTakes) {
  const QString file = dir_.filePath(QStringLiteral("out.") + GetParam().Suffix);
  saveAs_ = file;
  (W().*GetParam().Action)->trigger();
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  // The dialog was offered a name of the right kind.
  EXPECT_TRUE(suggested_.endsWith(QStringLiteral(".") + GetParam().Suffix))
      << suggested_.toStdString();
  ASSERT_TRUE(QFile::exists(file));
  GetParam().Check(file);
}

// The folder does not exist, so the file cannot be created. One message is expected, and it must
// name the path.
TEST_P(ExportTest, AFileThatCannotBeWrittenIsReported) {
  saveAs_ = dir_.filePath(QStringLiteral("no such folder/out.") + GetParam().Suffix);
  (W().*GetParam().Action)->trigger();
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].contains(QStringLiteral("no such folder"))) << errors_[0].toStdString();
  EXPECT_FALSE(QFile::exists(saveAs_));
}

TEST_P(ExportTest, CancellingTheDialogWritesNothing) {
  // An empty name is what Qt's save dialog returns when cancelled. With no path to look for, the
  // test searches the folder by suffix.
  saveAs_.clear();
  (W().*GetParam().Action)->trigger();
  EXPECT_TRUE(errors_.isEmpty());
  EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.") + GetParam().Suffix}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    FileMenu, ExportTest,
    ::testing::Values(
        TExportCase{{"view as PNG"}, &TLabWindow::ExportPngAction, "png", IsFieldPicture},
        TExportCase{{"view as SVG"}, &TLabWindow::ExportSvgAction, "svg", IsSvg},
        TExportCase{{"chase as CSV"}, &TLabWindow::ExportCsvAction, "csv", IsChaseTable},
        TExportCase{{"map as PNG"}, &TLabWindow::ExportMapAction, "png", IsFieldPicture}),
    corvane::testing::ByName{});

using MapExportTest = LabWindowFixture;

// With the map off there is nothing to save: that is said before any file name is asked for.
TEST_F(MapExportTest, NoMapIsSaidBeforeTheFileIsAskedFor) {
  saveAs_ = dir_.filePath(QStringLiteral("map.png"));
  W().ExportMapAction->trigger();
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].contains(QStringLiteral("turn on the outcome map")))
      << errors_[0].toStdString();
  EXPECT_TRUE(suggested_.isEmpty()) << "the file dialog was opened: " << suggested_.toStdString();
  EXPECT_FALSE(QFile::exists(saveAs_));
}

// The exported picture is the field as drawn, pixel for pixel, with a caption beneath that
// names the choices and the step shown.
TEST_F(MapExportTest, TheViewsPictureHasACaption) {
  Panel().LawBox->setCurrentIndex(Panel().LawBox->findData(QStringLiteral("intercept")));
  W().ToEndAction->trigger();
  const QString caption = W().PictureCaption();
  EXPECT_TRUE(caption.contains(QStringLiteral("law ") + LawTitle(lab::TPursuitLaw::Intercept)))
      << caption.toStdString();
  EXPECT_TRUE(caption.contains(QStringLiteral("step %1 of %1").arg(W().Record().LastStep())))
      << caption.toStdString();
  EXPECT_TRUE(caption.contains(OutcomeOf(W().Record()))) << caption.toStdString();
  saveAs_ = dir_.filePath(QStringLiteral("field.png"));
  W().ExportPngAction->trigger();
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  const QImage saved = QImage(saveAs_).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(saved.isNull());
  const QImage field =
      RenderField({View().Scene(), View().Map(), View().Overlays(), View().TrailColour()});
  EXPECT_EQ(saved.copy(QRect(QPoint(0, 0), FieldSize())), field);
  int ink = 0;
  for (int y = FieldSize().height(); y < saved.height(); ++y) {
    for (int x = 0; x < saved.width(); ++x) ink += qGray(saved.pixel(x, y)) < 128;
  }
  EXPECT_GT(ink, 100) << "no words beneath the field";
}

// A picture there was no memory for (RenderField gives a null image then) is reported as a file
// that cannot be written is, and nothing is written.
TEST_F(MapExportTest, APictureWithoutMemoryIsReportedNotWritten) {
  const QString file = dir_.filePath(QStringLiteral("field.png"));
  QString why;
  EXPECT_FALSE(WritePng(file, QImage(), &why));
  EXPECT_TRUE(why.contains(QStringLiteral("memory"))) << why.toStdString();
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace corvane::labwindow
