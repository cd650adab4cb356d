/*
 * Moves numbers between memory of a described type and a 64-bit integer or a double, choosing the
 * conversion by the type's kind and size. Integers, booleans and enumerations share one path that
 * copies their low bytes, which is why a little-endian machine is required.
 */
#include "engine/core/reflection/Numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Engine::Detail {

static_assert(std::endian::native == std::endian::little, "Integers are copied by their low bytes");

bool IsNumberType(const TypeInfo& type) {
    using enum TypeInfo::Kind;
    return type.kind == Boolean || type.kind == Signed || type.kind == Unsigned || type.kind == Real ||
           type.kind == Enum;
}

bool IsSignedType(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::Signed || type.operations.isSignedEnum;
}

int64_t LoadInteger(const TypeInfo& type, const void* value) {
    int64_t integer = 0;
    std::memcpy(&integer, value, type.size);
    // Shifting up and back down copies the sign bit into the unused bytes. A signed byte of -1
    // loads as 255, and shifting by 56 both ways makes it -1 again.
    const size_t unusedBits = 64 - 8 * type.size;
    return IsSignedType(type) ? integer << unusedBits >> unusedBits : integer;
}

void StoreInteger(const TypeInfo& type, void* value, int64_t integer) {
    std::memcpy(value, &integer, type.size);
}

double LoadNumber(const TypeInfo& type, const void* value) {
    if (type.kind != TypeInfo::Kind::Real) {
        return static_cast<double>(LoadInteger(type, value));
    }
    return type.size == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
}

void StoreNumber(const TypeInfo& type, void* value, double number) {
    if (type.kind == TypeInfo::Kind::Boolean) {
        *static_cast<bool*>(value) = number != 0.0;
    } else if (type.kind != TypeInfo::Kind::Real) {
        // Converting NaN or a number beyond 64 bits to an integer is undefined, hence the zero and
        // the clamp. The type then keeps the low bytes, so 300 stored in one unsigned byte becomes
        // 44.
        StoreInteger(type, value, std::isnan(number) ? 0 : static_cast<int64_t>(std::clamp(number, -0x1p62, 0x1p62)));
    } else if (type.size == sizeof(float)) {
        *static_cast<float*>(value) = static_cast<float>(number);
    } else {
        *static_cast<double*>(value) = number;
    }
}

}  // namespace Engine::Detail
