#pragma once

#include <string>

#include "framework/data/Value.h"

namespace ZADidaz::Data {

/// One encoding of MiniJson. Its layout is that of stored files: keep it to the byte.
class JsonWriter {
public:
    JsonWriter(std::string& output, int decimalPrecision) : m_Output(output), m_DecimalPrecision(decimalPrecision) {}

    bool Write(const Value& value, int level);

private:
    template <typename Items, typename WriteItem>
    bool WriteBlock(char open, char close, const Items& items, int level, WriteItem writeItem);
    template <typename Members>
    bool WriteObject(const Members& members, int level);
    bool WriteFloat(double number);
    void BreakLine(int level);
    void Indent(int level);

    std::string& m_Output;
    int m_DecimalPrecision;
    int m_Depth = 0;
};

}  // namespace ZADidaz::Data
