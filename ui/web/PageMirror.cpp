// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The window copied into the page for a screen reader (see PageMirror.h): the
// copy is kept up with the window once the window has dealt with what came,
// and the page's focus follows the window's.
#include "PageMirror.h"

#include "ControlCopies.h"
#include "PageElements.h"
#include "PageNotices.h"
#include "ui/Announcer.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace zenni::ui {

namespace {

using emscripten::val;

// The toolkit's own mirror (Qt 6.8) is switched on by a button of its own that a
// player must first find; even then it gives a check box no name, a label as a
// text field and no element the focus, and it drops announcements. This one
// takes its place: the toolkit's button is taken away, so that its mirror never
// starts beside this one.
constexpr const char* kToolkitMirrorButton = "button.hidden-visually-read-by-screen-reader";
// Long enough for a browser to tell one change to a screen reader before the
// next: two in one go it may tell as the last alone.
constexpr int kFocusToldAfter = 250; // ms
// How long after the page has loaded the window comes into it: a screen reader
// reads a page out as it finishes loading, and takes no focus for an
// application's while it reads (Orca 43 with Firefox); the page's box holds the
// focus meanwhile (index.html).
constexpr int kEntryAfterLoad = 1000; // ms

class PageMirror;
PageMirror* mirror = nullptr; // the toolkit's update handler takes no context

class PageMirror : public QObject {
public:
    explicit PageMirror(QWidget& window)
        : QObject(&window)
        , window_(window) {
        mirror = this;
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &PageMirror::refresh);
        dropOldNotices_.setSingleShot(true);
        dropOldNotices_.setInterval(kFocusToldAfter);
        connect(&dropOldNotices_, &QTimer::timeout, this, [this] {
            if (notices_) {
                notices_->dropOld();
            }
        });
        qApp->installEventFilter(this);
        QAccessible::installUpdateHandler(&PageMirror::accessibilityUpdate);
        refresh_.start();
    }
    ~PageMirror() override {
        QAccessible::installUpdateHandler(nullptr);
        mirror = nullptr;
    }

    void activated(const std::string& id) {
        if (copies_) {
            copies_->activate(id);
        }
    }

private:
    // Every change the window tells a screen reader of, a notice taking the
    // focus among them.
    static void accessibilityUpdate(QAccessibleEvent*) {
        if (mirror) {
            mirror->refresh_.start();
        }
    }

    // And anything it shows otherwise, moves or greys.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::FocusIn:
        case QEvent::EnabledChange:
        case QEvent::DynamicPropertyChange:
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && (widget == &window_ || window_.isAncestorOf(widget))) {
                refresh_.start();
            }
            break;
        default:
            break;
        }
        return false;
    }

    // The toolkit's box under the window's canvas, where the page's focus may
    // rest and from which keys go on to the window.
    bool findBox() {
        if (!box_.isUndefined()) {
            return true;
        }
        const QWindow* handle = window_.windowHandle();
        if (!handle) {
            return false;
        }
        const std::string canvasKey = "!qtwindow" + std::to_string(handle->winId());
        const val canvas = val::module_property("specialHTMLTargets")[canvasKey];
        if (canvas.isUndefined() || canvas.isNull()) {
            return false;
        }
        val box = canvas["parentElement"].call<val>("querySelector",
                                                    std::string(".qt-window-a11y-container"));
        if (box.isNull()) {
            return false;
        }
        // The toolkit lays its button in the box as it shows the window, once;
        // it goes at once, so that nothing of it is read out as the page loads.
        removeToolkitMirrorButton(box);
        if (!loadedAWhileAgo(box)) {
            return false;
        }
        box_ = box;
        application_ = web::newElement(box);
        application_.call<void>("setAttribute", std::string("role"), std::string("application"));
        // The role in the player's language, where a screen reader has no word
        // of its own for it (Orca 43 and 48 say "embedded").
        application_.call<void>("setAttribute", std::string("aria-roledescription"),
                                std::string("приложение"));
        application_.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        application_.call<void>("setAttribute", std::string("id"), std::string("zenni-window"));
        // Laid over the window before it comes into the page: a browser makes
        // a screen reader's object anew for an element that changes its
        // layout, and a screen reader that knew the old one may leave the
        // application for the page.
        placeApplication();
        box_.call<void>("appendChild", application_);
        entry_ = Entry::Made;
        copies_ = std::make_unique<web::ControlCopies>(window_, application_);
        // The news inside the application too: their focus keeps a screen
        // reader in the mode that passes the keys on.
        notices_ = std::make_unique<web::PageNotices>(application_);
        return true;
    }

    // The application over the whole window, at the scale the window is
    // drawn at; written only when that changes (see findBox).
    void placeApplication() {
        if (const QRect box = web::inPage(window_, window_.rect()); box != applicationBox_) {
            web::placeOver(application_, box);
            applicationBox_ = box;
        }
    }

    void refresh() {
        if (!findBox()) {
            refresh_.start(100); // the window not yet in the page
            return;
        }
        refresh_.setInterval(0);
        placeApplication();
        // The application comes into the page unnamed, is named a moment later,
        // and takes the focus a moment after that (see followFocus).
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
        if (window && entry_ != Entry::Made) {
            web::setAttribute(application_, "aria-label",
                              window->text(QAccessible::Name).toStdString());
        }
        copies_->update();
        notices_->update(Announcer::noticesIn(window_));
        // The focus moves on before the copy that held it goes, which would
        // leave it on the page's body, out of the window's reach.
        followFocus();
        copies_->dropGone();
        // The notice before goes once the new one's focus is told: a screen
        // reader that sees the notice it was reading go takes the next one as
        // where it now is, and hears of no focus coming to it.
        dropOldNotices_.start();
    }

    // The page's focus follows the window's while it is in the toolkit's part
    // of the page (on the window's canvas, which a screen reader cannot read, on
    // a copy or a notice), or on nothing: the page holds nothing but the window.
    // A notice that holds the focus has it; else the copy of the control that
    // has the window's focus.
    void followFocus() {
        // The toolkit's part is a shadow tree, whose focused element the
        // document does not name.
        const val toolkitPart = box_.call<val>("getRootNode");
        val focused = toolkitPart["activeElement"];
        if (focused.isNull() || focused.isUndefined()) {
            // Elsewhere in the page: on nothing, or on the page's box around
            // the window, which holds it as the page opens.
            const val active = box_["ownerDocument"]["activeElement"];
            if (!active.isNull() && !active.call<bool>("contains", toolkitPart["host"])) {
                return;
            }
            focused = active;
        }
        val options = val::object();
        options.set("preventScroll", true);
        if (entry_ != Entry::Entered || !application_.call<bool>("contains", focused)) {
            // Each a moment after the last, so that a screen reader has been
            // told of one before the next: one that meets a named application
            // put into the part of the page that holds the focus may take it as
            // where the focus already is, and hear of no focus coming to it
            // (Orca 43 with Firefox), nor turn to the mode that passes the keys
            // on. Then the focus comes into the application itself first, from
            // elsewhere in the page (the page's box as it opens, or the toolkit's
            // canvas, clicked), so that a screen reader with a browse mode takes
            // it for an application whose keys are its own (Orca 43 and 48
            // switch to focus mode only for a focus on the application itself),
            // and says it, as the desktop's window is named when it opens; and a
            // moment later to what holds the window's.
            if (entry_ == Entry::Made) {
                entry_ = Entry::Named; // named by the next refresh
            } else if (entry_ == Entry::Named) {
                entry_ = Entry::Entered; // and open to the focus after it
            } else {
                application_.call<void>("focus", options);
            }
            refresh_.start(kFocusToldAfter);
            return;
        }
        val target = notices_->holdingTheFocus();
        if (target.isUndefined()) {
            target = copies_->copyOf(window_.focusWidget());
        }
        // The window itself holding its focus (its control greyed, with none to
        // take it), the page's stays where it is, so that no screen reader
        // names the application between a step and its news.
        if (!target.isUndefined() && !focused.strictlyEquals(target)) {
            target.call<void>("focus", options);
        }
    }

    // Whether the page loaded at least kEntryAfterLoad ago.
    bool loadedAWhileAgo(const val& box) {
        if (box["ownerDocument"]["readyState"].as<std::string>() != "complete") {
            return false;
        }
        if (!loaded_.isValid()) {
            loaded_.start();
        }
        return loaded_.hasExpired(kEntryAfterLoad);
    }

    static void removeToolkitMirrorButton(const val& box) {
        for (val button = box.call<val>("querySelector", std::string(kToolkitMirrorButton));
             !button.isNull();
             button = box.call<val>("querySelector", std::string(kToolkitMirrorButton))) {
            button.call<void>("remove");
        }
    }

    QWidget& window_;
    QTimer refresh_;
    QTimer dropOldNotices_;
    QElapsedTimer loaded_;
    val box_ = val::undefined();
    QRect applicationBox_;
    val application_ = val::undefined();
    std::unique_ptr<web::ControlCopies> copies_;
    std::unique_ptr<web::PageNotices> notices_;
    // How far the application has come into the page: put in, named, then
    // open to the focus.
    enum class Entry { Made, Named, Entered };
    Entry entry_ = Entry::Made;
};

void copyActivated(val event) {
    event.call<void>("stopPropagation");
    if (mirror) {
        mirror->activated(event["currentTarget"]["id"].as<std::string>());
    }
}

void copyKeepsItsPress(val event) {
    event.call<void>("stopPropagation");
}

EMSCRIPTEN_BINDINGS(zenni_page_mirror) {
    emscripten::function("zenniCopyActivated", &copyActivated);
    emscripten::function("zenniCopyKeepsItsPress", &copyKeepsItsPress);
}

} // namespace

void mirrorInPage(QWidget& window) {
    new PageMirror(window);
}

} // namespace zenni::ui
