// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "AccessibleFactory.h"
#include "DragAndDrop.h"
#include "FramePlacement.h"
#include "TApplication.h"

namespace corvane {
namespace {

// A form is a top-level window: a screen reader announces it as a frame, named by its caption.
class TFormAccessible : public QAccessibleWidget {
 public:
  explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

}  // namespace

TForm::TForm() : QWidget(nullptr), TControl(static_cast<QWidget&>(*this)) {
  UseAccessibleInterface<TForm, TFormAccessible>();
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetFont(TFont{});
  SetColor(clBtnFace);
}

TForm::~TForm() {
  for (const auto& unbind : unbind_) unbind();
  notifyHandlers_.clear();
  dragOverHandlers_.clear();
  endDragHandlers_.clear();
  TDragManager::Instance().CancelDragIn(*this);
}

void NoSuchComponent(std::string_view name) {
  qFatal("TForm: no control \"%s\" of the kind asked for", std::string(name).c_str());
}

void TForm::RegisterControl(TControl& control) {
  controls_[control.Name()] = &control;
}

TControl* TForm::FindComponent(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

namespace {
template <typename Map>
typename Map::mapped_type Lookup(const Map& handlers, std::string_view name) {
  if (name.empty()) return {};
  const auto it = handlers.find(name);
  if (it == handlers.end()) {
    qFatal("TForm: no handler \"%s\" published", std::string(name).c_str());
  }
  return it->second;
}

template <typename Event>
void BindEvent(Event& event, Event handler, TControl& owner,
               std::vector<std::function<void()>>& unbind) {
  if (!handler) return;
  event = std::move(handler);
  unbind.emplace_back([&event, alive = QPointer<QWidget>(&owner.Widget())] {
    if (alive != nullptr) event = nullptr;
  });
}
}  // namespace

TNotifyEvent TForm::NotifyHandler(std::string_view name) const {
  return Lookup(notifyHandlers_, name);
}
TDragOverEvent TForm::DragOverHandler(std::string_view name) const {
  return Lookup(dragOverHandlers_, name);
}
TEndDragEvent TForm::EndDragHandler(std::string_view name) const {
  return Lookup(endDragHandlers_, name);
}

void TForm::Bind(std::string_view name, TControl& owner, TNotifyEvent& event) {
  BindEvent(event, NotifyHandler(name), owner, unbind_);
}
void TForm::Bind(std::string_view name, TControl& owner, TDragOverEvent& event) {
  BindEvent(event, DragOverHandler(name), owner, unbind_);
}
void TForm::Bind(std::string_view name, TControl& owner, TEndDragEvent& event) {
  BindEvent(event, EndDragHandler(name), owner, unbind_);
}

void TForm::PublishNotify(std::string name, TNotifyEvent handler) {
  notifyHandlers_[std::move(name)] = std::move(handler);
}
void TForm::PublishDragOver(std::string name, TDragOverEvent handler) {
  dragOverHandlers_[std::move(name)] = std::move(handler);
}
void TForm::PublishEndDrag(std::string name, TEndDragEvent handler) {
  endDragHandlers_[std::move(name)] = std::move(handler);
}

QSize TForm::FrameExtraOrDesigned() const {
  const QSize real = FrameExtra(*this);
  return real.isNull() ? designedExtra_ : real;
}

void TForm::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (position_ == poScreenCenter && screen != nullptr) {
    CentreFrame(*this, screen->geometry(), FrameExtraOrDesigned());
  } else {
    move(std::max(x(), 0), std::max(y(), 0));
  }
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) return;
  activated_ = true;
  activateWindow();
  if (OnActivate) OnActivate(this);
}

void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (TApplication* app = TApplication::Instance(); app != nullptr && app->MainForm() == this) {
    app->Terminate();
  } else {
    hide();
  }
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Realign();
}

}  // namespace corvane
