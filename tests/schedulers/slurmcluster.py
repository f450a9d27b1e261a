"""A one-node Slurm cluster of the test's own on this machine: munged, slurmctld and slurmd,
started by hand from a private configuration (there is no systemd to start them), and stopped
again by their pid files. Everything lives in one folder; the ports are picked free."""
import os
import shutil
import signal
import socket
import subprocess
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class SlurmCluster:
    def __init__(self, folder):
        self.folder = folder
        self.env = None
        self.pid_files = []

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def start(self, timeout=60):
        os.makedirs(self.folder, exist_ok=True)
        for sub in ("munge", "state", "spool"):
            os.makedirs(self.path(sub), exist_ok=True)
        # munged checks that no one else may change its folders, and clients reach its socket
        # through a folder everyone may enter.
        os.chmod(self.folder, 0o755)
        os.chmod(self.path("munge"), 0o755)
        key = self.path("munge.key")
        with open(key, "wb") as f:
            f.write(os.urandom(1024))
        os.chmod(key, 0o400)
        munge_socket = self.path("munge", "munge.socket.2")
        self._daemon(["munged", "--force", f"--socket={munge_socket}", f"--key-file={key}",
                      f"--pid-file={self.path('munged.pid')}",
                      f"--log-file={self.path('munged.log')}",
                      f"--seed-file={self.path('munged.seed')}"], self.path("munged.pid"))

        host = socket.gethostname().split(".")[0]
        node = subprocess.run(["slurmd", "-C"], capture_output=True, text=True, check=True)
        node_line = next(line for line in node.stdout.splitlines()
                         if line.startswith("NodeName="))
        conf = self.path("slurm.conf")
        with open(conf, "w") as f:
            f.write(f"""ClusterName=quillmere
SlurmctldHost={host}
SlurmctldPort={free_port()}
SlurmdPort={free_port()}
AuthType=auth/munge
AuthInfo=socket={munge_socket}
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
StateSaveLocation={self.path('state')}
SlurmdSpoolDir={self.path('spool')}
SlurmctldPidFile={self.path('slurmctld.pid')}
SlurmdPidFile={self.path('slurmd.pid')}
SlurmctldLogFile={self.path('slurmctld.log')}
SlurmdLogFile={self.path('slurmd.log')}
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
MpiDefault=none
SwitchType=switch/none
KillWait=10
{node_line} State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
""")
        self.env = dict(os.environ, SLURM_CONF=conf)
        self._daemon(["slurmctld", "-i"], self.path("slurmctld.pid"))
        self._daemon(["slurmd"], self.path("slurmd.pid"))
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            state = self.run("sinfo", "-h", "-o", "%t")
            if state.returncode == 0 and state.stdout.strip() in ("idle", "mix", "alloc"):
                return
            time.sleep(0.5)
        raise RuntimeError(f"the Slurm node did not come up: {self.logs()}")

    def _daemon(self, command, pid_file):
        env = self.env or os.environ
        run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            raise RuntimeError(f"{command[0]} did not start: {run.stderr}{self.logs()}")
        self.pid_files.append(pid_file)
        deadline = time.monotonic() + 30
        while not os.path.exists(pid_file) and time.monotonic() < deadline:
            time.sleep(0.1)

    def logs(self):
        text = ""
        for name in ("munged.log", "slurmctld.log", "slurmd.log"):
            if os.path.exists(self.path(name)):
                with open(self.path(name), errors="replace") as f:
                    text += f"\n--- {name} (last lines)\n" + "".join(f.readlines()[-20:])
        return text

    def stop(self):
        # The last started first: slurmd, slurmctld, then munged, which they need to end cleanly.
        for pid_file in reversed(self.pid_files):
            try:
                with open(pid_file) as f:
                    pid = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                continue
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                try:
                    os.kill(pid, 0)
                except ProcessLookupError:
                    break
                time.sleep(0.1)
            else:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        self.pid_files = []

    def run(self, *command, env=None):
        """A Slurm command against this cluster; `env` is what a submitted job inherits."""
        env = dict(env if env is not None else os.environ, SLURM_CONF=self.path("slurm.conf"))
        return subprocess.run(list(command), env=env, capture_output=True, text=True,
                              timeout=120)
