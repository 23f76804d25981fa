// The subject of the room information panel: a list separated by ","; a construction site reads
// "build,{site},...". Building renumbers sites, so the subject follows them.
#pragma once

#include <string>

namespace velmora {

// The site the subject names, or 0 when it shows no site.
int SubjectSite(const std::string& subject);
// A subject naming site `from` names site `to` afterwards; every other field stays.
void RenumberSiteInSubject(std::string& subject, int from, int to);

} // namespace velmora
