#include "engine/render/emission.h"

#include "engine/scene/clock.h"

namespace engine {

void Emission::Play() {
    m_Started = Shared<Clock>().time;
    m_Stopped = kNever;
    m_Path.Clear();
}

void Emission::Stop() {
    if (IsPlaying()) m_Stopped = Shared<Clock>().time;
}

double Emission::Age() const {
    return Shared<Clock>().time - m_Started;
}

// After the late hooks, when everything stands where it will be drawn.
void Emission::OnAnimate() {
    if (IsPlaying()) m_Path.Record(Shared<Clock>().time, Owner().WorldPosition());
}

}  // namespace engine
