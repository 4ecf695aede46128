// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Announcer.h"

#include "AccessibilityBridge.h"
#include "Notice.h"

#include <QAccessible>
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

} // namespace

Announcer::Announcer(QWidget& window, std::function<bool()> settled, QString firstEnding)
    : QObject(&window)
    , window_(window)
    , settled_(std::move(settled))
    , firstEnding_(std::move(firstEnding)) {
    // A control that takes the focus takes it from the notice too.
    connect(qApp, &QApplication::focusChanged, this, &Announcer::noticesLetGoOfTheFocus);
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

void Announcer::sayLast(const QStringList& pieces) {
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty()) {
            details_ << piece.trimmed();
        }
    }
    tellWhenSettled();
}

void Announcer::tellWhenSettled() {
    if (hasNews() && !std::exchange(scheduled_, true)) {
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

void Announcer::noticesLetGoOfTheFocus() {
    for (QObject* notice : children()) {
        static_cast<Notice*>(notice)->setHoldsTheFocus(false);
    }
}

QObjectList Announcer::noticesIn(const QWidget& window) {
    const auto* announcer =
        window.findChild<const Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer->children() : QObjectList();
}

void Announcer::tellIfSettled() {
    if (!hasNews() || !settled_()) {
        return;
    }
    auto* notice = new Notice(asMessage(std::exchange(news_, {}) + std::exchange(details_, {})),
                              window_, this);
    if (bridgeGivesNewsTheFocus()) {
        noticesLetGoOfTheFocus();
        notice->setHoldsTheFocus(true);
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
