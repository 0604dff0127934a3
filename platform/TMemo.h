#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "TControl.h"

namespace corvane {

// An editable, word-wrapping text box with a vertical scroll bar; Lines are its text's lines.
class TMemo : public QPlainTextEdit, public TControl {
 public:
  explicit TMemo(QWidget* parent);

  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);

 protected:
  void ColorChanged() override;
};

}  // namespace corvane
