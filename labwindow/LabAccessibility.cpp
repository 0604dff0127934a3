// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabAccessibility.h"

#include <QAccessibleWidget>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>
#include <vector>

#include "FieldView.h"
#include "LiveText.h"

namespace corvane::labwindow {
namespace {

using TSpan = std::pair<int, int>;

// The text cut at every boundary of the kind asked for, as [start, end) spans that cover it. A
// line, a paragraph or no boundary at all is the whole text: the words are one paragraph, which
// the label only wraps on screen.
std::vector<TSpan> Spans(const QString& text, QAccessible::TextBoundaryType type) {
  QTextBoundaryFinder::BoundaryType finderType;
  switch (type) {
    case QAccessible::CharBoundary:
      finderType = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      finderType = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      finderType = QTextBoundaryFinder::Sentence;
      break;
    default:
      return {{0, int(text.size())}};
  }
  std::vector<TSpan> spans;
  QTextBoundaryFinder finder(finderType, text);
  int start = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    spans.emplace_back(start, int(at));
    start = int(at);
  }
  if (spans.empty()) spans.emplace_back(0, int(text.size()));
  return spans;
}

// The index of the span holding `offset` (the last one for the offset just past the text), or -1.
int SpanAt(const std::vector<TSpan>& spans, int offset) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (offset >= spans[i].first && offset < spans[i].second) return int(i);
  }
  return offset == spans.back().second ? int(spans.size()) - 1 : -1;
}

QString SpanText(const QString& text, const std::vector<TSpan>& spans, int index, int* start,
                 int* end) {
  if (index < 0 || index >= int(spans.size())) {
    *start = *end = -1;
    return {};
  }
  *start = spans[std::size_t(index)].first;
  *end = spans[std::size_t(index)].second;
  return text.mid(*start, *end - *start);
}

// The words of a widget as a Text interface, for a screen reader's review keys: what the words
// are, and the widget's own selection and caret, come from the widget.
class TWordsInterface : public QAccessibleTextInterface {
 public:
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0) Selected(start, end);
  }
  int selectionCount() const override {
    int start = 0;
    int end = 0;
    return Selected(&start, &end) ? 1 : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Select(Caret(), Caret()); }
  void setSelection(int, int start, int end) override {
    Select(std::clamp(std::min(start, end), 0, characterCount()),
           std::clamp(std::max(start, end), 0, characterCount()));
  }
  int cursorPosition() const override { return Caret(); }
  void setCursorPosition(int position) override {
    position = std::clamp(position, 0, characterCount());
    Select(position, position);
  }
  QString text(int start, int end) const override {
    const QString all = Words();
    if (end < 0 || end > all.size()) end = int(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return int(Words().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = std::max(offset, characterCount());
    return {};
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    const QString all = Words();
    const std::vector<TSpan> spans = Spans(all, type);
    return SpanText(all, spans, SpanAt(spans, offset), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    const QString all = Words();
    const std::vector<TSpan> spans = Spans(all, type);
    const int at = SpanAt(spans, offset);
    return SpanText(all, spans, at < 0 ? -1 : at - 1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    const QString all = Words();
    const std::vector<TSpan> spans = Spans(all, type);
    const int at = SpanAt(spans, offset);
    return SpanText(all, spans, at < 0 ? -1 : at + 1, start, end);
  }

 protected:
  virtual QString Words() const = 0;
  // The selection as [start, end); false, leaving them alone, when nothing is selected.
  virtual bool Selected(int* start, int* end) const = 0;
  // Selects [start, end), 0 <= start <= end <= the words' length; start == end selects nothing.
  virtual void Select(int start, int end) = 0;
  virtual int Caret() const = 0;
};

// A live text: its name says what it is; its words are both its description and its text; the
// selection is the label's, and its caret the selection's end.
class TLiveTextAccessible : public QAccessibleWidget, public TWordsInterface {
 public:
  explicit TLiveTextAccessible(TLiveText* label)
      : QAccessibleWidget(label, RoleOf(label->Kind())), label_(label) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.selectableText = label_->Kind() == TLiveText::TKind::Reading;
    s.multiLine = label_->wordWrap();
    return s;
  }
  using QAccessibleWidget::text;
  using TWordsInterface::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return label_->text();
    return QAccessibleWidget::text(t);
  }

 protected:
  QString Words() const override { return label_->text(); }
  bool Selected(int* start, int* end) const override {
    if (!label_->hasSelectedText()) return false;
    *start = label_->selectionStart();
    *end = *start + int(label_->selectedText().size());
    return true;
  }
  void Select(int start, int end) override { label_->setSelection(start, end - start); }
  int Caret() const override {
    int start = 0;
    int end = 0;
    return Selected(&start, &end) ? end : 0;
  }

 private:
  static QAccessible::Role RoleOf(TLiveText::TKind kind) {
    switch (kind) {
      case TLiveText::TKind::Label:
        return QAccessible::StaticText;
      case TLiveText::TKind::Reading:
        // A read-only text the user may walk through, as a read-only editor is.
        return QAccessible::EditableText;
      case TLiveText::TKind::Alert:
        return QAccessible::AlertMessage;
    }
    return QAccessible::StaticText;
  }

  TLiveText* label_;
};

// A spin box as Qt describes it, but with the step its arrows take, where Qt's own says 0. Its
// words are its editor's, as in Qt's own, which keeps the editor out of the tree.
template <typename TBox>
class TSpinBoxAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public TWordsInterface {
 public:
  explicit TSpinBoxAccessible(TBox* box)
      : QAccessibleWidget(box, QAccessible::SpinBox),
        box_(box),
        editor_(box->template findChild<QLineEdit*>()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface && editor_ != nullptr) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  using QAccessibleWidget::text;
  using TWordsInterface::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box_->text();
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return box_->value(); }
  void setCurrentValue(const QVariant& value) override {
    box_->setValue(value.value<decltype(box_->value())>());
  }
  QVariant maximumValue() const override { return box_->maximum(); }
  QVariant minimumValue() const override { return box_->minimum(); }
  QVariant minimumStepSize() const override { return box_->singleStep(); }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }
  void doAction(const QString& action) override {
    if (action == increaseAction()) {
      box_->stepUp();
    } else if (action == decreaseAction()) {
      box_->stepDown();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 protected:
  QString Words() const override { return editor_ ? editor_->text() : QString(); }
  bool Selected(int* start, int* end) const override {
    if (!editor_ || !editor_->hasSelectedText()) return false;
    *start = editor_->selectionStart();
    *end = *start + editor_->selectionLength();
    return true;
  }
  void Select(int start, int end) override {
    if (!editor_) return;
    if (start == end) {
      editor_->setCursorPosition(start);
    } else {
      editor_->setSelection(start, end - start);
    }
  }
  int Caret() const override { return editor_ ? editor_->cursorPosition() : 0; }

 private:
  TBox* box_;
  QPointer<QLineEdit> editor_;
};

QAccessibleInterface* LabInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* label = qobject_cast<TLiveText*>(object)) return new TLiveTextAccessible(label);
  if (auto* view = qobject_cast<TFieldView*>(object)) {
    return new QAccessibleWidget(view, QAccessible::Canvas);
  }
  if (auto* box = qobject_cast<QDoubleSpinBox*>(object)) {
    return new TSpinBoxAccessible<QDoubleSpinBox>(box);
  }
  if (auto* box = qobject_cast<QSpinBox*>(object)) return new TSpinBoxAccessible<QSpinBox>(box);
  // Qt's toolbar separator is a plain widget to it: a nameless filler to a screen reader.
  if (className == QLatin1String("QToolBarSeparator")) {
    return new QAccessibleWidget(widget, QAccessible::Separator);
  }
  return nullptr;
}

}  // namespace

void UseLabAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&LabInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace corvane::labwindow
