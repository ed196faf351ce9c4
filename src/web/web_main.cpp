// The module's one entry point: a request's JSON text in, the response's JSON text out.

#include <emscripten.h>

#include <string>

#include "web/web_session.h"

namespace {

zolta::web::WebSession& session() {
    static zolta::web::WebSession theSession;
    return theSession;
}

}  // namespace

// The text returned stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zolta_act(const char* requestJson) {
    static std::string response;
    response = session().act(requestJson != nullptr ? requestJson : "");
    return response.c_str();
}
