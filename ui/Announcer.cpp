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

// A notice, and inside it the label that holds its text. Orca says a
// notification's name and the labels inside it, but puts only the labels on a
// braille display and in its list of recent notifications: so the text is the
// label's, and the notice itself has no name.
class Notice : public QObject {
public:
    Notice(QString text, QObject* parent)
        : QObject(parent)
        , text_(std::move(text))
        , label_(new QObject(this)) {}
    const QString& text() const { return text_; }
    QObject* label() const { return label_; }

private:
    QString text_;
    QObject* label_;
};

class AccessibleNotice : public QAccessibleObject {
public:
    AccessibleNotice(Notice* notice, QWidget& window)
        : QAccessibleObject(notice)
        , window_(window) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&window_);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(notice()->label()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == notice()->label() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Where the toolkit announces, the notice is a record no one meets.
        state.invisible = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
        return state;
    }

private:
    const Notice* notice() const { return static_cast<const Notice*>(object()); }
    QWidget& window_;
};

class AccessibleNoticeText : public QAccessibleObject {
public:
    explicit AccessibleNoticeText(QObject* label)
        : QAccessibleObject(label) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notice()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    Notice* notice() const { return static_cast<Notice*>(object()->parent()); }
};

} // namespace

Announcer::Announcer(QWidget& window, std::function<bool()> settled, QString firstEnding)
    : QObject(&window)
    , window_(window)
    , settled_(std::move(settled))
    , firstEnding_(std::move(firstEnding)) {}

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
    QAccessible::registerAccessibleInterface(new AccessibleNoticeText(notice->label()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement, which Orca 48 speaks without calling it a notification,
    // and without reading its punctuation aloud; the notice stays as a record.
    QAccessibleAnnouncementEvent announcement(&window_, notice->text());
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    // The notices are the announcer's only children, oldest first.
    if (children().size() > qsizetype(kNoticesKept)) {
        delete children().first();
    }
}

} // namespace zenni::ui
