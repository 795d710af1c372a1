#include "engine/render/emission.h"

#include "engine/scene/clock.h"

namespace engine {

void Emission::Play() {
    m_Started = Now();
    m_Stopped = kNever;
    m_Path.Clear();
}

void Emission::Stop() {
    if (IsPlaying()) m_Stopped = Now();
}

double Emission::Now() const {
    const Clock& clock = Shared<Clock>();
    return adorns ? clock.sceneryTime : clock.time;
}

double Emission::Age() const {
    return Now() - m_Started;
}

// After the late hooks, when everything stands where it will be drawn.
void Emission::OnAnimate() {
    if (IsPlaying()) m_Path.Record(Now(), Owner().WorldPosition());
}

}  // namespace engine
