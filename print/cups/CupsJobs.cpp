/*
 * Puts one question about a queue's jobs to the scheduler per call, over the caller's connection,
 * and keeps nothing between calls. Both lookups start from JobRequest, which names the queue and
 * the user, then add what they want to know and read the reply. A missing or failed reply ends
 * them early with 0 or an empty list, so an empty list is no proof that the queue holds no such
 * job.
 */
#include "CupsJobs.h"

#include "CupsIpp.h"

#include <cstring>
#include <memory>

namespace tumblepick {
namespace {

// Collects one job while the reply is read. With the defaults for id and titled it fails the test
// in take, so a job missing either is not listed.
struct JobSeen
{
    int id = 0;
    bool titled = false;
    int documents = 0; // not told: none
    int created = 0;
};

// A request about dest's jobs, from this user.
ipp_t* JobRequest(ipp_op_t operation, const cups_dest_t* dest)
{
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    // Declared outside the if because uri may point into it until the request is built.
    char assembled[1024];
    if (!uri) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr,
                         "localhost", ippPort(), "/printers/%s", dest->name);
        uri = assembled;
    }
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

} // namespace

int JobState(http_t* http, const cups_dest_t* dest, int jobId)
{
    ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, dest);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    // cupsDoRequest frees the request itself, so only the response needs an owner.
    const std::unique_ptr<ipp_t, FreeIpp> response(cupsDoRequest(http, request, "/"));
    if (!Answered(response.get())) {
        return 0;
    }
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    // 0 cannot be mistaken for a state, as IPP's job states start at 3 (pending).
    return state ? ippGetInteger(state, 0) : 0;
}

QList<int> EmptyJobsOf(http_t* http, const cups_dest_t* dest, const char* title, std::time_t since)
{
    ipp_t* request = JobRequest(IPP_OP_GET_JOBS, dest);
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                 "not-completed");
    static constexpr const char* WantedAttributes[] = {"job-id", "job-name", "number-of-documents",
                                                       "time-at-creation"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr,
                  WantedAttributes);
    const std::unique_ptr<ipp_t, FreeIpp> response(cupsDoRequest(http, request, "/"));
    QList<int> found;
    if (!Answered(response.get())) {
        return found;
    }
    // Each job is one group of attributes; a separator or another group ends it.
    JobSeen job;
    const auto take = [&] {
        // With since 1000, a titled job without documents made at 1000 is listed, one made at 999
        // is not.
        if (job.id > 0 && job.titled && job.documents <= 0 && job.created >= since) {
            found.append(job.id);
        }
        job = JobSeen{};
    };
    for (ipp_attribute_t* attr = ippFirstAttribute(response.get()); attr;
         attr = ippNextAttribute(response.get())) {
        const char* name = ippGetName(attr);
        // Separators have no name. Attributes ahead of the first job land here too, harmlessly, as
        // id is still 0.
        if (ippGetGroupTag(attr) != IPP_TAG_JOB || !name) {
            take();
            continue;
        }
        if (std::strcmp(name, "job-id") == 0) {
            job.id = ippGetInteger(attr, 0);
        } else if (std::strcmp(name, "job-name") == 0) {
            const char* text = ippGetString(attr, 0, nullptr);
            job.titled = text && std::strcmp(text, title) == 0;
        } else if (std::strcmp(name, "number-of-documents") == 0) {
            job.documents = ippGetInteger(attr, 0);
        } else if (std::strcmp(name, "time-at-creation") == 0) {
            job.created = ippGetInteger(attr, 0);
        }
    }
    // The last job may have no separator after it.
    take();
    return found;
}

} // namespace tumblepick
