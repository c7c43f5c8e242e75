#pragma once
// Small pieces every request to the CUPS scheduler uses: an owner for an IPP
// message, and what counts as a successful answer.

#include <cups/cups.h>
#include <memory>

namespace tumblepick {

struct FreeIpp
{
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppAnswer = std::unique_ptr<ipp_t, FreeIpp>;

// Every status below the redirections is a success (ok, ok-ignored, ...).
inline bool IsSuccess(ipp_status_t status)
{
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// An answer arrived and says the request succeeded.
inline bool Answered(ipp_t* answer)
{
    return answer && IsSuccess(ippGetStatusCode(answer));
}

} // namespace tumblepick
