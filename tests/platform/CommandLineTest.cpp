// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QStyle>

#include "TApplication.h"

namespace corvane {
namespace {

// The program's own command line, as the system started it.
QStringList RawArguments() {
  QFile file("/proc/self/cmdline");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList arguments = QString::fromLocal8Bit(file.readAll()).split(QChar(0));
  if (!arguments.isEmpty() && arguments.back().isEmpty()) arguments.removeLast();
  return arguments;
}

// Started with Qt's own options, which the program must not heed.
TEST(CommandLineTest, QtOptionsHaveNoEffect) {
  const QStringList raw = RawArguments();
  ASSERT_TRUE(raw.contains("-reverse") && raw.contains("-style"))
      << "run with -reverse -style windows";
  EXPECT_EQ(QCoreApplication::arguments(), QStringList{raw.front()});
  EXPECT_FALSE(QGuiApplication::isRightToLeft()) << "-reverse would mirror the window";
  EXPECT_NE(qApp->style()->name(), "windows");
}

}  // namespace
}  // namespace corvane
