#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace pelmora::test {

/// The monkey's latest actions, with the game's log between them. It is printed if the process crashes meanwhile.
class Trail {
public:
    explicit Trail(std::string heading);
    ~Trail();

    void Note(std::string line);
    /// The first line of the log that told of a fault, or of a missing text, picture or screen.
    std::string Complaint() const;
    std::string Text() const;

private:
    const std::string m_Heading;
    mutable std::recursive_mutex m_Mutex;
    std::deque<std::string> m_Lines;
    std::string m_Complaint;
};

}  // namespace pelmora::test
