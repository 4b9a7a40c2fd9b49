"""A desktop session of the test's own: Xvfb, a session dbus-daemon, the
accessibility bus (at-spi-bus-launcher with its registry), a panel's
StatusNotifierWatcher, and the program on the lab, its interface reachable
through AT-SPI as a screen reader reaches it."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Unavailable(Exception):
    """A part of the session could not start: the test is skipped."""


def wait_until(condition, seconds=20, step=0.02):
    give_up = time.monotonic() + seconds
    while time.monotonic() < give_up:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


class Session:
    def __init__(self, program):
        self.program = program
        self.folder = tempfile.mkdtemp(prefix="glowmere-atspi-")
        self.processes = []
        self.environment = {}

    def start(self):
        """Starts every part; raises Unavailable when one cannot start."""
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __enter__(self):
        return self.start()

    def __exit__(self, *exception):
        self.close()

    def close(self):
        # Everything was started here, each in a process group of its own:
        # ending the group ends what it started in turn too (the launcher's
        # bus and registry).
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes.clear()
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def _spawn(self, words, environment=None, **options):
        process = subprocess.Popen(words, env=environment or self.environment,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon"):
            if shutil.which(tool) is None:
                raise Unavailable(f"{tool} is not installed (scripts/setup --tests)")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            raise Unavailable("at-spi-bus-launcher is not installed (scripts/setup --tests)")
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        base = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": self.path("config"),
            "LANG": "C.UTF-8",
        }
        self.environment = dict(base)
        self.environment["DISPLAY"] = self._start_x()
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
        self._start_accessibility_bus()
        self._start_panel()
        self._start_program()

    def _start_x(self):
        read, write = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                     "-nolisten", "tcp", "-auth", "/dev/null"], dict(os.environ),
                    pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise Unavailable("Xvfb did not start")
        return ":" + number

    def _start_bus(self):
        socket = self.path("bus")
        config = self.path("bus.conf")
        with open(config, "w") as out:
            out.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration '
                      '1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">'
                      f"<busconfig><type>session</type><listen>unix:path={socket}</listen>"
                      '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                      '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n')
        daemon = self._spawn(["dbus-daemon", "--nofork", "--config-file=" + config,
                              "--print-address=1"], dict(self.environment),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = daemon.stdout.readline().strip()
        if not address:
            raise Unavailable("dbus-daemon did not start")
        return address

    def _start_accessibility_bus(self):
        self._spawn([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        ask = ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
               "/org/a11y/bus", "org.a11y.Bus.GetAddress"]

        def address():
            answer = subprocess.run(ask, env=self.environment, capture_output=True, text=True)
            return answer.stdout.strip() if answer.returncode == 0 else None

        found = wait_until(address, 10)
        if not found:
            raise Unavailable("the accessibility bus did not start")
        self.environment["AT_SPI_BUS_ADDRESS"] = found

    def _start_panel(self):
        panel = self._spawn(["/usr/bin/python3", os.path.join(HERE, "panel_watcher.py")],
                            stdout=subprocess.PIPE, text=True)
        if panel.stdout.readline().strip() != "ready":
            raise RuntimeError("the panel's watcher did not start")

    def _start_program(self):
        environment = dict(self.environment)
        environment.update({
            "GLOWMERE_PLATFORM": "simulated",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        environment.pop("AT_SPI_BUS_ADDRESS")
        self.log = open(self.path("program.log"), "w")
        self.glowmere = self._spawn([self.program], environment, stdout=self.log,
                                    stderr=subprocess.STDOUT)

    def program_log(self):
        with open(self.path("program.log")) as log:
            return log.read()

    def bus_call(self, *words):
        return subprocess.run(["dbus-send", "--session", "--print-reply=literal"] + list(words),
                              env=self.environment, capture_output=True, text=True)

    def ctl(self, *words):
        return subprocess.run([self.program, "ctl"] + list(words), env=self.environment,
                              capture_output=True, text=True)
