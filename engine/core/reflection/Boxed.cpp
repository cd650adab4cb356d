/*
 * Holds one value of a described type behind a shared pointer, makes defaults and copies through
 * the operations of its `TypeInfo`, and converts between types. `RegisterConversion` fills a table
 * that `ConvertTo` searches last, once the built-in ways have failed.
 */
#include "engine/core/reflection/Boxed.h"

#include <fmt/format.h>

#include "engine/core/reflection/Numbers.h"
#include "engine/core/reflection/Serializer.h"

namespace Engine {
namespace {

struct Conversion {
    TypeGetter from;
    TypeGetter to;
    Boxed (*convert)(const void* value);
};

// A local static is built on first use, so an `ImplicitConversion` constant in another source file
// can register during static initialisation, whatever the order.
std::vector<Conversion>& Conversions() {
    static std::vector<Conversion> conversions;
    return conversions;
}

}  // namespace

void Boxed::Describe(TypeBuilder<Boxed>& type) {
    type.Writer([](const Boxed& box) { return box ? WriteValue(*box.Type(), box.Data()) : Node(); });
}

Boxed::Boxed(const TypeInfo& type) : m_Type(&type) {
    if (type.IsAbstract()) {
        throw DataError(fmt::format("{} has no default value", type.FullName()));
    }
    m_Value = type.operations.make();
}

Boxed Boxed::CopyOf(const TypeInfo& type, const void* value) {
    Boxed box(type);
    if (type.operations.assign != nullptr) {
        type.operations.assign(box.Data(), value);
    } else {
        CopyValue(type, box.Data(), value);
    }
    return box;
}

Boxed Boxed::ConvertTo(const TypeInfo& type) const {
    if (m_Type == nullptr || m_Type == &type) {
        return *this;
    }
    if (Detail::IsNumberType(*m_Type) && Detail::IsNumberType(type)) {
        Boxed number(type);
        Detail::StoreNumber(type, number.Data(), Detail::LoadNumber(*m_Type, Data()));
        return number;
    }
    if (m_Type->kind == TypeInfo::Kind::Handle && type.kind == TypeInfo::Kind::Handle) {
        Boxed handle(type);
        // A refused target does not end the search: the ways below are still tried.
        if (type.operations.setTarget(handle.Data(), m_Type->operations.target(Data()))) {
            return handle;
        }
    }
    if (void* base = m_Type->Upcast(Data(), type)) {
        // The result shares ownership of the whole value but points at its base part, so nothing
        // is copied and a change through either box shows in both.
        return Boxed(type, std::shared_ptr<void>(m_Value, base));
    }
    for (const Conversion& conversion : Conversions()) {
        if (conversion.from() == *m_Type && conversion.to() == type) {
            return conversion.convert(Data());
        }
    }
    return {};
}

void RegisterConversion(TypeGetter from, TypeGetter to, Boxed (*convert)(const void* value)) {
    Conversions().push_back({from, to, convert});
}

}  // namespace Engine
