// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "ChaseRules.h"

namespace corvane {

// The --trace rows, step,rabbit_left,rabbit_top,rabbit_cx,rabbit_cy,dog_cx,dog_cy,distance, in
// whole numbers as the stream writes them, gathered in a large buffer that goes to the stream in
// one write when it fills: a trace of millions of steps costs its formatting and little more.
class TTraceWriter {
 public:
  explicit TTraceWriter(std::ostream& out);
  TTraceWriter(const TTraceWriter&) = delete;
  TTraceWriter& operator=(const TTraceWriter&) = delete;
  ~TTraceWriter();

  // Adds the row of one step; false once the stream has failed (nothing after it can be written).
  bool Row(int64_t step, const TChaseStepResult& result, const TChaseField& field);
  // Writes what is gathered; false if the stream has failed.
  bool Flush();

 private:
  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
  char* end_;  // where the next row goes
};

}  // namespace corvane
