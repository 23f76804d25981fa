// The requests the game sends, line by line as its servers expect them.
#pragma once

#include <cstddef>
#include <string>

#include "online/http_url.h"

namespace velmora {

// The live update's download. The servers have always seen the misspelt "Content-Lenght: 0" and rely on
// nothing else; it stays as it is.
std::string GetRequest(const HttpUrl& url);
// The bug report's header, before a body of this many bytes.
std::string PostRequestHeader(const HttpUrl& url, std::size_t bodyLength);

} // namespace velmora
