/*
 * Fetches a package's bundle in one of three ways and then serves assets from it. A request moves
 * the package's record to Loading and starts a routine on the asset loader; the routine turns the
 * bytes into a bundle and settles the record, which answers everyone who waited. The way of
 * reading is one value for the process, looked up when a load starts, so a change leaves reads
 * under way as they are. LoadAsset never starts a read: it needs a record that is already Loaded.
 */
#include "framework/bundles/AssetBundleLoader.h"

#include <fmt/format.h>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Strings.h"
#include "engine/net/http/WebRequest.h"
#include "framework/assets/AssetLoader.h"
#include "framework/bundles/BundleHooks.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

constexpr std::string_view c_BundlesPathFormat = "{0}/Bundles/{1}";

const Engine::Setting<std::string> c_BundlesUrl{"bundles.url", "",
                                                "Address that stands for the streaming folder in requests for bundles"};

struct BundleReading {
    EBundleLoading Mode = EBundleLoading::WebRequest;
};

std::string BundlePath(const QBBundle& record) {
    return fmt::format(c_BundlesPathFormat, Engine::DataFolders::Streaming().string(), record.Reference.ToString());
}

Engine::HttpRequest BundleRequest(const QBBundle& record) {
    // Only the reference is escaped here, so the setting has to hold an address that is already
    // valid in a URL.
    if (!c_BundlesUrl.Get().empty()) {
        return Engine::HttpRequest::Get(
            fmt::format(c_BundlesPathFormat, c_BundlesUrl.Get(), Engine::EscapeUrl(record.Reference.ToString())));
    }
    // Escaping the whole path also turns its slashes into "%2f", which are put back here because
    // the file address needs them as separators.
    auto request = Engine::HttpRequest::Get(
        "file://" + Engine::Strings::Replace(Engine::EscapeUrl(BundlePath(record)), "%2f", "/"));
    request.AllowLocalFile = true;
    return request;
}

// A hook that returns false means failure: the file system is not tried after it, and whatever it
// wrote to the bytes is dropped.
std::optional<Engine::Bytes> ReadThroughPlatform(const std::string& path) {
    if (!BundleHooks::Get().LoadFile) {
        return Engine::Files::ReadBytes(path);
    }
    Engine::Bytes bytes;
    return BundleHooks::Get().LoadFile(path, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}

// The key is the word "Bundle" and not the package's reference, so the hook gets the same key for
// all reads.
void MarkRead(bool ended) {
    CallIfSet(BundleHooks::Get().MarkTime, "Bundle", ended);
}

void LogBundleFailure(const ReferenceKey& reference, std::string_view reason) {
    QBLog::LogRed("Error", fmt::format("AssetLoader.GetBundle('{}') failed - {}", reference.ToString(), reason));
}

// The bundle has to be in the record before the state changes, since entering Loaded builds the
// name table from it and runs callbacks that may load assets at once. A null bundle is what makes
// the read a failure.
void EndRead(QBBundle& record, std::shared_ptr<AssetBundle> bundle, std::string_view failure) {
    MarkRead(true);
    record.Bundle = std::move(bundle);
    if (!record.Bundle) {
        LogBundleFailure(record.Reference, failure);
    }
    record.SetState(record.Bundle ? EBundleState::Loaded : EBundleState::Failed);
}

// The routine takes the pointer by value, so its frame keeps the record alive across the wait.
Engine::Routine ReadByWebRequest(std::shared_ptr<QBBundle> record) {
    MarkRead(false);
    const auto request = Engine::WebRequest::Send(BundleRequest(*record));
    co_await request;
    // This text is used only when no bundle results: a request that succeeded can still have
    // brought bytes that Open refuses.
    const std::string error = request->Succeeded() ? "Not an asset bundle" : request->Error();
    EndRead(*record, request->Succeeded() ? AssetBundle::Open(request->Data()) : nullptr,
            fmt::format("www.error: {} - uri: {}", error, request->Url()));
}

Engine::Routine ReadFromFile(std::shared_ptr<QBBundle> record) {
    MarkRead(false);
    co_await Engine::NextFrame();
    const std::optional<Engine::Bytes> bytes = Engine::Files::ReadBytes(BundlePath(*record));
    EndRead(*record, bytes ? AssetBundle::Open(*bytes) : nullptr, "uri: " + BundlePath(*record));
}

Engine::Routine ReadFromMemory(std::shared_ptr<QBBundle> record) {
    const std::optional<Engine::Bytes> bytes = ReadThroughPlatform(BundlePath(*record));
    if (!bytes) {
        QBLog::Log("Error", "Loading file failed.... at URI: " + BundlePath(*record));
        // Sets the state directly instead of going through EndRead, which would report the end of
        // a read whose start was not yet reported.
        record->SetState(EBundleState::Failed);
        co_return;
    }
    MarkRead(false);
    co_await Engine::NextFrame();
    EndRead(*record, AssetBundle::Open(*bytes), "uri: " + BundlePath(*record));
}

// Hands back the chosen routine without being a coroutine itself.
Engine::Routine ReadBundle(std::shared_ptr<QBBundle> record, EBundleLoading mode) {
    switch (mode) {
        case EBundleLoading::File:
            return ReadFromFile(std::move(record));
        case EBundleLoading::Memory:
            return ReadFromMemory(std::move(record));
        default:
            return ReadByWebRequest(std::move(record));
    }
}

}  // namespace

EBundleLoading AssetBundleLoader::BundleLoading() {
    return Engine::ProcessState<BundleReading>().Mode;
}

void AssetBundleLoader::SetBundleLoading(EBundleLoading loading) {
    Engine::ProcessState<BundleReading>().Mode = loading;
}

void AssetBundleLoader::LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) {
    const std::shared_ptr<QBBundle> record = GetBundle(reference);
    // A request goes on from here only for an Unloaded record. One that joins a running load
    // leaves Persistent as the first request set it, and a package that has failed is answered
    // with false and not read again.
    if (record->TakeRequest(callback)) {
        return;
    }
    record->Persistent = persistent;
    // The callback is queued and the state set before the routine exists, so the routine finds
    // both in place however early it ends.
    record->SetState(EBundleState::Loading, std::move(callback));
    AssetLoader::Instance()->StartRoutine(ReadBundle(record, BundleLoading()));
}

void AssetBundleLoader::LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) {
    // Pack stores paths in lower case, so the scene's path is lowered to match.
    LoadScene(Engine::Strings::ToLower(FormatAssetUri(reference, reference.ToString())), std::move(callback));
}

Engine::Ref<Engine::Object> AssetBundleLoader::LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                                         std::string_view assetName, bool logError, bool) {
    const std::shared_ptr<QBBundle> record = GetBundle(reference);
    if (record->State() == EBundleState::Loaded) {
        return record->LoadAsset(type, assetName, logError);
    }
    if (logError) {
        LogBundleFailure(reference, "bundle state: " + Engine::EnumName(record->State()));
    }
    return nullptr;
}

}  // namespace ZADidaz
