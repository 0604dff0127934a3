// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include <QAbstractEventDispatcher>
#include <cctype>

#include "DragAndDrop.h"

namespace corvane {
std::string TitleFromExecutable(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

TApplication::TApplication(int& argc, char** argv, TServices services)
    : programName_(argc > 0 && argv[0] != nullptr ? argv[0] : ""),
      qtArgv_{programName_.data(), nullptr},
      qt_(std::make_unique<QApplication>(qtArgc_, qtArgv_.data())),
      services_(std::move(services)) {
  qt_->setQuitOnLastWindowClosed(false);
  // Qt's application owns it.
  dragManager_ = new TDragManager(*qt_);
  InstallFontSubstitutes();
  title_ = TitleFromExecutable(argc > 0 && argv[0] != nullptr ? argv[0] : "");
}

TApplication::~TApplication() {
  forms_.clear();
}

void TApplication::Initialize() {}

void TApplication::ShowMainForm() {
  if (mainForm_ == nullptr) return;
  mainForm_->PlaceOnScreen();
  mainForm_->show();
}

void TApplication::Run() {
  ShowMainForm();
  while (!terminated_ && mainForm_ != nullptr) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

namespace {

// Counts the events delivered while it is installed, whatever their receiver.
class TEventCounter : public QObject {
 public:
  TEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~TEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  TEventCounter(const TEventCounter&) = delete;
  TEventCounter& operator=(const TEventCounter&) = delete;
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

}  // namespace

void TApplication::ProcessMessages() {
  // Qt hands on in one call only the events posted before it began, so an event posted by a
  // handler (a repaint after a drag movement, a chain of calls) would wait for the next call.
  // Passes go on until one delivers nothing: posted events, deferred deletes, the window
  // system's queue and the repaints all that scheduled. No pass waits for an event.
  const TEventCounter delivered;
  for (int before = -1; before != delivered.Count();) {
    before = delivered.Count();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  // The loop may be waiting for an event: make its wait return so it looks at the flag (a bare
  // wake-up can be swallowed by a dispatcher that waits again when it found nothing to do).
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    dispatcher->interrupt();
  }
}

void TApplication::ReleaseForms() {
  forms_.clear();
  mainForm_ = nullptr;
  terminated_ = false;
}

}  // namespace corvane
