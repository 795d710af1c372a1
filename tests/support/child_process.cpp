/*
 * Forks a command, wires its streams and tracks its end. Waiting goes through Reap, which turns
 * m_Status from -1 into the final status once. The other methods read a negative m_Status as still
 * running.
 */
#include "support/child_process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmora::test {
namespace {

constexpr int kCouldNotRun = 127;
constexpr int kEndedBySignal = 128;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& logFile, int channel) {
    // Built before the fork, since the child of a threaded process may not safely allocate memory.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int parent = getpid();
    m_Id = fork();
    if (m_Id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_Id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    // If the parent died before prctl took effect, no signal will come, so the child compares
    // parent ids and quits.
    if (getppid() != parent || log < 0) _exit(kCouldNotRun);
    if (channel >= 0) dup2(channel, STDIN_FILENO);
    dup2(channel >= 0 ? channel : log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    closefrom(STDERR_FILENO + 1);
    execvp(arguments.front(), arguments.data());
    _exit(kCouldNotRun);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return m_Status < 0;
}

void ChildProcess::Signal(int signal) {
    // Once the process is reaped, its id may pass to another one.
    if (m_Status < 0) kill(m_Id, signal);
}

void ChildProcess::Pause() {
    Signal(SIGSTOP);
    Reap(WUNTRACED);
}

int ChildProcess::Wait() {
    while (m_Status < 0) Reap(0);
    return m_Status;
}

void ChildProcess::Reap(int options) {
    int status = 0;
    if (m_Status >= 0 || waitpid(m_Id, &status, options) != m_Id) return;
    // A stop reported through WUNTRACED matches neither line, so a paused process still counts as
    // running. SIGKILL gives 128 + 9 = 137.
    if (WIFEXITED(status)) m_Status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) m_Status = kEndedBySignal + WTERMSIG(status);
}

}  // namespace pelmora::test
