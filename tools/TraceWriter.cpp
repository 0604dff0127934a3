// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraceWriter.h"

#include <charconv>
#include <ostream>

namespace corvane {
namespace {

constexpr size_t kBufferBytes = size_t{1} << 20;
// A row is eight numbers of at most 20 characters and their eight separators.
constexpr size_t kLongestRow = size_t{8} * 21;

char* Put(char* at, int64_t value, char after) {
  at = std::to_chars(at, at + 20, value).ptr;
  *at = after;
  return at + 1;
}

}  // namespace

TTraceWriter::TTraceWriter(std::ostream& out)
    : out_(out), buffer_(new char[kBufferBytes]), end_(buffer_.get()) {}

// Rows not yet written are the caller's to flush: a destructor cannot say the write failed.
TTraceWriter::~TTraceWriter() = default;

bool TTraceWriter::Row(int64_t step, const TChaseStepResult& r, const TChaseField& f) {
  if (static_cast<size_t>(buffer_.get() + kBufferBytes - end_) < kLongestRow && !Flush()) {
    return false;
  }
  char* at = end_;
  at = Put(at, step, ',');
  at = Put(at, f.Rabbit.Left, ',');
  at = Put(at, f.Rabbit.Top, ',');
  at = Put(at, r.RabbitCentre.X, ',');
  at = Put(at, r.RabbitCentre.Y, ',');
  at = Put(at, f.DogCentre.X, ',');
  at = Put(at, f.DogCentre.Y, ',');
  end_ = Put(at, r.Distance, '\n');
  return static_cast<bool>(out_);
}

bool TTraceWriter::Flush() {
  out_.write(buffer_.get(), end_ - buffer_.get());
  end_ = buffer_.get();
  return static_cast<bool>(out_);
}

}  // namespace corvane
