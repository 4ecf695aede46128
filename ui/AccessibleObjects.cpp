// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleObjects.h"

#include "AccessibilityBridge.h"
#include "Announcer.h"
#include "Notice.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zenni::ui {

namespace {

std::vector<const char*>& frameClasses() {
    static std::vector<const char*> classes;
    return classes;
}

bool isFrame(const QObject* object) {
    return std::ranges::any_of(frameClasses(), [object](const char* frameClass) {
        return qstrcmp(object->metaObject()->className(), frameClass) == 0;
    });
}

// Screen pixels from the toolkit's logical ones, about the screen's top-left
// corner, which both share; as they are where the bridge turns them itself.
QRect inDevicePixels(const QRect& logical, const QWidget& widget) {
    if (bridgeGivesScreenPixels()) {
        return logical;
    }
    const QScreen* screen = widget.screen();
    const QPointF origin = screen ? screen->geometry().topLeft() : QPointF();
    const qreal ratio = widget.devicePixelRatioF();
    return QRectF((QPointF(logical.topLeft()) - origin) * ratio + origin,
                  QSizeF(logical.size()) * ratio)
        .toRect();
}

// The box a control shows on the screen, in screen pixels, cut to the window.
QRect deviceBox(const QWidget& widget) {
    const QRect box(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QWidget& window = *widget.window();
    const QRect inWindow = box & QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    return inWindow.isEmpty() ? QRect() : inDevicePixels(inWindow, widget);
}

// The topmost shown child of `parent` whose box holds the point, in screen
// pixels, as the pointer finds it: Qt's own takes the first child whose box
// holds it, and compares logical pixels.
QAccessibleInterface* topmostChildAt(const QAccessibleInterface& parent, int x, int y) {
    for (int index = parent.childCount() - 1; index >= 0; --index) {
        QAccessibleInterface* shown = parent.child(index);
        if (shown && !shown->state().invisible && shown->rect().contains(x, y)) {
            return shown;
        }
    }
    return nullptr;
}

// Qt hands AT-SPI each control's box in logical pixels (Qt 6.4 and 6.8 alike),
// where a screen reader's mouse review and a magnifier take screen pixels: at
// twice the density every box would be half its size, in the wrong place. So each
// control of the window is the toolkit's own accessible object, seen through this
// one, which reports its box in screen pixels, cut to the window (the question's
// label runs past the window's right edge).
class DeviceBoxes : public QAccessibleInterface {
public:
    explicit DeviceBoxes(QAccessibleInterface* toolkits)
        : toolkits_(toolkits) {}
    // The toolkit's object is the toolkit's cache's to delete.

    bool isValid() const override { return toolkits_->isValid(); }
    QObject* object() const override { return toolkits_->object(); }
    QWindow* window() const override { return toolkits_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return toolkits_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return toolkits_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        return topmostChildAt(*this, x, y);
    }
    QAccessibleInterface* parent() const override { return toolkits_->parent(); }
    QAccessibleInterface* child(int index) const override { return toolkits_->child(index); }
    int childCount() const override { return toolkits_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return toolkits_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return toolkits_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { toolkits_->setText(t, text); }
    QRect rect() const override {
        const auto* widget = qobject_cast<const QWidget*>(object());
        return widget && isValid() ? deviceBox(*widget) : QRect();
    }
    QAccessible::Role role() const override { return toolkits_->role(); }
    QAccessible::State state() const override { return toolkits_->state(); }
    QColor foregroundColor() const override { return toolkits_->foregroundColor(); }
    QColor backgroundColor() const override { return toolkits_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return toolkits_->interface_cast(type);
    }
    void virtual_hook(int id, void* data) override { toolkits_->virtual_hook(id, data); }

private:
    QAccessibleInterface* toolkits_;
};

// Set while the toolkit makes its own accessible object for a control.
bool askingTheToolkit = false;

QAccessibleInterface* controlInDevicePixels(const QString&, QObject* object) {
    if (askingTheToolkit || !object || !object->isWidgetType() || isFrame(object)) {
        return nullptr;
    }
    const QWidget* parent = static_cast<QWidget*>(object)->parentWidget();
    if (!parent || !isFrame(parent)) {
        return nullptr;
    }
    askingTheToolkit = true;
    QAccessibleInterface* toolkits = QAccessible::queryAccessibleInterface(object);
    askingTheToolkit = false;
    return toolkits ? new DeviceBoxes(toolkits) : nullptr;
}

// The property of a frame that holds the news its name begins with.
constexpr const char* kNewsInName = "zenniNewsInName";

// A frame whose accessible children are its shown widgets, and past them the
// notices told in it, which each find their place among the frame's children but
// lie beyond their count: a screen reader that looks through the window, for
// what holds the focus or for what it shows (flat review), meets the controls
// only, not old news.
class AccessibleFrame : public QAccessibleWidget {
public:
    explicit AccessibleFrame(QWidget* frame)
        : QAccessibleWidget(frame, QAccessible::Window) {}

    int childCount() const override { return int(shownControls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> controls = shownControls();
        if (index < controls.size()) {
            return index >= 0 ? controls[index] : nullptr;
        }
        const QObjectList notices = Announcer::noticesIn(*widget());
        return index - controls.size() < notices.size()
                   ? QAccessible::queryAccessibleInterface(notices[index - controls.size()])
                   : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        const QString news = widget()->property(kNewsInName).toString();
        return t == QAccessible::Name && !news.isEmpty()
                   ? news + QLatin1Char('\n') + QAccessibleWidget::text(t)
                   : QAccessibleWidget::text(t);
    }
    QRect rect() const override { return deviceBox(*widget()); }
    // Not the title's box, which lies beneath the start button and the first row
    // of options, but the control drawn on top.
    QAccessibleInterface* childAt(int x, int y) const override {
        return topmostChildAt(*this, x, y);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<QAccessibleInterface*> controls = shownControls();
        for (qsizetype index = 0; child && index < controls.size(); ++index) {
            if (controls[index]->object() == child->object()) {
                return int(index);
            }
        }
        const qsizetype notice =
            child ? Announcer::noticesIn(*widget()).indexOf(child->object()) : -1;
        return notice >= 0 ? int(controls.size() + notice) : -1;
    }

private:
    // Only the controls shown are children: a screen reader that reads a hidden
    // control's state keeps it as "not visible" for good, since the toolkit tells
    // it later only that the control shows (see announceShown).
    QList<QAccessibleInterface*> shownControls() const {
        QList<QAccessibleInterface*> controls;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* control = QAccessibleWidget::child(index);
            if (control && !control->state().invisible) {
                controls << control;
            }
        }
        return controls;
    }
};

QAccessibleInterface* accessibleFrame(const QString&, QObject* object) {
    return object && object->isWidgetType() && isFrame(object)
               ? new AccessibleFrame(static_cast<QWidget*>(object))
               : nullptr;
}

class AccessibleNotice : public QAccessibleObject {
public:
    explicit AccessibleNotice(Notice* notice)
        : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&notice()->window());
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
};

QAccessibleInterface* accessibleNotice(const QString&, QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    return notice ? new AccessibleNotice(notice) : nullptr;
}

// The one factory: the frame, each control of a frame, and the notices are
// objects of different kinds, so at most one of the three answers.
QAccessibleInterface* accessibleObject(const QString& key, QObject* object) {
    if (QAccessibleInterface* frame = accessibleFrame(key, object)) {
        return frame;
    }
    if (QAccessibleInterface* notice = accessibleNotice(key, object)) {
        return notice;
    }
    return controlInDevicePixels(key, object);
}

} // namespace

void announceShown(QWidget& control) {
    // As a new child of the window: a screen reader then reads it afresh.
    QAccessibleEvent added(&control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&added);
}

void nameWindowWithNews(QWidget& window, const QString& news) {
    window.setProperty(kNewsInName, news);
}

void presentAsFrame(const QMetaObject& widgetClass) {
    std::vector<const char*>& classes = frameClasses();
    if (classes.empty()) {
        QAccessible::installFactory(accessibleObject);
    }
    if (std::ranges::find(classes, widgetClass.className()) == classes.end()) {
        classes.push_back(widgetClass.className());
    }
}

} // namespace zenni::ui
