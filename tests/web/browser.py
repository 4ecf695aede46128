# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""The web build as a player's browser gets it: the folder served as a static
web server would serve it (the right MIME types, the brotli or gzip copy where
the browser takes one), Debian's Chromium, headless, driven over the DevTools
protocol through a pipe (no port to open), Debian's Firefox ESR, headless,
driven over Marionette, and WebKitGTK's MiniBrowser on an X server of its own,
driven by WebKitWebDriver; in a network namespace of the test's own where only
127.0.0.1 exists."""
import base64
import fcntl
import http.server
import json
import os
import socket
import struct
import subprocess
import tempfile
import threading
import time


def loopback_up():
    """Brings up the loopback of a new network namespace, which starts down."""
    SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP = 0x8913, 0x8914, 0x1
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sh", b"lo", 0)
        flags = struct.unpack("16sh", fcntl.ioctl(s, SIOCGIFFLAGS, request))[1]
        fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sh", b"lo", flags | IFF_UP))


TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png"}


class Server:
    """The folder on http://127.0.0.1:PORT/, each request logged."""

    def __init__(self, folder):
        self.requests = []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?", 1)[0].lstrip("/") or "index.html"
                server.requests.append(path)
                file = os.path.join(folder, path)
                kind = TYPES.get(os.path.splitext(path)[1])
                if "/" in path or not kind or not os.path.isfile(file):
                    self.send_error(404)
                    return
                accepted = self.headers.get("Accept-Encoding", "")
                encoding = next((e for e, suffix in (("br", ".br"), ("gzip", ".gz"))
                                 if e in accepted and os.path.isfile(file + suffix)), None)
                with open(file + {"br": ".br", "gzip": ".gz", None: ""}[encoding], "rb") as f:
                    body = f.read()
                self.send_response(200)
                self.send_header("Content-Type", kind)
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


class Browser:
    """What both browsers' drivers do alike."""

    def wait_for(self, expression, seconds=120):
        """Whether `expression` (as `evaluate` takes it) comes true in time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.evaluate(expression):
                return True
            time.sleep(0.1)
        return False

    def _ended(self):
        """Waits for the browser asked to quit, and removes its profile."""
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
        subprocess.run(["rm", "-rf", self.profile])


class Chromium(Browser):
    """Headless Chromium, one page, driven by DevTools protocol commands."""

    def __init__(self, language="ru", width=1280, height=800):
        self.profile = tempfile.mkdtemp()
        read_commands, self._to_browser = os.pipe()
        self._from_browser, write_answers = os.pipe()
        # The pipe's ends at fds 3 and 4, where --remote-debugging-pipe wants them
        # (copied first, as either may be 3 or 4 already; kept open by pass_fds).
        def ends():
            commands, answers = os.dup(read_commands), os.dup(write_answers)
            os.dup2(commands, 3)
            os.dup2(answers, 4)
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--remote-debugging-pipe", "--no-sandbox",
             "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
             "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--hide-scrollbars", "--force-device-scale-factor=1",
             "--window-size=%d,%d" % (width, height), "--lang=" + language, "about:blank"],
            pass_fds=(3, 4, read_commands, write_answers), preexec_fn=ends,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(read_commands)
        os.close(write_answers)
        self._next = 0
        self._buffer = b""
        self.events = []
        target = next(t for t in self.call("Target.getTargets")["targetInfos"]
                      if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=target["targetId"],
                                 flatten=True)["sessionId"]
        self.page("Page.enable")
        self.page("Runtime.enable")
        self.set_language(language)

    def set_language(self, language):
        """The browser's language for the pages opened next: navigator.language,
        which the toolkit takes the player's locale from (the Accept-Language
        of the user agent), and the locale of Intl."""
        agent = self.evaluate("navigator.userAgent")
        self.page("Emulation.setUserAgentOverride", userAgent=agent,
                  acceptLanguage=language + "," + language.split("-")[0])
        self.page("Emulation.setLocaleOverride")
        self.page("Emulation.setLocaleOverride", locale=language)

    def _send(self, message):
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")

    def _receive(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self._next += 1
        ident = self._next
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        while True:
            answer = self._receive()
            if answer.get("id") == ident:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self.events.append(answer)

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(result["exceptionDetails"])
        return result["result"].get("value")

    def screenshot(self, x, y, width, height):
        """The page's pixels in that box, as PNG bytes."""
        data = self.page("Page.captureScreenshot", format="png", captureBeyondViewport=False,
                         clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        return base64.b64decode(data["data"])

    def mouse(self, kind, x, y, buttons=0, button="none", clicks=0):
        self.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=clicks)

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        self._ended()


class Firefox(Browser):
    """Headless Firefox, one page, driven over Marionette: its own protocol, in
    which each message is its JSON text's length, a colon, and the text, on a
    loopback port that the browser writes into its profile."""

    def __init__(self, language="ru-RU", width=1280, height=800):
        self.profile = tempfile.mkdtemp()
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in (("marionette.port", 0), ("intl.accept_languages", language),
                                ("browser.shell.checkDefaultBrowser", False),
                                ("datareporting.policy.dataSubmissionEnabled", False),
                                ("app.update.auto", False), ("browser.startup.page", 0),
                                ("layout.css.devPixelsPerPx", "1.0")):
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--marionette", "--no-remote", "--profile", self.profile,
             "--window-size", "%d,%d" % (width, height), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        end = time.monotonic() + 120
        while not os.path.exists(port_file):
            if time.monotonic() > end or self.process.poll() is not None:
                raise RuntimeError("Firefox opened no Marionette port")
            time.sleep(0.1)
        time.sleep(0.2)  # the port written whole
        with open(port_file) as f:
            port = int(f.read().strip())
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=120)
        self._buffer = b""
        self._next = 0
        self._receive()  # the greeting
        self.call("WebDriver:NewSession", capabilities={"pageLoadStrategy": "normal"})

    def _receive(self):
        while b":" not in self._buffer:
            self._buffer += self._read()
        length, rest = self._buffer.split(b":", 1)
        while len(rest) < int(length):
            rest += self._read()
        message, self._buffer = rest[:int(length)], rest[int(length):]
        return json.loads(message)

    def _read(self):
        chunk = self.socket.recv(1 << 20)
        if not chunk:
            raise RuntimeError("Firefox ended")
        return chunk

    def call(self, command, **params):
        self._next += 1
        text = json.dumps([0, self._next, command, params]).encode()
        self.socket.sendall(b"%d:%s" % (len(text), text))
        while True:
            kind, ident, error, result = self._receive()
            if kind == 1 and ident == self._next:
                if error:
                    raise RuntimeError("%s: %s" % (command, error))
                return result

    def evaluate(self, script):
        """The value of a function body's `return`."""
        return self.call("WebDriver:ExecuteScript", script=script, args=[])["value"]

    def screenshot(self):
        """The page's viewport, as PNG bytes."""
        return base64.b64decode(self.call("WebDriver:TakeScreenshot", full=False,
                                          hash=False)["value"])

    def navigate(self, url):
        self.call("WebDriver:Navigate", url=url)

    def perform(self, actions):
        """WebDriver's actions, as its standard gives them, then all released."""
        self.call("WebDriver:PerformActions", actions=actions)
        self.call("WebDriver:ReleaseActions")

    def click(self, x, y):
        """The mouse's left button pressed and released at a point of the viewport."""
        self.perform([{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y, "duration": 0},
                        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 50},
                        {"type": "pointerUp", "button": 0}]}])

    def close(self):
        try:
            self.call("Marionette:Quit")
        except (RuntimeError, OSError):
            pass
        self._ended()


class WebKit(Browser):
    """WebKitGTK's MiniBrowser on an X server of its own (Xvfb), driven by
    WebKitWebDriver over WebDriver's HTTP protocol on a loopback port, with the
    languages of `language` (WebKitGTK takes them from the environment)."""

    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, language="ru-RU", width=1280, height=800):
        import urllib.request
        self._urllib = urllib.request
        self.profile = tempfile.mkdtemp()
        # WebKitGTK's languages are the locale's: one of that language, made
        # in the profile (the system may have none but C).
        locale = language.replace("-", "_") + ".UTF-8"
        subprocess.run(["localedef", "-i", locale.split(".")[0], "-f", "UTF-8",
                        os.path.join(self.profile, locale)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        environment = dict(os.environ, HOME=self.profile, XDG_RUNTIME_DIR=self.profile,
                           LOCPATH=self.profile, LANG=locale, LANGUAGE=language.split("-")[0],
                           WEBKIT_DISABLE_COMPOSITING_MODE="1", GDK_BACKEND="x11")
        environment.pop("WAYLAND_DISPLAY", None)
        # The X server's socket in a folder of the test's own (it is the one
        # namespace's loopback anyway): display 99 there.
        self.xvfb = subprocess.Popen(
            ["Xvfb", ":99", "-screen", "0", "%dx%dx24" % (width + 200, height + 200), "-nolisten",
             "tcp", "-nolock", "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 60
        while not os.path.exists("/tmp/.X11-unix/X99"):
            if time.monotonic() > end or self.xvfb.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.1)
        environment["DISPLAY"] = ":99"
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        self.base = "http://127.0.0.1:%d" % port
        self.process = subprocess.Popen(["WebKitWebDriver", "--port=%d" % port], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 60
        while True:
            try:
                self._request("GET", "/status")
                break
            except OSError:
                if time.monotonic() > end or self.process.poll() is not None:
                    raise RuntimeError("WebKitWebDriver did not start")
                time.sleep(0.2)
        self.session = self._request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": self.MINIBROWSER,
                                         "args": ["--automation", "--geometry=%dx%d" % (width, height)]}}}})[
            "sessionId"]

    def _request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = self._urllib.Request(self.base + path, data=data, method=method,
                                       headers={"Content-Type": "application/json"})
        try:
            with self._urllib.urlopen(request, timeout=120) as answer:
                return json.loads(answer.read())["value"]
        except self._urllib.HTTPError as error:
            raise RuntimeError("%s %s: %s" % (method, path, error.read()[:500]))

    def command(self, method, path, body=None):
        return self._request(method, "/session/%s%s" % (self.session, path), body)

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})

    def evaluate(self, script):
        """The value of a function body's `return`."""
        return self.command("POST", "/execute/sync", {"script": script, "args": []})

    def screenshot(self):
        """The page's viewport, as PNG bytes."""
        return base64.b64decode(self.command("GET", "/screenshot"))

    def perform(self, actions):
        self.command("POST", "/actions", {"actions": actions})
        self.command("DELETE", "/actions")

    def close(self):
        try:
            self.command("DELETE", "")
        except (RuntimeError, OSError):
            pass
        self.process.terminate()
        self._ended()
        self.xvfb.terminate()
        self.xvfb.wait(30)
