/*
 * Reads and rewrites the site number in the room information subject, the second comma-separated
 * field of a subject starting with "build"; other subjects give 0 and stay unchanged.
 */
#include "hotel/room_info_subject.h"

#include "base/number_format.h"
#include "base/numeric.h"

namespace velmora {

namespace {
bool NamesSite(const std::string& subject) {
    return subject.rfind("build", 0) == 0;
}

// For "build,3,2,1" it returns "3" with begin 6 and end 7; without a second comma the field runs
// to the end.
std::string SecondField(const std::string& subject, std::size_t& begin, std::size_t& end) {
    begin = subject.find(',');
    if (begin == std::string::npos) return "";
    ++begin;
    end = subject.find(',', begin);
    if (end == std::string::npos) end = subject.size();
    return subject.substr(begin, end - begin);
}
} // namespace

int SubjectSite(const std::string& subject) {
    if (!NamesSite(subject)) return 0;
    std::size_t begin = 0, end = 0;
    return ToInt32(ParseNumericValue(SecondField(subject, begin, end)));
}

void RenumberSiteInSubject(std::string& subject, int from, int to) {
    if (SubjectSite(subject) != from) return;
    std::size_t begin = 0, end = 0;
    SecondField(subject, begin, end);
    subject.replace(begin, end - begin, std::to_string(to));
}

} // namespace velmora
