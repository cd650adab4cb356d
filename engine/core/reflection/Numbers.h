#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeInfo.h"

/// Reading and writing a number, boolean or enumeration of which only the `TypeInfo` is known.
namespace Engine::Detail {

bool IsNumberType(const TypeInfo& type);
bool IsSignedType(const TypeInfo& type);

int64_t LoadInteger(const TypeInfo& type, const void* value);
/// Keeps the low bytes.
void StoreInteger(const TypeInfo& type, void* value, int64_t integer);

double LoadNumber(const TypeInfo& type, const void* value);
void StoreNumber(const TypeInfo& type, void* value, double number);

}  // namespace Engine::Detail
