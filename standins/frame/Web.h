#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace StandIns {

struct WebCall {
    /// Empty when absent. `name` is in lower case.
    std::string Header(const std::string& name) const { return ValueIn(Headers, name); }
    std::string Parameter(const std::string& name) const { return ValueIn(Query, name); }

    std::string Method;
    std::string Path;
    std::vector<std::string> Captures;  ///< The groups of the route's pattern.
    std::map<std::string, std::string> Query;
    std::map<std::string, std::string> Headers;
    std::string Body;

private:
    static std::string ValueIn(const std::map<std::string, std::string>& values, const std::string& name) {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
};

struct WebReply {
    static WebReply Json(std::string body, int status = 200) { return {status, std::move(body), "application/json"}; }

    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain";
    std::map<std::string, std::string> Headers;
};

/// What it throws is answered with status 500.
using WebHandler = std::function<WebReply(const WebCall&)>;

}  // namespace StandIns
