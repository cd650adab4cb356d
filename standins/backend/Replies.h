#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "standins/frame/Web.h"

namespace StandIns::Replies {

/// The backend's answer envelope: {"code": 200, "status": "OK", "data": ...}.
inline WebReply Ok(const nlohmann::json& data) {
    return WebReply::Json(nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump());
}

/// {"code", "status", "error", "errorCode", "errorMessage"}, as the real backend refuses a call.
inline WebReply Error(int httpCode, const std::string& error, int errorCode, const std::string& message) {
    const char* status = httpCode == 401 ? "Unauthorized" : httpCode == 404 ? "NotFound" : "BadRequest";
    return WebReply::Json(nlohmann::json{{"code", httpCode},
                                         {"status", status},
                                         {"error", error},
                                         {"errorCode", errorCode},
                                         {"errorMessage", message}}
                              .dump(),
                          httpCode);
}

inline WebReply InvalidParams(const std::string& message) {
    return Error(400, "InvalidParams", 1000, message);
}

}  // namespace StandIns::Replies
