// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace zenni::ui {

namespace {

// A screen reader may read a notice some time after it was shown; a few are kept
// for it, and older ones go.
constexpr std::size_t kNoticesKept = 8;

// The pieces of the news one per line, each ending as a sentence does, so that a
// voice pauses between an option and the next as it does between sentences.
QString joined(const QStringList& pieces) {
    QStringList sentences;
    for (QString piece : pieces) {
        if (!QStringLiteral(".!?:").contains(piece.back())) {
            piece += QLatin1Char('.');
        }
        sentences << piece;
    }
    return sentences.join(QLatin1Char('\n'));
}

} // namespace

// A notice, and inside it the label that holds its text. Orca says a
// notification's name and the labels inside it, but puts only the labels on a
// braille display and in its list of recent notifications: so the text is the
// label's, and the notice itself has no name.
class Notice : public QObject {
public:
    Notice(const QString& text, QObject* parent)
        : QObject(parent)
        , text_(new QObject(this)) {
        setObjectName(QStringLiteral("notice"));
        text_->setObjectName(text);
    }
    QObject* text() const { return text_; }

private:
    QObject* text_;
};

namespace {

class AccessibleNotice : public QAccessibleObject {
public:
    AccessibleNotice(Notice* notice, QWidget& window)
        : QAccessibleObject(notice)
        , window_(window) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&window_);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(notice()->text()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == notice()->text() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    const Notice* notice() const { return static_cast<const Notice*>(object()); }
    QWidget& window_;
};

class AccessibleNoticeText : public QAccessibleObject {
public:
    explicit AccessibleNoticeText(QObject* text)
        : QAccessibleObject(text) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? object()->objectName() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

Announcer::Announcer(QWidget& window, std::function<bool()> settled)
    : QObject(&window)
    , window_(window)
    , settled_(std::move(settled)) {}

Announcer::~Announcer() = default;

void Announcer::say(const QString& text) {
    if (!text.trimmed().isEmpty()) {
        news_ << text.trimmed();
        tellWhenSettled();
    }
}

void Announcer::tellWhenSettled() {
    if (!news_.isEmpty() && !std::exchange(scheduled_, true)) {
        QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
    }
}

void Announcer::tell() {
    scheduled_ = false;
    if (news_.isEmpty() || !settled_()) {
        return;
    }
    auto notice = std::make_unique<Notice>(joined(news_), this);
    news_.clear();
    QAccessible::registerAccessibleInterface(new AccessibleNotice(notice.get(), window_));
    QAccessible::registerAccessibleInterface(new AccessibleNoticeText(notice->text()));
    QAccessibleEvent shown(notice.get(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    notices_.push_back(std::move(notice));
    if (notices_.size() > kNoticesKept) {
        notices_.erase(notices_.begin());
    }
}

} // namespace zenni::ui
