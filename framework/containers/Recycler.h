#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object/ProcessState.h"

namespace ZADidaz {

/// A pool with one stack of spare objects for each type named in a call. It checks nothing and never shrinks by itself.
/// Main thread only.
class Recycler {
public:
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;

    /// The spare that was returned last, as it was then, or else a new object.
    template <typename T>
    static std::shared_ptr<T> Create() {
        std::shared_ptr<T> object;
        if (List<T>& stack = GetRecyclementStack<T>(); !stack.empty()) {
            object = std::move(stack.back());
            stack.pop_back();
        }
        if (!object) {
            object = std::make_shared<T>();
            CountCreation(typeid(T));
        }
        return object;
    }

    template <typename T>
    static void Return(std::shared_ptr<T> object) {
        GetRecyclementStack<T>().push_back(std::move(object));
    }

    /// Always empties the list. Only shared elements can go back to a stack.
    template <typename Element>
    static void ReturnList(const std::shared_ptr<std::vector<Element>>& list, bool recycleContent, bool recycleList) {
        if constexpr (requires(Element element) { element.use_count(); }) {
            if (recycleContent) {
                for (const Element& element : *list) {
                    Return(element);
                }
            }
        }
        list->clear();
        if (recycleList) {
            Return(list);
        }
    }

    /// These call Recycle on the framework objects that go back.
    template <typename T>
    static void ReturnQB(std::shared_ptr<T> object) {
        object->Recycle();
        Return(std::move(object));
    }

    template <typename T>
    static void ReturnListQB(const std::shared_ptr<List<T>>& list, bool recycleContent, bool recycleList) {
        if (recycleContent) {
            for (const std::shared_ptr<T>& element : *list) {
                element->Recycle();
            }
        }
        ReturnList(list, recycleContent, recycleList);
    }

    /// Writes how many objects of each type had to be made to the platform log.
    static void Log();

private:
    template <typename T>
    struct Stack {
        List<T> s_RecycledObjects;
    };

    template <typename T>
    static List<T>& GetRecyclementStack() {
        return Engine::ProcessState<Stack<T>>().s_RecycledObjects;
    }

    static void CountCreation(const std::type_info& type);
};

}  // namespace ZADidaz
