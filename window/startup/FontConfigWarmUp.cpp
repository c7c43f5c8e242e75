// fontconfig's set-up is safe to run beside other fontconfig calls: whoever
// comes second finds the configuration in place, so Qt may use fonts before
// Wait() without harm, only without the head start.

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace tumblepick {

namespace {

// Linux starts a new thread on its parent's processor and moves it only once
// it balances its load, a few milliseconds later on a virtual machine. Until
// then the reader and Qt's start take turns on one processor, and the start
// took about 7 ms longer than with no reader at all. The reader is kept off
// the processor the window's thread is on; on a machine with one processor,
// or where that cannot be told, it runs wherever the system puts it.
void KeepOffThisProcessor(std::thread& thread)
{
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(here, &allowed);
    if (CPU_COUNT(&allowed) == 0)
        return;
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp() : m_reader([] { FcInit(); })
{
    KeepOffThisProcessor(m_reader);
}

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
