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

class Notice : public QObject {
public:
    Notice(QString text, QObject* parent)
        : QObject(parent)
        , text_(std::move(text)) {
        setObjectName(QStringLiteral("notice"));
    }
    const QString& text() const { return text_; }

private:
    QString text_;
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
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice*>(object())->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget& window_;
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
    QAccessibleEvent shown(notice.get(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    notices_.push_back(std::move(notice));
    if (notices_.size() > kNoticesKept) {
        notices_.erase(notices_.begin());
    }
}

} // namespace zenni::ui
