// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Announcer.h"

#include "AccessibilityBridge.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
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
        piece = piece.trimmed();
        if (piece.isEmpty()) {
            continue;
        }
        if (!QStringLiteral(".!?:").contains(piece.back())) {
            piece += QLatin1Char('.');
        }
        sentences << piece;
    }
    return sentences.join(QLatin1Char('\n'));
}

// A notice: the news of one step, told once. Where it takes the focus, a screen
// reader names it as it would a control, and keeps its line on a braille
// display until the next news; it is a filler, whose role goes unsaid.
// Elsewhere it is a record no one meets, and an announcement tells it.
class Notice : public QObject {
public:
    Notice(QString text, QObject* parent)
        : QObject(parent)
        , text_(std::move(text)) {}
    const QString& text() const { return text_; }
    bool holdsTheFocus() const { return holdsTheFocus_; }
    void setHoldsTheFocus(bool holds) { holdsTheFocus_ = holds; }

private:
    QString text_;
    bool holdsTheFocus_ = false;
};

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
        return t == QAccessible::Name ? notice()->text() : QString();
    }
    QAccessible::Role role() const override {
        return bridgeGivesNewsTheFocus() ? QAccessible::Client : QAccessible::Notification;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (bridgeGivesNewsTheFocus()) {
            state.focusable = true;
            state.focused = notice()->holdsTheFocus();
        } else {
            state.invisible = true;
        }
        return state;
    }

private:
    const Notice* notice() const { return static_cast<const Notice*>(object()); }
    QWidget& window_;
};

// Moves the focus that a notice holds to `notice`, or from every notice.
void moveNoticeFocus(QPointer<QObject>& focused, Notice* notice) {
    if (auto* holder = static_cast<Notice*>(focused.data())) {
        holder->setHoldsTheFocus(false);
    }
    if (notice) {
        notice->setHoldsTheFocus(true);
    }
    focused = notice;
}

} // namespace

Announcer::Announcer(QWidget& window, std::function<bool()> settled, QString firstEnding)
    : QObject(&window)
    , window_(window)
    , settled_(std::move(settled))
    , firstEnding_(std::move(firstEnding)) {
    // A control that takes the focus takes it from the notice too.
    connect(qApp, &QApplication::focusChanged, this,
            [this] { moveNoticeFocus(focused_, nullptr); });
}

void Announcer::say(const QString& text) {
    if (!text.trimmed().isEmpty()) {
        news_ << text.trimmed();
        tellWhenSettled();
    }
}

void Announcer::say(const QStringList& pieces) {
    for (const QString& piece : pieces) {
        say(piece);
    }
}

void Announcer::tellWhenSettled() {
    if (!news_.isEmpty() && !std::exchange(scheduled_, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                scheduled_ = false;
                tellIfSettled();
            },
            Qt::QueuedConnection);
    }
}

QString Announcer::asMessage(QStringList pieces) {
    if (!firstEnding_.isEmpty()) {
        pieces << std::exchange(firstEnding_, QString());
    }
    return joined(pieces);
}

QObjectList Announcer::noticesIn(const QWidget& window) {
    const auto* announcer =
        window.findChild<const Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer->children() : QObjectList();
}

void Announcer::tellIfSettled() {
    if (news_.isEmpty() || !settled_()) {
        return;
    }
    auto* notice = new Notice(asMessage(std::exchange(news_, {})), this);
    QAccessible::registerAccessibleInterface(new AccessibleNotice(notice, window_));
    if (bridgeGivesNewsTheFocus()) {
        moveNoticeFocus(focused_, notice);
        QAccessibleEvent focus(notice, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Spoken at once, whatever holds the focus; the notice stays as a record.
        QAccessibleAnnouncementEvent announcement(&window_, notice->text());
        QAccessible::updateAccessibility(&announcement);
#endif
    }
    // The notices are the announcer's only children, oldest first.
    if (children().size() > qsizetype(kNoticesKept)) {
        delete children().first();
    }
}

} // namespace zenni::ui
