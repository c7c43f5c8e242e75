#pragma once
// Reads the desktop's font configuration on a thread of its own while Qt
// connects to the display. Setting up fontconfig parses some fifty files of
// configuration and maps the font caches, about 9 ms that the first text the
// window lays out would otherwise wait for; Qt finds the work done. It owns
// that thread and nothing else: it chooses no fonts and loads none.
// Saves about a tenth of the time to the first complete paint.

#include <thread>

namespace tumblepick {

class FontConfigWarmUp final
{
public:
    FontConfigWarmUp();  // starts reading
    ~FontConfigWarmUp(); // waits for the reading, if nobody has
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration has been read (or failed to be: Qt then
    // meets the same failure and falls back as it always does).
    void Wait();

private:
    std::thread m_reader;
};

} // namespace tumblepick
