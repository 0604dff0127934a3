// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowMessage.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "AccessibleFactory.h"
#include "DragAndDrop.h"
#include "FramePlacement.h"
#include "TApplication.h"
#include "WindowManagerHints.h"

namespace corvane {
namespace {

// The box is announced as an alert when it appears: its title as the name, its message as the
// description, as a screen reader expects of a message box.
class TMessageBox : public QDialog {
 public:
  TMessageBox(QWidget* owner, QString message, const TServices& services)
      : QDialog(owner), message_(std::move(message)), services_(services) {}
  const QString& Message() const { return message_; }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    services_.AnnounceAlert(alert);
  }

 private:
  QString message_;
  const TServices& services_;
};

class TMessageBoxAccessible : public QAccessibleWidget {
 public:
  explicit TMessageBoxAccessible(TMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description || t == QAccessible::Value) return box_->Message();
    return QAccessibleWidget::text(t);
  }

 private:
  TMessageBox* box_;
};

QScreen* ScreenFor(const TForm* owner) {
  if (owner != nullptr && owner->screen() != nullptr) return owner->screen();
  return QGuiApplication::primaryScreen();
}

// Some window managers offer to minimise any window, whatever its hints: a box minimised anyway is
// shown again at once.
class TStayNormal : public QObject {
 public:
  explicit TStayNormal(QWidget& box) : box_(box) { box.installEventFilter(this); }
  ~TStayNormal() override { box_.removeEventFilter(this); }
  TStayNormal(const TStayNormal&) = delete;
  TStayNormal& operator=(const TStayNormal&) = delete;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && box_.isMinimized()) {
      QMetaObject::invokeMethod(
          this, [this] { box_.showNormal(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& box_;
};

}  // namespace

void ShowMessage(const TApplication& app, std::string_view message) {
  app.DragManager().CancelDrag();
  TForm* owner = app.MainForm();
  const TServices& services = app.Services();

  UseAccessibleInterface<TMessageBox, TMessageBoxAccessible>();
  QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  text.replace('\r', '\n');
  TMessageBox box(owner, text, services);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(QString::fromStdString(app.Title()));
  // A close button and nothing else in the frame: minimising a modal box would take the disabled
  // main window out of sight with it.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  const TStayNormal stayNormal(box);
  box.setFont(QApplication::font("QMessageBox"));

  auto* label = new QLabel(text, &box);
  label->setObjectName("message");
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QScreen* screen = ScreenFor(owner);
  const int halfScreen = screen != nullptr ? screen->geometry().width() / 2 : 640;
  const int natural = label->fontMetrics()
                          .boundingRect(QRect(0, 0, halfScreen, 10000), Qt::TextWordWrap, text)
                          .width();
  label->setFixedWidth(std::min(natural + 2, halfScreen));

  auto* ok = new QPushButton("OK", &box);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&box);
  layout->setContentsMargins(20, 16, 20, 12);
  layout->setSpacing(14);
  layout->addWidget(label);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.adjustSize();
  // The box's frame is taken to be the main window's until the window manager has framed it.
  if (screen != nullptr) {
    CentreFrame(box, screen->geometry(),
                owner != nullptr ? owner->FrameExtraOrDesigned() : QSize(0, 0));
  }
  ok->setFocus();

  // The flags above ask for a close button only, but Qt's hints from them still let a window
  // manager offer to resize the box; the hints set here leave it moving and closing.
  OfferMoveAndCloseOnly(box);

  // Queued calls run once the box's own loop handles events.
  if (app.Terminated()) {
    QMetaObject::invokeMethod(&box, &QDialog::reject, Qt::QueuedConnection);
  }
  if (services.MessageBoxShown) {
    QMetaObject::invokeMethod(
        &box,
        [&box, &services] {
          if (box.isVisible()) services.MessageBoxShown(box);
        },
        Qt::QueuedConnection);
  }
  box.exec();
}

}  // namespace corvane
