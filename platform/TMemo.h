// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "TControl.h"

namespace corvane {

// Which scroll bars a memo shows, whether or not its text needs them.
enum TScrollStyle { ssNone, ssVertical };

// An editable, word-wrapping text box; Lines are its text's lines. It shows no scroll bar unless
// ScrollBars asks for one.
class TMemo : public QPlainTextEdit, public TControl {
 public:
  explicit TMemo(QWidget* parent);

  void SetScrollBars(TScrollStyle scrollBars);

  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);

 protected:
  void ColorChanged() override;
};

}  // namespace corvane
