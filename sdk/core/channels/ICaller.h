#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>

#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// Carries one call of a service: the request goes out, the reply comes back as a message like `replyType`. Every
/// failure travels through the task. One per channel; generated clients get it when they are made.
class ICaller {
public:
    virtual ~ICaller() = default;
    virtual Task<std::shared_ptr<google::protobuf::Message>> Execute(const GenDescriptor& descriptor,
                                                                     const std::string& method,
                                                                     const google::protobuf::Message& request,
                                                                     const google::protobuf::Message& replyType) = 0;
};

/// The typed form that generated clients use.
template <class TReply, class TRequest>
Task<TReply> Execute(ICaller& caller, const GenDescriptor& descriptor, const std::string& method,
                     const TRequest& request) {
    // Every task is named before it is awaited: g++ 12 destroys a temporary in an awaited expression twice.
    auto call = caller.Execute(descriptor, method, request, TReply::default_instance());
    const std::shared_ptr<google::protobuf::Message> reply = co_await call;
    co_return std::move(static_cast<TReply&>(*reply));
}

/// The base of every generated service client. A client class also names its service class as `Service`.
class ClientBase {
public:
    virtual ~ClientBase() = default;

protected:
    ClientBase() = default;
};

/// The base of the generated client T.
template <class T>
class TypedClientBase : public ClientBase {
protected:
    TypedClientBase() = default;
};

}  // namespace Kavrin
