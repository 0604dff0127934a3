#include "TApplication.h"

#include <QAbstractEventDispatcher>
#include <cctype>

namespace corvane {
namespace {
TApplication* instance = nullptr;
}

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

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)) {
  qt_->setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
  title_ = TitleFromExecutable(argc > 0 && argv[0] != nullptr ? argv[0] : "");
  instance = this;
}

TApplication::~TApplication() {
  forms_.clear();
  instance = nullptr;
}

TApplication* TApplication::Instance() {
  return instance;
}

TApplication& Application() {
  Q_ASSERT_X(instance != nullptr, "Application", "no application object");
  return *instance;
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

void TApplication::ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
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
