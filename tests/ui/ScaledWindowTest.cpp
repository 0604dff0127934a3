// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at the screen's density, on a screen large enough for any growth: run at 96,
// 120, 144 and 192 pixels per inch.

#include <QGuiApplication>
#include <QScreen>

#include "MainWindowFixture.h"
#include "MulDiv.h"
#include "ScreenDensity.h"

namespace corvane {
namespace {

using testing::MainWindowFixture;

// Every control of the window, at every depth, with its bounds in the window's client area.
std::vector<std::pair<std::string, QRect>> ControlsInWindow(const TForm& form) {
  std::vector<std::pair<std::string, QRect>> controls;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (const auto* control = dynamic_cast<const TControl*>(widget)) {
      controls.emplace_back(control->Name(), QRect(widget->mapTo(&form, QPoint()), widget->size()));
    }
  }
  return controls;
}

TEST_F(MainWindowFixture, ClientAreaGrowsWithControlsThatGrewAtLoad) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(3840, 2160))
      << "the test needs its large offscreen screen";
  const int ppi = ScreenPixelsPerInch();
  // The ratio the controls were scaled by: the height of "0" in the form's font over 16.
  const int m = TextHeight(ToQFont(form_->Font()));
  if (ppi == 120) {
    ASSERT_EQ(m, 16);
  }
  if (m <= 16) {
    EXPECT_EQ(form_->size(), QSize(1362, 686)) << "at " << ppi << " ppi the window is as designed";
  } else {
    EXPECT_EQ(form_->size(), QSize(MulDiv(1362, m, 16), MulDiv(686, m, 16)))
        << "at " << ppi << " ppi, ratio " << m << "/16";
  }
  const auto controls = ControlsInWindow(*form_);
  ASSERT_GE(controls.size(), 19u);
  for (const auto& [name, bounds] : controls) {
    EXPECT_TRUE(form_->rect().contains(bounds))
        << name << " at " << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x"
        << bounds.height() << " lies outside the window's " << form_->width() << "x"
        << form_->height() << " at " << ppi << " ppi";
  }
}

}  // namespace
}  // namespace corvane
