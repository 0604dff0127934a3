// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field saved as SVG says what it shows as the PNG does: the same caption beneath the field,
// and the caption as the file's description.

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "Export.h"
#include "FieldPainter.h"
#include "LabWindowFixture.h"

namespace corvane::labwindow {
namespace {

using SvgCaptionTest = testing::LabWindowFixture;

TEST_F(SvgCaptionTest, TheSvgHasThePngsCaptionBeneathTheField) {
  W().ToEndAction->trigger();
  const QString caption = W().PictureCaption();
  saveAs_ = dir_.filePath(QStringLiteral("field.svg"));
  W().ExportSvgAction->trigger();
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  QFile file(saveAs_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("<desc>") + caption.toHtmlEscaped()))
      << text.left(600).toStdString();

  // As tall as the captioned PNG, with words in the band beneath the field.
  const QImage png = RenderCaptioned(
      {View().Scene(), View().Map(), View().Overlays(), View().TrailColour()}, caption);
  QSvgRenderer svg(saveAs_);
  ASSERT_TRUE(svg.isValid());
  // In its own units (the size it states is in millimetres at the generator's resolution).
  EXPECT_EQ(svg.viewBox().size(), png.size());
  QImage drawn(png.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter p(&drawn);
    svg.render(&p);
  }
  int ink = 0;
  for (int y = FieldSize().height(); y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) ink += qGray(drawn.pixel(x, y)) < 128;
  }
  EXPECT_GT(ink, 100) << "no words beneath the field";
}

}  // namespace
}  // namespace corvane::labwindow
