#pragma once

#include <string>
#include <vector>

namespace pelmora::test {

/// A process that is killed with this object, or with the thread that started it.
class ChildProcess {
public:
    /// Its standard output and error are appended to `logFile`. Given a `channel`, it has that descriptor for its
    /// standard input and output instead.
    ChildProcess(const std::vector<std::string>& command, const std::string& logFile, int channel = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int Id() const { return m_Id; }
    bool IsRunning();
    void Signal(int signal);
    /// Returns once every thread of it stands still.
    void Pause();
    /// The exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    void Reap(int options);

    int m_Id;
    int m_Status = -1;
};

}  // namespace pelmora::test
