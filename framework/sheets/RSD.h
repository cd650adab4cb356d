#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Event.h"
#include "framework/sheets/BaseRSD.h"
#include "framework/sheets/SheetAsset.h"

namespace ZADidaz {

/// The tuning values of the program, as typed rows of named sheets.
///
/// The sheet asset is loaded through Misc's asset loader on first use, and only once: if it is missing then, every
/// sheet stays empty. Main thread only.
class RSD {
public:
    /// Loads the asset unless that was tried, and tells whether there is one.
    static bool Initialized();
    /// Refused after the first use.
    static void SetRSDPath(std::string path);

    /// New objects for the sheet's rows, in order, without those marked Skip.
    template <std::derived_from<BaseRSD> T>
    static std::vector<std::shared_ptr<T>> GetSheet(const std::string& sheet) {
        std::vector<std::shared_ptr<T>> objects;
        for (const SheetAsset::Row& row : Rows(sheet)) {
            auto object = std::make_shared<T>();
            SheetAsset::FillRow(Engine::TypeOf<T>(), object.get(), row);
            if (!object->Skip) {
                objects.push_back(std::move(object));
            }
        }
        return objects;
    }

    /// Refreshes the sheets from their online source. After a success the listeners run: first those registered with
    /// `isRsdObject`, which re-read their sheets, and then the users of the rows.
    static void PullData();

    static void RegisterOnPullSuccess(void (*onPullSuccess)(), bool isRsdObject);
    /// Removes one registration, from the list that the callback was last put in.
    static void UnregisterOnPullSuccess(void (*onPullSuccess)());

    /// The same for a method. The registration also ends with its owner.
    template <class T, class Method>
    static void RegisterOnPullSuccess(T* owner, Method onPullSuccess, bool isRsdObject) {
        Record(KeyOf(owner, onPullSuccess), isRsdObject).Subscribe(owner, onPullSuccess);
    }

    template <class Method>
    static void UnregisterOnPullSuccess(const Engine::Owner* owner, Method onPullSuccess) {
        RecordedList(KeyOf(owner, onPullSuccess)).Unsubscribe(owner, onPullSuccess);
    }

private:
    /// A callback's owner and the bytes of its pointer.
    using ListenerKey = std::pair<const Engine::Owner*, std::string>;
    struct State;

    template <class Pointer>
    static ListenerKey KeyOf(const Engine::Owner* owner, Pointer pointer) {
        return {owner, std::string(reinterpret_cast<const char*>(&pointer), sizeof pointer)};
    }

    static void Initialize();
    static std::vector<SheetAsset::Row> Rows(const std::string& sheet);
    static void OnPullCompleted(bool success);
    static Engine::Event<>& Record(const ListenerKey& key, bool isRsdObject);
    static Engine::Event<>& RecordedList(const ListenerKey& key);
};

}  // namespace ZADidaz
