// fontconfig's set-up is safe to run beside other fontconfig calls: whoever
// comes second finds the configuration in place, so Qt may use fonts before
// Wait() without harm, only without the head start.

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace tumblepick {

FontConfigWarmUp::FontConfigWarmUp() : m_reader([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp()
{
    Wait();
}

void FontConfigWarmUp::Wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace tumblepick
